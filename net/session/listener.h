// CListener is a server's listening socket with the thread that takes its
// player. The thread accepts every connection as it comes and holds it, not
// yet a game, so it can tell which host each one came from; a knock names
// the host whose connection is the player. Always holds:
// - a held connection from a host that knocked in the last KNOCK_MEMORY is
//   taken, its newest (an older one from that host is an attempt its client
//   gave up), and every other held connection is closed;
// - otherwise the oldest live connection is taken once it has been held
//   NO_KNOCK_WAIT (a router that forwards only the game's port drops the
//   knock), unless a connection came in the last KNOCK_GRACE (its knock may
//   be on its way) or a host began knocking in the last KNOCK_MEMORY (its
//   connection may be on its way); neither holds it past LONGEST_HOLD, so
//   knocks from a host that never connects keep nobody out;
// - a held connection that ends or is reset before it is taken is closed
//   and forgotten without a word, and the server goes on serving;
// - at most HELD_MAX connections are held: one more takes the place of the
//   oldest held from a host that did not knock, so silent connections
//   cannot keep a player out, and a newcomer is never closed at once;
// - after Stop nothing is handed over any more.
// Hosts are compared by address alone: behind a NAT the knock and the
// connection leave from different ports. The thread does the waiting, so
// knocks and connections, even floods of them, cost the user-interface
// thread nothing. Shared between its owner and its thread, which keeps it
// alive until it has ended.
#pragma once

#include "sockets.h"
#include "worker.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace net {

class CListener {
public:
    // Runs on the user-interface thread with SOCK_OK and the connection
    // taken, or with SOCK_FAILED when accepting failed.
    using AcceptHandler = std::function<void(int result, platform::Socket accepted,
                                             const platform::HostAddress& peer)>;

    // listening is bound and listens.
    static std::shared_ptr<CListener> Open(platform::Socket listening, AcceptHandler onAccept);

    // Any thread: a knock came from host.
    void Knocked(const platform::HostAddress& host);
    // Any thread: the thread ends without handing over anything more.
    void Stop();
    // See CWorker::Retire.
    void Retire() { m_worker.Retire(); }
    bool Finished() const { return m_worker.Finished(); }

    // A knock is followed by its connection within this time, or after it
    // by the knocks the client repeats.
    static constexpr std::chrono::milliseconds KNOCK_MEMORY{3000};
    static constexpr std::chrono::milliseconds NO_KNOCK_WAIT{2000};
    static constexpr std::chrono::milliseconds KNOCK_GRACE{300};
    static constexpr std::chrono::milliseconds LONGEST_HOLD{NO_KNOCK_WAIT + KNOCK_MEMORY};
    static constexpr std::size_t HELD_MAX = 8;

private:
    using Clock = std::chrono::steady_clock;

    struct Held {
        platform::Socket socket;
        platform::HostAddress host;
        Clock::time_point since;
    };
    // The knocks a host sent in a row, each within KNOCK_MEMORY of the last.
    struct Knock {
        platform::HostAddress host;
        Clock::time_point first;
        Clock::time_point last;
    };

    CListener(platform::Socket listening, AcceptHandler onAccept);
    void Run();
    // false when accepting failed for good.
    bool AcceptAllPending();
    void DropEnded(const std::vector<bool>& ended);
    // The index of the held connection to take now, or -1.
    int Choose(Clock::time_point now);
    // The taking rule a held connection meets now.
    bool MayTakeUnknocked(const Held& one, bool knockingBegan, Clock::time_point now) const;
    void Hold(platform::Socket accepted, const platform::HostAddress& host);
    bool WasKnocked(const platform::HostAddress& host, Clock::time_point now);
    bool KnockingBegan(Clock::time_point now);
    // How long the thread may wait before a rule may take a connection; -1
    // without limit.
    int MillisecondsToLookAgain(Clock::time_point now);
    // false once the thread is to end.
    bool HandOver(std::size_t index);
    bool HandOverFailure();

    platform::Socket m_socket;
    AcceptHandler m_onAccept;
    std::vector<Held> m_held; // the thread's own
    std::mutex m_mutex;       // guards m_knocks
    std::vector<Knock> m_knocks;
    platform::StopSignal m_knocked; // wakes the thread to look at the knocks
    std::atomic<bool> m_stopped{false};
    CWorker m_worker;
};

} // namespace net
