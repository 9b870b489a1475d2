#include "soundplayer.h"

#include "embeddedsounds.h"
#include "soundmixer.h"
#include "soundmodule.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <mutex>

namespace {

// How far ahead of the speaker the output asks for the stream: short enough
// that a shot sounds with its mark, long enough to ride out a busy moment of
// the user-interface thread.
constexpr int AHEAD_MS = 150;

QAudioFormat StreamFormat() {
    QAudioFormat format;
    format.setSampleRate(SOUND_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

// The mixer's stream as the output reads it: endless, always as many bytes
// as asked for. The output may read on a thread of its own, so the mixer is
// reached under a lock.
class CSoundPlayer::CMixerStream : public QIODevice {
public:
    CMixerStream() : m_mixer(SOUND_RATE, EmbeddedSounds()) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }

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

CSoundPlayer::CSoundPlayer() = default;

CSoundPlayer::~CSoundPlayer() {
    if (m_output) {
        m_output->stop();
    }
}

void CSoundPlayer::Prepare() {
    if (m_output && m_output->state() == QAudio::StoppedState) {
        m_output.reset(); // the sound server went away or failed it: try anew
    }
    if (m_output) {
        if (m_output->state() == QAudio::SuspendedState) {
            m_output->resume();
        }
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(StreamFormat())) {
        return;
    }
    if (!m_stream) {
        m_stream = std::make_unique<CMixerStream>();
    }
    m_output = std::make_unique<QAudioSink>(device, StreamFormat());
    m_output->setBufferSize(SOUND_RATE * 2 * AHEAD_MS / 1000);
    m_output->start(m_stream.get());
}

void CSoundPlayer::Play(Sound sound) {
    Prepare();
    if (m_output) {
        m_stream->Play(sound);
    }
}

void CSoundPlayer::Stop() {
    if (m_output) {
        m_stream->Clear();
        m_output->suspend();
    }
}

extern "C" Q_DECL_EXPORT ISoundPlayer* KELVORA_SOUND_MODULE_ENTRY() {
    return new CSoundPlayer();
}
