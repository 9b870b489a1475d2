// A PulseAudio daemon of a test's own (its own runtime folder and socket)
// with a null sink that takes 16-bit mono at the game's sound rate, so its
// monitor gives back exactly the samples played; and a recording of that
// monitor, made by parec from when StartRecording is called. parec writes
// the recording to a file, so a test that is busy for a while loses none of
// it to a full pipe.
#pragma once

#include "sounds.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

class NullSink {
public:
    static constexpr int RATE = SOUND_RATE;

    NullSink();
    ~NullSink();

    bool Ready() const { return m_ready; }
    QString DaemonLog() const { return Log("daemon.log"); }
    QString RecorderLog() const { return Log("recorder.log"); }
    QString Server() const { return "unix:" + m_dir.path() + "/native"; }
    QString ClientConfig() const { return m_dir.path() + "/client.conf"; }

    bool StartRecording();

    // Where the recording has got to, to look at what came after.
    qsizetype Mark() const;
    std::vector<std::int16_t> SamplesSince(qsizetype mark) const;
    // The RMS of the loudest 50 ms recorded since mark.
    double LoudestSince(qsizetype mark) const;

private:
    QString Log(const QString& name) const;
    QString Recording() const { return m_dir.path() + "/recording.raw"; }

    QTemporaryDir m_dir{QStringLiteral("/tmp/kelvora-pulse-XXXXXX")};
    QProcess m_daemon;
    QProcess m_recorder;
    bool m_ready = false;
};
