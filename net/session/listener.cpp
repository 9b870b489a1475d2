#include "listener.h"

#include <algorithm>
#include <utility>

namespace net {
namespace {

// Knocks remembered at once, from different hosts; a flood of knocks from
// many spoofed hosts forgets the oldest.
constexpr std::size_t KNOCKS_MAX = 16;
// Connections accepted in one look, so a flood of them cannot hold the thread.
constexpr int ACCEPTS_PER_LOOK = 64;

} // namespace

CListener::CListener(platform::Socket listening, AcceptHandler onAccept)
    : m_socket(std::move(listening)), m_onAccept(std::move(onAccept)) {}

std::shared_ptr<CListener> CListener::Open(platform::Socket listening, AcceptHandler onAccept) {
    std::shared_ptr<CListener> listener(new CListener(std::move(listening), std::move(onAccept)));
    listener->m_worker.Start([self = listener] { self->Run(); });
    return listener;
}

void CListener::Knocked(const platform::HostAddress& host) {
    {
        std::lock_guard lock(m_mutex);
        const auto now = Clock::now();
        const auto known = std::find_if(m_knocks.begin(), m_knocks.end(),
                                        [&host](const Knock& knock) { return knock.host == host; });
        Knock knock{host, now, now};
        if (known != m_knocks.end()) {
            if (now - known->last < KNOCK_MEMORY) {
                knock.first = known->first;
            }
            m_knocks.erase(known);
        }
        m_knocks.push_back(knock);
        if (m_knocks.size() > KNOCKS_MAX) {
            m_knocks.erase(m_knocks.begin());
        }
    }
    m_knocked.Raise();
}

// The thread may hold the socket a while longer; the port is let go at once,
// so a server created again right away can bind it.
void CListener::Stop() {
    m_stopped = true;
    platform::StopListening(m_socket);
    m_worker.RequestStop();
}

void CListener::Run() {
    for (;;) {
        // Cleared before the knocks are looked at, so a knock after the look wakes the wait.
        m_knocked.Clear();
        const Clock::time_point now = Clock::now();
        const int taken = Choose(now);
        if (taken >= 0) {
            if (!HandOver(static_cast<std::size_t>(taken))) {
                return;
            }
            continue;
        }
        std::vector<const platform::Socket*> held;
        for (const Held& one : m_held) {
            held.push_back(&one.socket);
        }
        platform::ListenerEvents found;
        const int wait = platform::WaitListener(m_socket, held, m_worker.StopSignal(), m_knocked,
                                                MillisecondsToLookAgain(now), found);
        if (wait == platform::SOCK_STOPPED) {
            return;
        }
        if (wait == platform::SOCK_FAILED) {
            CWorker::PauseAfterFailure();
            continue;
        }
        if (wait == platform::SOCK_TIMED_OUT) {
            continue;
        }
        DropEnded(found.ended);
        if (found.pending && !AcceptAllPending() && !HandOverFailure()) {
            return;
        }
    }
}

bool CListener::AcceptAllPending() {
    for (int i = 0; i < ACCEPTS_PER_LOOK; ++i) {
        platform::Socket accepted;
        platform::HostAddress host;
        const int result = platform::AcceptNow(m_socket, accepted, host);
        if (result == platform::SOCK_NOTHING) {
            return true;
        }
        if (result != platform::SOCK_OK) {
            return false;
        }
        Hold(std::move(accepted), host);
    }
    return true;
}

void CListener::Hold(platform::Socket accepted, const platform::HostAddress& host) {
    const auto now = Clock::now();
    if (m_held.size() >= HELD_MAX) {
        const auto silent = std::find_if(m_held.begin(), m_held.end(), [&](const Held& one) {
            return !WasKnocked(one.host, now);
        });
        m_held.erase(silent != m_held.end() ? silent : m_held.begin());
    }
    m_held.push_back({std::move(accepted), host, now});
}

void CListener::DropEnded(const std::vector<bool>& ended) {
    for (std::size_t i = ended.size(); i-- > 0;) {
        if (ended[i] && i < m_held.size()) {
            m_held.erase(m_held.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool CListener::WasKnocked(const platform::HostAddress& host, Clock::time_point now) {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_knocks.begin(), m_knocks.end(), [&](const Knock& knock) {
        return knock.host == host && now - knock.last < KNOCK_MEMORY;
    });
}

bool CListener::KnockingBegan(Clock::time_point now) {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_knocks.begin(), m_knocks.end(),
                       [now](const Knock& knock) { return now - knock.first < KNOCK_MEMORY; });
}

bool CListener::MayTakeUnknocked(const Held& one, bool knockingBegan, Clock::time_point now) const {
    const auto held = now - one.since;
    if (held >= LONGEST_HOLD) {
        return true;
    }
    const bool newcomer = !m_held.empty() && now - m_held.back().since < KNOCK_GRACE;
    return held >= NO_KNOCK_WAIT && !newcomer && !knockingBegan;
}

// The knocker's connection first, its newest: an older one from the same
// host is an attempt its client gave up. Else the oldest that a rule for
// unknocked connections lets take. Connections found dead on the way are
// dropped.
int CListener::Choose(Clock::time_point now) {
    for (bool knocked : {true, false}) {
        const bool knockingBegan = !knocked && KnockingBegan(now);
        for (std::size_t looked = 0; looked < m_held.size();) {
            const std::size_t i = knocked ? m_held.size() - 1 - looked : looked;
            const Held& one = m_held[i];
            const bool wanted =
                knocked ? WasKnocked(one.host, now) : MayTakeUnknocked(one, knockingBegan, now);
            if (!wanted) {
                ++looked;
                continue;
            }
            if (platform::IsAlive(one.socket)) {
                return static_cast<int>(i);
            }
            // Either way the next one to look at is now at the same count.
            m_held.erase(m_held.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return -1;
}

// The next moment a rule may take a held connection: when one has been held
// NO_KNOCK_WAIT or LONGEST_HOLD, the newest's grace ends, or a knocking's
// memory ends.
int CListener::MillisecondsToLookAgain(Clock::time_point now) {
    if (m_held.empty()) {
        return -1;
    }
    Clock::time_point next = Clock::time_point::max();
    const auto consider = [&next, now](Clock::time_point at) {
        if (at > now) {
            next = std::min(next, at);
        }
    };
    for (const Held& one : m_held) {
        consider(one.since + NO_KNOCK_WAIT);
        consider(one.since + LONGEST_HOLD);
    }
    consider(m_held.back().since + KNOCK_GRACE);
    {
        std::lock_guard lock(m_mutex);
        for (const Knock& knock : m_knocks) {
            consider(knock.first + KNOCK_MEMORY);
            consider(knock.last + KNOCK_MEMORY);
        }
    }
    if (next == Clock::time_point::max()) {
        return -1;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - now);
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 1));
}

// The others held are closed: a server takes one player.
bool CListener::HandOver(std::size_t index) {
    Held taken = std::move(m_held[index]);
    m_held.clear();
    {
        std::lock_guard lock(m_mutex);
        m_knocks.clear();
    }
    const auto handle = [this, &taken] {
        if (!m_stopped) {
            m_onAccept(platform::SOCK_OK, std::move(taken.socket), taken.host);
        }
        return true;
    };
    return m_worker.RunOnUi(handle);
}

bool CListener::HandOverFailure() {
    const auto handle = [this] {
        if (!m_stopped) {
            m_onAccept(platform::SOCK_FAILED, platform::Socket(), platform::HostAddress());
        }
        return true;
    };
    const bool goOn = m_worker.RunOnUi(handle);
    CWorker::PauseAfterFailure();
    return goOn;
}

} // namespace net
