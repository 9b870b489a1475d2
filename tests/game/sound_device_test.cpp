// The game's sounds on a real sound server: a PulseAudio daemon of the
// test's own (its own runtime folder and socket) with a null sink at the
// sounds' own format, whose monitor the test records with parec. Each
// event's sound reaches the sink, a whole game's sounds are each heard whole
// and in their turn, nothing is heard with sound off, and with no sound
// server at all the game plays silently with no error. One daemon serves the
// whole process, since the sound system is reached once a run; the case
// without a server is meaningful where it runs first in its process, as
// CTest runs each case.  Skipped without pulseaudio.
#include "game/embeddedsounds.h"
#include "game/soundloader.h"
#include "tests/game/heard_sounds.h"
#include "tests/game/null_sink.h"
#include "tests/net/loopback_peer.h"
#include "tests/support/case_name.h"
#include "tests/support/keys.h"
#include "tests/support/main_window_fixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using nettest::PumpFor;
using nettest::PumpUntil;
using namespace std::chrono_literals;

// Louder than this is a sound; the null sink's silence is exact zeros.
constexpr double HEARD_RMS = 300;
constexpr qsizetype QUIET_BYTES = NullSink::RATE / 2 * 2; // half a second

bool HavePulseAudio() {
    return !QStandardPaths::findExecutable("pulseaudio").isEmpty() &&
           !QStandardPaths::findExecutable("parec").isEmpty();
}

// The one sound server of the process, started by the first case that needs
// it and recording from then on; gone when the last case has run.
class SinkEnvironment : public testing::Environment {
public:
    NullSink& Sink() {
        if (!m_sink) {
            m_sink = std::make_unique<NullSink>();
            if (m_sink->Ready()) {
                qputenv("PULSE_SERVER", m_sink->Server().toLocal8Bit());
                qputenv("PULSE_CLIENTCONFIG", m_sink->ClientConfig().toLocal8Bit());
                // Recording from the first sample the sink plays.
                m_recording =
                    m_sink->StartRecording() && PumpUntil([&] { return m_sink->Mark() > 0; }, 10s);
            }
        }
        return *m_sink;
    }
    bool Recording() const { return m_recording; }
    void TearDown() override { m_sink.reset(); }

private:
    std::unique_ptr<NullSink> m_sink;
    bool m_recording = false;
};

auto* const SINK_ENVIRONMENT =
    static_cast<SinkEnvironment*>(testing::AddGlobalTestEnvironment(new SinkEnvironment));

// The game's own player, with a note of every sound it was asked for.
class NotedPlayer : public ISoundPlayer {
public:
    explicit NotedPlayer(std::vector<Sound>& asked) : m_asked(asked) {}
    void Prepare() override { m_player.Prepare(); }
    void Play(Sound sound) override {
        m_asked.push_back(sound);
        m_player.Play(sound);
    }
    void Stop() override { m_player.Stop(); }

private:
    std::vector<Sound>& m_asked;
    CSoundModulePlayer m_player;
};

// The events that make a sound, as the boards and the network layer report
// them to the main window.
struct SoundEvent {
    const char* name;
    std::function<void(CKelvoraDlg&)> happen;
    bool endsTheGame; // with its message
};

void Shot(CKelvoraDlg& window, ShotResult result) {
    window.Controller().OnMove(MoveRecord{3, 4, result, SHOOTER_PLAYER});
}

const SoundEvent EVENTS[] = {{"Miss", [](CKelvoraDlg& w) { Shot(w, RESULT_MISS); }, false},
                             {"Hit", [](CKelvoraDlg& w) { Shot(w, RESULT_WOUND); }, false},
                             {"Sunk", [](CKelvoraDlg& w) { Shot(w, RESULT_KILL); }, false},
                             {"Won", [](CKelvoraDlg& w) { w.Controller().OnWon(); }, true},
                             {"Lost", [](CKelvoraDlg& w) { w.Controller().OnLost(); }, true}};

// The player fires at each cell of the computer's board in turn until the
// game ends, and waits as afterShot says after each shot.
void FireToTheEnd(CKelvoraDlg& window, const std::function<void(int cell)>& afterShot) {
    CField& enemy = window.EnemyField();
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE && window.Controller().Mode() != GAME_OVER;
         ++cell) {
        enemy.PressCell(cell % BOARD_SIZE, cell / BOARD_SIZE);
        afterShot(cell);
    }
}

void PrintTo(const SoundEvent& event, std::ostream* out) {
    *out << event.name;
}

class SoundDeviceTest : public MainWindowFixture {
protected:
    void SetUp() override {
        if (!HavePulseAudio()) {
            GTEST_SKIP() << "pulseaudio and parec are not installed";
        }
        m_sink = &SINK_ENVIRONMENT->Sink();
        ASSERT_TRUE(m_sink->Ready()) << "the test's own PulseAudio daemon did not start:\n"
                                     << m_sink->DaemonLog().toStdString();
        ASSERT_TRUE(SINK_ENVIRONMENT->Recording());
        MainWindowFixture::SetUp();
        // Placing a fleet starts a game: the sounds are loaded.
        PlaceFleetByHand();
        TakeShown();
        // What an earlier case of the process played has died away.
        ASSERT_TRUE(PumpUntil([&] { return QuietFor(QUIET_BYTES); }, 10s));
    }

