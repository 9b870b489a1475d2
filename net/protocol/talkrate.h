// CTalkRate bounds how many lines of talk from a peer are shown: a burst of
// at most TALK_BURST lines, then one more for each TALK_REFILL that passes;
// what comes faster is dropped. The first line dropped after one was shown is
// told apart, so that the player can be told once that lines were dropped.
// Pure code: the caller says what time it is.
#pragma once

#include <chrono>

namespace net {

class CTalkRate {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int TALK_BURST = 5;
    static constexpr std::chrono::milliseconds TALK_REFILL{2000};

    enum class Verdict { Show, DropFirst, Drop };
    Verdict Take(Clock::time_point now);

private:
    int m_left = TALK_BURST;
    Clock::time_point m_refilled{};
    bool m_started = false;
    bool m_dropping = false;
};

} // namespace net
