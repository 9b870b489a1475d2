// The game's sounds on a real sound server: a PulseAudio daemon of the
// test's own (its own runtime folder and socket) with a null sink at the
// sounds' own format, whose monitor the test records with parec. Each
// event's sound reaches the sink (the recording is louder than silence), a
// whole game's sounds are each heard whole and in their turn, and nothing is
// heard with sound off. The sound system keeps the server it reached first
// for the rest of the process, so one daemon serves every case of the
// process, started before the first. Skipped without pulseaudio.
#include "case_name.h"
#include "embeddedsounds.h"
#include "game_ends.h"
#include "heard_sounds.h"
#include "keys.h"
#include "loopback_peer.h"
#include "main_window_fixture.h"
#include "null_sink.h"
#include "soundloader.h"

#include <QStandardPaths>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

using nettest::PumpFor;
using nettest::PumpUntil;
using namespace std::chrono_literals;

// Louder than this is a sound; the null sink's silence is exact zeros.
constexpr double HEARD_RMS = 300;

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

bool HavePulseAudio() {
    return !QStandardPaths::findExecutable("pulseaudio").isEmpty() &&
           !QStandardPaths::findExecutable("parec").isEmpty();
}

// The events that make a sound, as the boards and the network layer report
// them to the main window.
struct SoundEvent {
    const char* name;
    std::function<void(CKelvoraDlg&)> happen;
    bool endsTheGame; // with its message
};

// The player's shot in a game against the computer at a board of a
// one-decker and a two-decker: a miss at water, a wound, or a kill.
void Shot(CKelvoraDlg& window, CellPos cell) {
    testsupport::StartComputerGame(window);
    DrawBoard(window.EnemyField().Board(), {"#.##"});
    window.EnemyField().PressCell(cell.col, cell.row);
}

const SoundEvent EVENTS[] = {
    {"Miss",
     [](CKelvoraDlg& w) {
         Shot(w, {1, 1});
     },
     false},
    {"Hit",
     [](CKelvoraDlg& w) {
         Shot(w, {2, 0});
     },
     false},
    {"Sunk",
     [](CKelvoraDlg& w) {
         Shot(w, {0, 0});
     },
     false},
    {"Won", [](CKelvoraDlg& w) { testsupport::WinAgainstTheComputer(w, 1, 2); }, true},
    {"Lost", [](CKelvoraDlg& w) { testsupport::LoseToTheComputer(w, 1, 2); }, true}};

void PrintTo(const SoundEvent& event, std::ostream* out) {
    *out << event.name;
}

// The one daemon of the process, from before the first case to after the
// last; a failure to start it fails every case.
class SoundServer : public testing::Environment {
public:
    void SetUp() override {
        if (!HavePulseAudio()) {
            return;
        }
        s_sink.emplace();
        // Recording from the first sample the sink plays.
        s_recording = s_sink->Ready() && s_sink->StartRecording() &&
                      PumpUntil([] { return s_sink->Mark() > 0; }, 10s);
        if (s_recording) {
            qputenv("PULSE_SERVER", s_sink->Server().toLocal8Bit());
            qputenv("PULSE_CLIENTCONFIG", s_sink->ClientConfig().toLocal8Bit());
        }
    }
    void TearDown() override { s_sink.reset(); }

    static std::optional<NullSink> s_sink;
    static bool s_recording;
};

std::optional<NullSink> SoundServer::s_sink;
bool SoundServer::s_recording = false;
testing::Environment* const SOUND_SERVER = testing::AddGlobalTestEnvironment(new SoundServer);

class SoundDeviceTest : public MainWindowFixture {
protected:
    void SetUp() override {
        if (!HavePulseAudio()) {
            GTEST_SKIP() << "pulseaudio and parec are not installed";
        }
        ASSERT_TRUE(Sink().Ready()) << "the test's own PulseAudio daemon did not start:\n"
                                    << Sink().DaemonLog().toStdString();
        ASSERT_TRUE(SoundServer::s_recording) << "parec recorded nothing:\n"
                                              << Sink().RecorderLog().toStdString();
        MainWindowFixture::SetUp();
        // Placing a fleet starts a game: the sounds are loaded.
        PlaceFleetByHand();
        TakeShown();
        ASSERT_TRUE(Quiet()) << "a sound of the case before still plays";
    }

