/*
 * Runs a private PulseAudio daemon and a recorder as child processes, and reads the growing
 * recording back as samples. The constructor writes the daemon's configuration and waits for its
 * socket; StartRecording then attaches parec to the sink's monitor. A caller takes a Mark, lets a
 * sound happen, and measures what was appended after it. Configuration, logs, socket and recording
 * share one temporary folder.
 */
#include "null_sink.h"

#include "loopback_peer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono_literals;

// Samples in 50 ms, rounded down: a rate of 22050 gives 1102.
constexpr std::size_t WINDOW = NullSink::RATE / 20;

void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

} // namespace

NullSink::NullSink() {
    const QString dir = m_dir.path();
    QDir().mkpath(dir + "/runtime");
    // The folder serves as XDG_RUNTIME_DIR, which has to be open to its owner alone (mode 0700).
    QFile::setPermissions(dir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The sink comes before the socket, so a client that finds the socket
    // finds the sink too.
    WriteFile(dir + "/default.pa",
              "load-module module-null-sink sink_name=kelvora_test format=s16le "
              "channels=1 rate=" +
                  QString::number(RATE) +
                  "\n"
                  "set-default-sink kelvora_test\n"
                  "load-module module-native-protocol-unix auth-anonymous=1 "
                  "socket=" +
                  dir + "/native\n");
    // No client of this process starts a daemon of its own.
    WriteFile(dir + "/client.conf", "autospawn = no\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir + "/runtime");
    env.insert("HOME", dir);
    m_daemon.setProcessEnvironment(env);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.setStandardOutputFile(dir + "/daemon.log");
    // Without daemonizing, the server stays a direct child that the destructor can stop; the idle
    // time of -1 keeps it running while no client is connected.
    m_daemon.start("pulseaudio",
                   {"-n", "-F", dir + "/default.pa", "--daemonize=no", "--exit-idle-time=-1",
                    "--disable-shm=yes", "--use-pid-file=no", "--system=no"});
    m_ready = m_daemon.waitForStarted(10000) &&
              nettest::PumpUntil([&] { return QFileInfo::exists(dir + "/native"); }, 10s);
}

NullSink::~NullSink() {
    // The recorder goes first, while its server still runs. Each process gets five seconds to end
    // by itself before it is killed.
    for (QProcess* process : {&m_recorder, &m_daemon}) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

QString NullSink::Log(const QString& name) const {
    QFile log(m_dir.path() + "/" + name);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

bool NullSink::StartRecording() {
    m_recorder.setStandardErrorFile(m_dir.path() + "/recorder.log");
    m_recorder.setStandardOutputFile(Recording());
    m_recorder.start("parec",
                     {"--server=" + Server(), "-d", "kelvora_test.monitor", "--format=s16le",
                      "--rate=" + QString::number(RATE), "--channels=1", "--latency-msec=20"});
    return m_recorder.waitForStarted(10000);
}

qsizetype NullSink::Mark() const {
    // Clears the lowest bit, so a half-written sample is left out: 4097 bytes give a mark of 4096.
    return QFileInfo(Recording()).size() & ~qsizetype(1);
}

std::vector<std::int16_t> NullSink::SamplesSince(qsizetype mark) const {
    QFile file(Recording());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(mark)) {
        return {};
    }
    const QByteArray bytes = file.read(Mark() - mark);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Low byte first: FF 7F becomes 32767. Going through uint8_t keeps a byte above 7F from
        // spreading its sign over the other one.
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                               static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
    }
    return samples;
}

double NullSink::LoudestSince(qsizetype mark) const {
    const std::vector<std::int16_t> samples = SamplesSince(mark);
    double loudest = 0;
    for (std::size_t at = 0; at < samples.size(); at += WINDOW) {
        const std::size_t end = std::min(at + WINDOW, samples.size());
        double sum = 0;
        for (std::size_t i = at; i < end; ++i) {
            sum += static_cast<double>(samples[i]) * samples[i];
        }
        // The last window may be short, so the sum is divided by its real length. With no samples
        // the result stays 0.
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(end - at)));
    }
    return loudest;
}