    void TearDown() override {
        if (m_dialog) {
            MainWindowFixture::TearDown();
        }
    }

    void Happen(const SoundEvent& event) {
        event.happen(*m_dialog);
        m_dialog->OnMenuCommand(MENU_SHIPS); // the end of a game does not end the next case
    }

    // Whether the last bytes recorded are silence.
    bool QuietFor(qsizetype bytes) const {
        const qsizetype mark = m_sink->Mark();
        return mark > bytes && m_sink->LoudestSince(mark - bytes) < HEARD_RMS / 10;
    }

    bool Heard(qsizetype mark) {
        return PumpUntil([&] { return m_sink->LoudestSince(mark) > HEARD_RMS; }, 10s);
    }

    NullSink* m_sink = nullptr;
};

class EachSoundTest : public SoundDeviceTest, public testing::WithParamInterface<SoundEvent> {};

TEST_P(EachSoundTest, ReachesTheSoundServer) {
    const qsizetype mark = m_sink->Mark();
    Happen(GetParam());
    EXPECT_TRUE(Heard(mark)) << "loudest: " << m_sink->LoudestSince(mark);
    EXPECT_EQ(TakeShown().size(), GetParam().endsTheGame ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Events, EachSoundTest, testing::ValuesIn(EVENTS), CaseName());

// Every event with sound off, then one with it on again: that one is heard,
// so the silence before it was the game's and not a deaf recorder's.
TEST_F(SoundDeviceTest, NothingPlaysWithSoundOff) {
    testsupport::KeyClick(m_dialog.get(), Qt::Key_S);
    ASSERT_FALSE(m_dialog->Sounds().IsOn());
    const qsizetype off = m_sink->Mark();
    for (const SoundEvent& event : EVENTS) {
        Happen(event);
    }
    PumpFor(2s);
    EXPECT_LT(m_sink->LoudestSince(off), HEARD_RMS / 10);
    testsupport::KeyClick(m_dialog.get(), Qt::Key_S);
    const qsizetype on = m_sink->Mark();
    Happen(EVENTS[0]);
    EXPECT_TRUE(Heard(on));
}

// A whole game against the computer at the pace of a quick player, with
// pauses of a few seconds, over a minute or more: every sound asked for is
// heard whole and in its turn, the computer's bursts one after another.
TEST_F(SoundDeviceTest, EverySoundOfAWholeGameIsHeard) {
    std::vector<Sound> asked;
    m_dialog->Sounds().SetPlayer(std::make_unique<NotedPlayer>(asked));
    const qsizetype mark = m_sink->Mark();
    m_dialog->OnMenuCommand(MENU_SINGLE);
    TakeShown();
    FireToTheEnd(*m_dialog, [](int cell) {
        PumpFor(cell % 10 == 9 ? 3s : std::chrono::milliseconds(300 + 100 * (cell % 3)));
    });
    ExpectOneEndAndAWholeLog();
    // The sounds still waiting for their turn (a long last burst, the
    // phrase) play out, until a second of silence.
    ASSERT_TRUE(PumpUntil([&] { return QuietFor(2 * QUIET_BYTES); }, 30s));
    const std::vector<std::optional<std::size_t>> where =
        WhereHeard(m_sink->SamplesSince(mark), asked, EmbeddedSounds(), NullSink::RATE);
    const auto heard =
        std::count_if(where.begin(), where.end(), [](const auto& at) { return at.has_value(); });
    std::string lost;
    for (std::size_t i = 0; i < where.size(); ++i) {
        if (!where[i]) {
            lost += " " + std::to_string(i);
        }
    }
    EXPECT_EQ(heard, static_cast<long>(asked.size())) << "not heard, by their order:" << lost;
    EXPECT_GT(asked.size(), 60u) << "a whole game";
}

// No sound server to reach: a whole game against the computer with sound on
// shows only its end message, and sounds nothing anywhere.
class NoSoundDeviceTest : public MainWindowFixture {
protected:
    void SetUp() override {
        qputenv("PULSE_SERVER", ("unix:" + m_nowhere.path() + "/none").toLocal8Bit());
        qputenv("PULSE_CLIENTCONFIG", (m_nowhere.path() + "/client.conf").toLocal8Bit());
        QFile config(m_nowhere.path() + "/client.conf");
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("autospawn = no\n");
        config.close();
        MainWindowFixture::SetUp();
    }

private:
    QTemporaryDir m_nowhere;
};

TEST_F(NoSoundDeviceTest, AWholeGameIsSilentAndShowsNoError) {
    PlaceFleetByHand();
    ASSERT_TRUE(m_dialog->Sounds().IsOn());
    m_dialog->OnMenuCommand(MENU_SINGLE);
    TakeShown();
    FireToTheEnd(*m_dialog, [](int) {});
    PumpFor(500ms);
    ExpectOneEndAndAWholeLog();
}

} // namespace
