// CNetwork is the network layer of one running game: the discovery socket
// with its thread, the server's listening socket, the game connection with its
// receive thread, the peer's and this host's addresses and the server table.
// It lives from the main window's start-up to its shutdown. Its workers never
// touch boards, controller or windows: they hand each action and its event to
// the user-interface thread and wait.
#pragma once

#include <cstdint>

enum class NetResult { Done, Declined, Failed };

class CNetwork {
public:
    CNetwork() = default;
    CNetwork(const CNetwork&) = delete;
    CNetwork& operator=(const CNetwork&) = delete;
    ~CNetwork();

    void StartNetwork();
    void StopNetwork();
    // Ends what this copy offers or plays, without asking: a listening socket
    // is withdrawn from the group, a game connection gets the disconnect byte.
    void CloseConnection();
    // One send on the game connection; -1 when there is none.
    int SendToPeer(const std::uint8_t* bytes, int length);
    // Sleeps n whole seconds of the clock.
    static void WaitSeconds(int n);

    bool HasListeningSocket() const { return m_listenSocket >= 0; }
    bool HasGameSocket() const { return m_gameSocket >= 0; }

private:
    int m_listenSocket = -1;
    int m_gameSocket = -1;
};
