/*
 * Limits shown talk lines with a token bucket that starts full.
 */
#include "talkrate.h"

#include <algorithm>

namespace net {

CTalkRate::Verdict CTalkRate::Take(Clock::time_point now) {
    if (!m_started) {
        m_started = true;
        m_refilled = now;
    }
    const auto refills = (now - m_refilled) / TALK_REFILL;
    if (refills > 0) {
        m_left = static_cast<int>(std::min<decltype(refills)>(TALK_BURST, m_left + refills));
        // Advances by whole refills, keeping the remainder: after 3.5 seconds one line is added
        // and 1.5 seconds still count.
        m_refilled += refills * TALK_REFILL;
    }
    if (m_left > 0) {
        --m_left;
        m_dropping = false;
        return Verdict::Show;
    }
    const bool first = !m_dropping;
    m_dropping = true;
    return first ? Verdict::DropFirst : Verdict::Drop;
}

} // namespace net
