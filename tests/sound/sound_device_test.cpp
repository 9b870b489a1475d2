// The game's sounds on a real sound server: a PulseAudio daemon of the
// test's own (its own runtime folder and socket) with a null sink, whose
// monitor the test records with parec. Each event's sound reaches the sink
// (the recording is louder than silence), and nothing does with sound off.
// The sound system keeps the server it reached first for the rest of the
// process, so one daemon serves every case of the process, started before
// the first. Skipped without pulseaudio.
#include "case_name.h"
#include "game_ends.h"
#include "keys.h"
#include "loopback_peer.h"
#include "main_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

using nettest::PumpFor;
using nettest::PumpUntil;
using namespace std::chrono_literals;

constexpr int RATE = 22050;
constexpr qsizetype WINDOW_BYTES = RATE / 20 * 2; // 50 ms of 16-bit mono
// Louder than this is a sound; the null sink's silence is exact zeros.
constexpr double HEARD_RMS = 300;

// A PulseAudio daemon with a null sink, and a recording of its monitor.
class NullSink {
public:
    NullSink() {
        const QString dir = m_dir.path();
        QDir().mkpath(dir + "/runtime");
        QFile::setPermissions(dir + "/runtime",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WriteFile(dir + "/default.pa",
                  "load-module module-native-protocol-unix auth-anonymous=1 socket=" + dir +
                      "/native\n"
                      "load-module module-null-sink sink_name=kelvora_test\n"
                      "set-default-sink kelvora_test\n");
        // No client of this process starts a daemon of its own.
        WriteFile(dir + "/client.conf", "autospawn = no\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir + "/runtime");
        env.insert("HOME", dir);
        m_daemon.setProcessEnvironment(env);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.setStandardOutputFile(dir + "/daemon.log");
        m_daemon.start("pulseaudio",
                       {"-n", "-F", dir + "/default.pa", "--daemonize=no", "--exit-idle-time=-1",
                        "--disable-shm=yes", "--use-pid-file=no", "--system=no"});
        m_ready = m_daemon.waitForStarted(10000) &&
                  PumpUntil([&] { return QFileInfo::exists(dir + "/native"); }, 10s);
    }

    ~NullSink() {
        for (QProcess* process : {&m_recorder, &m_daemon}) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    bool Ready() const { return m_ready; }
    QString DaemonLog() const {
        QFile log(m_dir.path() + "/daemon.log");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    QString Server() const { return "unix:" + m_dir.path() + "/native"; }
    QString ClientConfig() const { return m_dir.path() + "/client.conf"; }

    bool StartRecording() {
        m_recorder.start("parec",
                         {"--server=" + Server(), "-d", "kelvora_test.monitor", "--format=s16le",
                          "--rate=" + QString::number(RATE), "--channels=1", "--latency-msec=20"});
        QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput,
                         [this] { m_recorded += m_recorder.readAllStandardOutput(); });
        m_recording = m_recorder.waitForStarted(10000);
        return m_recording;
    }
    bool Recording() const { return m_recording; }

    qsizetype Mark() const { return m_recorded.size() & ~qsizetype(1); }

    // The RMS of the loudest 50 ms recorded since mark.
    double LoudestSince(qsizetype mark) const {
        double loudest = 0;
        for (qsizetype at = mark; at + 2 <= m_recorded.size(); at += WINDOW_BYTES) {
            const qsizetype end = std::min(at + WINDOW_BYTES, m_recorded.size() & ~qsizetype(1));
            double sum = 0;
            for (qsizetype i = at; i < end; i += 2) {
                const auto sample =
                    static_cast<std::int16_t>(static_cast<std::uint8_t>(m_recorded[i]) |
                                              static_cast<std::uint8_t>(m_recorded[i + 1]) << 8);
                sum += static_cast<double>(sample) * sample;
            }
            loudest = std::max(loudest, std::sqrt(sum / static_cast<double>((end - at) / 2)));
        }
        return loudest;
    }

private:
    static void WriteFile(const QString& path, const QString& text) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    QTemporaryDir m_dir{QStringLiteral("/tmp/kelvora-pulse-XXXXXX")};
    QProcess m_daemon;
    QProcess m_recorder;
    QByteArray m_recorded;
    bool m_ready = false;
    bool m_recording = false;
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
        if (s_sink->Ready() && s_sink->StartRecording()) {
            qputenv("PULSE_SERVER", s_sink->Server().toLocal8Bit());
            qputenv("PULSE_CLIENTCONFIG", s_sink->ClientConfig().toLocal8Bit());
        }
    }
    void TearDown() override { s_sink.reset(); }

    static std::optional<NullSink> s_sink;
};

std::optional<NullSink> SoundServer::s_sink;
testing::Environment* const SOUND_SERVER = testing::AddGlobalTestEnvironment(new SoundServer);

class SoundDeviceTest : public MainWindowFixture {
protected:
    void SetUp() override {
        if (!HavePulseAudio()) {
            GTEST_SKIP() << "pulseaudio and parec are not installed";
        }
        ASSERT_TRUE(Sink().Ready()) << "the test's own PulseAudio daemon did not start:\n"
                                    << Sink().DaemonLog().toStdString();
        ASSERT_TRUE(Sink().Recording());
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
    EXPECT_EQ(TakeShown().size(), GetParam().endsTheGame ? 2u : 1u)
        << "who goes first is asked, and an end has its box";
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

} // namespace
