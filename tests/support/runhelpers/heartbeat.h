// A timer that beats on the user-interface thread and remembers the longest
// time it was kept from beating: how long the thread stalled at worst.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>

class Heartbeat {
public:
    static constexpr std::chrono::milliseconds BEAT{5};

    Heartbeat() {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestGapMs = std::max(m_longestGapMs, m_sinceBeat.restart());
        });
        m_sinceBeat.start();
        m_timer.start(BEAT);
    }

    // The longest stall so far beyond the beat itself.
    std::chrono::milliseconds LongestStall() const {
        const qint64 sinceLast = m_sinceBeat.elapsed();
        return std::chrono::milliseconds(std::max(m_longestGapMs, sinceLast)) - BEAT;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceBeat;
    qint64 m_longestGapMs = 0;
};