    void TearDown() override {
        if (m_dialog) {
            MainWindowFixture::TearDown();
        }
    }

    static NullSink& Sink() { return *SoundServer::s_sink; }

    void Happen(const SoundEvent& event) {
        event.happen(*m_dialog);
        m_dialog->OnMenuCommand(MenuCommand::Ships); // the end of a game does not end the next case
    }

    static bool Heard(qsizetype mark) {
        return PumpUntil([&] { return Sink().LoudestSince(mark) > HEARD_RMS; }, 10s);
    }

    // The recording turns silent for a quarter of a second, within ten.
    static bool Quiet() {
        for (int quarter = 0; quarter < 40; ++quarter) {
            const qsizetype mark = Sink().Mark();
            PumpFor(250ms);
            if (Sink().LoudestSince(mark) < HEARD_RMS / 10) {
                return true;
            }
        }
        return false;
    }
};

class EachSoundTest : public SoundDeviceTest, public testing::WithParamInterface<SoundEvent> {};

TEST_P(EachSoundTest, ReachesTheSoundServer) {
    const qsizetype mark = Sink().Mark();
    Happen(GetParam());
    EXPECT_TRUE(Heard(mark)) << "loudest: " << Sink().LoudestSince(mark);
    EXPECT_EQ(TakeShown().size(), 2u)
        << "who goes first is asked, then an end has its box, or the game that goes on is "
           "ended with the player's leave";
}

INSTANTIATE_TEST_SUITE_P(Events, EachSoundTest, testing::ValuesIn(EVENTS), CaseName());

// Every event with sound off, then one with it on again: that one is heard,
// so the silence before it was the game's and not a deaf recorder's.
TEST_F(SoundDeviceTest, NothingPlaysWithSoundOff) {
    testsupport::KeyClick(m_dialog.get(), Qt::Key_S);
    ASSERT_FALSE(m_dialog->Sounds().IsOn());
    const qsizetype off = Sink().Mark();
    for (const SoundEvent& event : EVENTS) {
        Happen(event);
    }
    PumpFor(2s);
    EXPECT_LT(Sink().LoudestSince(off), HEARD_RMS / 10);
    testsupport::KeyClick(m_dialog.get(), Qt::Key_S);
    const qsizetype on = Sink().Mark();
    Happen(EVENTS[0]);
    EXPECT_TRUE(Heard(on));
}

// A whole game against the computer at the pace of a quick player, with
// pauses of a few seconds, over a minute or more, and once a second in which
// the window is too busy to run: every sound asked for is heard whole and in
// its turn, the computer's bursts one after another.
TEST_F(SoundDeviceTest, EverySoundOfAWholeGameIsHeard) {
    std::vector<Sound> asked;
    m_dialog->Sounds().SetPlayer(std::make_unique<NotedPlayer>(asked));
    const qsizetype mark = Sink().Mark();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    TakeShown();
    FireToTheEnd([](int cell) {
        if (cell == 4) {
            std::this_thread::sleep_for(1s); // the window busy for a moment
        }
        PumpFor(cell % 10 == 9 ? 3s : std::chrono::milliseconds(300 + 100 * (cell % 3)));
    });
    ExpectOneEndAndAWholeLog();
    // The sounds still waiting for their turn (a long last burst, the
    // phrase) play out.
    ASSERT_TRUE(Quiet());
    const std::vector<std::optional<std::size_t>> where =
        WhereHeard(Sink().SamplesSince(mark), asked, EmbeddedSounds(), NullSink::RATE);
    const auto heard =
        std::count_if(where.begin(), where.end(), [](const auto& at) { return at.has_value(); });
    std::string lost;
    for (std::size_t i = 0; i < where.size(); ++i) {
        if (!where[i]) {
            lost += " " + std::to_string(i);
        }
    }
    // A run of the whole suite lost every sound from the 37th on once: the
    // daemon's and the recorder's words go with such a failure.
    EXPECT_EQ(heard, static_cast<long>(asked.size()))
        << "not heard, by their order:" << lost << "\ndaemon:\n"
        << Sink().DaemonLog().toStdString() << "recorder:\n"
        << Sink().RecorderLog().toStdString();
    EXPECT_GT(asked.size(), 60u) << "a whole game";
}

} // namespace
