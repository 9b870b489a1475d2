#include "soundplayer.h"

#include "embeddedsounds.h"
#include "soundmixer.h"
#include "soundmodule.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QMediaDevices>

#include <mutex>

namespace {

// How far ahead of the speaker the output asks for the stream: short enough
// that a shot sounds with its mark, long enough to ride out a busy moment of
// the user-interface thread.
constexpr int AHEAD_MS = 200;
// How long quitting waits for the output to close.
constexpr int CLOSE_MS = 2000;

QAudioFormat StreamFormat() {
    QAudioFormat format;
    format.setSampleRate(SOUND_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

// The mixer's stream as the output reads it: endless, always as many bytes
// as asked for. The output reads it on the player's thread and the game
// asks for sounds on its own, so the mixer is reached under a lock.
class CSoundPlayer::CMixerStream : public QIODevice {
public:
    CMixerStream() : m_mixer(SOUND_RATE, EmbeddedSounds()) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    // Endless: a sequential device with nothing buffered looks at its end to
    // QIODevice, and the output drains a stream at its end when it underflows
    // (a busy moment of the machine), which could leave it silent.
    bool atEnd() const override { return false; }

    void Play(Sound sound) {
        const std::lock_guard lock(m_lock);
        m_mixer.Play(sound);
    }

    void Clear() {
        const std::lock_guard lock(m_lock);
        m_mixer.Clear();
    }

protected:
    qint64 readData(char* data, qint64 size) override {
        const std::lock_guard lock(m_lock);
        m_mixer.Render({reinterpret_cast<std::int16_t*>(data), static_cast<std::size_t>(size / 2)});
        return size / 2 * 2;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::mutex m_lock;
    CSoundMixer m_mixer;
};

// The output, on the player's own thread: it reads the stream there, so a
// busy moment of the user-interface thread never starves it.
class CSoundPlayer::COutput : public QObject {
public:
    explicit COutput(CMixerStream& stream) : m_stream(stream) {}

    // Opens the output on device, or wakes the one that is open; one that
    // stopped (its sound server went away or failed it) is opened anew.
    void Open(const QAudioDevice& device) {
        if (m_sink && m_sink->state() == QAudio::StoppedState) {
            m_sink.reset();
        }
        if (m_sink) {
            if (m_sink->state() == QAudio::SuspendedState) {
                m_sink->resume();
            }
            return;
        }
        m_sink = std::make_unique<QAudioSink>(device, StreamFormat());
        m_sink->setBufferSize(SOUND_RATE * 2 * AHEAD_MS / 1000);
        m_sink->start(&m_stream);
    }

    void Pause() {
        if (m_sink) {
            m_sink->suspend();
        }
    }

    void Close() {
        if (m_sink) {
            m_sink->stop();
            m_sink.reset();
        }
    }

private:
    CMixerStream& m_stream;
    std::unique_ptr<QAudioSink> m_sink;
};

CSoundPlayer::CSoundPlayer() : m_thread(std::make_unique<QThread>()) {}

// The thread is given a while to close the output; one that a hung sound
// server holds is left behind with what it uses, so quitting never waits
// for it.
CSoundPlayer::~CSoundPlayer() {
    if (!m_thread->isRunning()) {
        return;
    }
    QMetaObject::invokeMethod(m_output.get(), [output = m_output.get()] { output->Close(); });
    m_thread->quit();
    if (!m_thread->wait(QDeadlineTimer(CLOSE_MS))) {
        (void)m_output.release();
        (void)m_stream.release();
        (void)m_thread.release();
    }
}

void CSoundPlayer::Prepare() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(StreamFormat())) {
        return;
    }
    if (!m_thread->isRunning()) {
        m_stream = std::make_unique<CMixerStream>();
        m_output = std::make_unique<COutput>(*m_stream);
        m_stream->moveToThread(m_thread.get());
        m_output->moveToThread(m_thread.get());
        m_thread->start();
    }
    QMetaObject::invokeMethod(m_output.get(),
                              [output = m_output.get(), device] { output->Open(device); });
}

void CSoundPlayer::Play(Sound sound) {
    if (!m_thread->isRunning()) {
        Prepare();
    }
    if (m_stream) {
        m_stream->Play(sound);
    }
}

void CSoundPlayer::Stop() {
    if (m_stream) {
        m_stream->Clear();
        QMetaObject::invokeMethod(m_output.get(), [output = m_output.get()] { output->Pause(); });
    }
}

extern "C" Q_DECL_EXPORT ISoundPlayer* KELVORA_SOUND_MODULE_ENTRY() {
    return new CSoundPlayer();
}
