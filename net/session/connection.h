// CConnection is one game connection to a peer: the connected socket and its
// receive thread, which cuts whatever arrives into whole messages and frames,
// decodes each frame, and hands each message to the user-interface thread in
// the order they came. Sends never wait: what the kernel does not take at
// once waits in a bounded queue, which the receive thread writes out in order
// as the socket takes it, never two messages in one write, so a peer that
// takes one read as one message loses none to a frame. Always holds: nothing is read
// before BeginGame, so the peer's first shot cannot reach a board before this
// side's new game has started; the end of the stream, a failed read and a
// peer that leaves too much unread, or reads nothing for too long while
// bytes wait, or whose system has vanished (what was sent stays
// unacknowledged, or an undecided game's silence is not answered by the
// peer's system), are handed over as the disconnect message, once; after Stop no
// message is handed over any more. Shared between its owner and its receive
// thread, which keeps it alive until it has ended.
#pragma once

#include "peermessages.h"
#include "sockets.h"
#include "wire.h"
#include "worker.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace net {

// How much a peer may leave unread, and how long its system may keep silent,
// before it is taken for gone. A slow player is never dropped: the peer's
// system acknowledges bytes and answers the kernel's questions whatever
// its player does.
struct SendLimits {
    std::size_t unreadBytes = 64 * 1024;
    std::chrono::milliseconds unreadFor = std::chrono::seconds(10); // while bytes wait unsent
    // While bytes sent wait for the peer's system to acknowledge them.
    std::chrono::milliseconds unacknowledgedFor = std::chrono::seconds(20);
    // An undecided game's silence: asked about after 8 s, then three times
    // 4 s apart, so a peer's system that no longer answers (its link went
    // down) is given up after 20 s. The questions go to the peer's system,
    // never to its player, who may think as long as he likes.
    platform::KeepAlive silence{true, 8, 4, 3};
};

class CConnection {
public:
    // Runs on the user-interface thread for each message; false ends the
    // receive thread.
    using MessageHandler = std::function<bool(CConnection&, const WireMessage&)>;
    // The same for each message of a frame the decoder took; until one is
    // set, such messages are dropped.
    using PeerMessageHandler = std::function<void(CConnection&, const PeerMessage&)>;

    static std::shared_ptr<CConnection> Open(platform::Socket socket, MessageHandler onMessage,
                                             SendLimits limits = {});

    // The new game of this connection starts: its result is undecided, and
    // messages are read from now on.
    void BeginGame();
    // The game is won or lost: its silence is no longer watched (user-interface thread).
    void GameDecided();
    // User-interface thread.
    void OnPeerMessage(PeerMessageHandler onPeerMessage) {
        m_onPeerMessage = std::move(onPeerMessage);
    }
    // The whole message is sent or queued behind those still waiting: its
    // length, or SOCK_FAILED once the connection has failed or is given up.
    int Send(std::span<const std::uint8_t> bytes);
    // Any thread: the receive thread ends without handing over anything more.
    void Stop();
    // See CWorker::Retire.
    void Retire() { m_worker.Retire(); }
    bool Finished() const { return m_worker.Finished(); }

    // The game was won or lost (user-interface thread only): from then on
    // only the game-lost and disconnect bytes go out.
    bool IsDecided() const { return m_decided; }

private:
    bool m_decided = false;
    using Clock = std::chrono::steady_clock;

    CConnection(platform::Socket socket, MessageHandler onMessage, SendLimits limits);
    bool IsStopped();
    void Receive();
    void ReceiveMessages();
    bool AwaitBegin();
    bool HandOver(const std::vector<WireUnit>& units);
    // How long the receive thread may wait before it looks again at what the
    // peer has left unread or unacknowledged: -1 without limit while nothing
    // waits, 0 once the peer is given up.
    int MillisecondsToLookAgain();
    void WatchSilence(bool on);
    bool HasQueued();
    void WriteQueued();

    platform::Socket m_socket; // closed when the receive thread ends
    MessageHandler m_onMessage;
    PeerMessageHandler m_onPeerMessage; // user-interface thread only
    const SendLimits m_limits;
    WireFramer m_framer;        // receive thread only
    mutable std::mutex m_mutex; // guards the socket's closing and writing and what follows
    std::condition_variable m_gateChanged;
    bool m_begun = false;
    bool m_stopped = false;
    // Messages the kernel has not taken whole yet, in order; of the first,
    // m_queuedSent bytes have gone.
    std::deque<std::vector<std::uint8_t>> m_queued;
    std::size_t m_queuedSent = 0;
    std::size_t m_queuedBytes = 0; // not yet gone, of all of them
    // Since when a state of the sends has held without a break.
    struct Stretch {
        bool holds = false;
        Clock::time_point since;
        void Update(bool now, Clock::time_point at);
        // Left of limit, or 0 once it has passed; -1 while the state does not hold.
        std::chrono::milliseconds Left(std::chrono::milliseconds limit, Clock::time_point at) const;
    };
    Stretch m_unsent;                    // bytes wait queued, or held by the kernel unsent
    Stretch m_unacknowledged;            // bytes sent wait for the peer's acknowledgement
    bool m_givenUp = false;              // the peer is taken for gone
    platform::StopSignal m_sendsChanged; // wakes the receive thread to look at what waits
    CWorker m_worker;
};

} // namespace net
