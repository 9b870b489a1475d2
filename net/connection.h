// CConnection is one game connection to a peer: the connected socket and its
// receive thread, which cuts whatever arrives into whole messages and hands
// each one to the user-interface thread. Always holds: nothing is read
// before BeginGame, so the peer's first shot cannot reach a board before this
// side's new game has started; the end of the stream and a failed read are
// handed over as the disconnect message; after Stop no message is handed
// over any more. Shared between its owner and its receive thread, which
// keeps it alive until it has ended.
#pragma once

#include "net/wire.h"
#include "net/worker.h"
#include "platform/sockets.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

namespace net {

class CConnection {
public:
    // Runs on the user-interface thread for each message; false ends the
    // receive thread.
    using MessageHandler = std::function<bool(CConnection&, const WireMessage&)>;

    static std::shared_ptr<CConnection> Open(platform::Socket socket, MessageHandler onMessage);

    // The new game of this connection starts: its result is undecided, and
    // messages are read from now on.
    void BeginGame();
    // One send of the whole message: the bytes sent, or SOCK_FAILED.
    int Send(std::span<const std::uint8_t> bytes) const;
    // Any thread: the receive thread ends without handing over anything more.
    void Stop();
    // See CWorker::Retire.
    void Retire() { m_worker.Retire(); }
    bool Finished() const { return m_worker.Finished(); }

    // A win or a loss was shown for this game (user-interface thread only).
    bool m_decided = false;

private:
    CConnection(platform::Socket socket, MessageHandler onMessage);
    bool IsStopped();
    void Receive();
    void ReceiveMessages();
    bool AwaitBegin();

    platform::Socket m_socket; // closed when the receive thread ends
    MessageHandler m_onMessage;
    WireFramer m_framer;        // receive thread only
    mutable std::mutex m_mutex; // guards the socket's closing, m_begun and m_stopped
    std::condition_variable m_gateChanged;
    bool m_begun = false;
    bool m_stopped = false;
    CWorker m_worker;
};

} // namespace net
