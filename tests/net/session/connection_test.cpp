// One game connection against a peer on loopback that reads late or never:
// sends return at once, what waits goes out in order, and a peer that leaves
// too much unread or reads nothing for too long is handed over as gone, and
// one that only keeps silent stays. What the peer sends reaches the owner
// in order, frames decoded among the game's messages.
#include "connection.h"

#include "loopback_peer.h"

#include <gtest/gtest.h>

#include <memory>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace nettest;

class ConnectionTest : public testing::Test {
protected:
    // A connection of the window's side to a peer that keeps as little
    // unread as the kernel allows.
    void Open(net::SendLimits limits) {
        platform::Socket listener = platform::OpenTcp();
        ASSERT_EQ(platform::Bind(listener, platform::ADDRESS_LOOPBACK, 0), platform::SOCK_OK);
        platform::Listen(listener, 1);
        m_peer = platform::OpenTcp();
        const int smallest = 1;
        setsockopt(m_peer.Fd(), SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        ASSERT_EQ(platform::Connect(m_peer, platform::ADDRESS_LOOPBACK,
                                    platform::LocalPort(listener), 2000),
                  platform::SOCK_OK);
        platform::Socket accepted;
        platform::HostAddress address;
        ASSERT_EQ(platform::AcceptPending(listener, 2000, accepted, address), platform::SOCK_OK);
        // The same socket as the connection's, to read its options.
        m_connectionSocket = dup(accepted.Fd());
        m_connection = net::CConnection::Open(
            std::move(accepted),
            [this](net::CConnection&, const net::WireMessage& message) {
                m_handed.push_back(Bytes(message.View().begin(), message.View().end()));
                return true;
            },
            limits);
        // A frame's message is kept as its bytes, to compare with what was sent.
        m_connection->OnPeerMessage([this](net::CConnection&, const net::PeerMessage& message) {
            m_handed.push_back(net::EncodePeerMessage(message));
        });
        m_connection->BeginGame();
    }

    void TearDown() override {
        if (m_connectionSocket >= 0) {
            close(m_connectionSocket);
        }
        if (m_connection) {
            m_connection->Stop();
            PumpUntil([this] { return m_connection->Finished(); });
            m_connection->Retire();
        }
    }

    // Sends two-byte messages numbered from 0 until count were taken or a
    // send fails; the number taken.
    int SendNumbered(int count) {
        for (int i = 0; i < count; ++i) {
            const Bytes message{static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)};
            if (m_connection->Send(message) != 2) {
                return i;
            }
        }
        return count;
    }

    // The receive thread ends, having handed over the disconnect message once.
    void ExpectGoneOnce() {
        ASSERT_TRUE(PumpUntil([this] { return m_connection->Finished(); }, 5s));
        EXPECT_EQ(m_handed, std::vector<Bytes>{{0x7D}});
    }

    Bytes ReadAll(std::size_t count) {
        Bytes read;
        platform::StopSignal never;
        PumpUntil([&] {
            std::uint8_t buffer[4096];
            while (read.size() < count &&
                   platform::WaitReadable(m_peer, never, 0) == platform::SOCK_OK) {
                const int got = platform::Receive(m_peer, buffer, never);
                if (got <= 0) {
                    return true;
                }
                read.insert(read.end(), buffer, buffer + got);
            }
            return read.size() >= count;
        });
        return read;
    }

    platform::Socket m_peer;
    int m_connectionSocket = -1;
    std::shared_ptr<net::CConnection> m_connection;
    std::vector<Bytes> m_handed;
};

TEST_F(ConnectionTest, APeerThatReadsLateGetsEveryByteInOrder) {
    Open({});
    constexpr int MESSAGES = 20000; // more than the kernel holds, less than the queue
    ASSERT_EQ(SendNumbered(MESSAGES), MESSAGES);
    PumpFor(200ms);
    const Bytes read = ReadAll(2 * MESSAGES);
    ASSERT_EQ(read.size(), 2u * MESSAGES);
    for (int i = 0; i < MESSAGES; ++i) {
        ASSERT_EQ(read[2 * i] << 8 | read[2 * i + 1], i & 0xFFFF) << "message " << i;
    }
    EXPECT_TRUE(m_handed.empty());
}

TEST_F(ConnectionTest, APeerThatLeavesTooMuchUnreadIsGoneOnce) {
    Open({});
    const int taken = SendNumbered(1'000'000);
    EXPECT_LT(2 * taken, 2 * 64 * 1024); // the limit and what the peer's kernel took
    EXPECT_EQ(m_connection->Send(Bytes{0x7D}), platform::SOCK_FAILED);
    ExpectGoneOnce();
}

TEST_F(ConnectionTest, APeerThatReadsNothingForTooLongIsGoneOnce) {
    // Long enough that a loaded machine's sends end well inside it.
    Open({64 * 1024, 2s});
    ASSERT_EQ(SendNumbered(20000), 20000);
    PumpFor(100ms);
    EXPECT_TRUE(m_handed.empty());
    ExpectGoneOnce();
}

// The kernel takes what it has room for: nothing waits, nothing is given up.
TEST_F(ConnectionTest, APeerThatReadsNothingWhileNothingWaitsStays) {
    Open({64 * 1024, 300ms});
    ASSERT_EQ(SendNumbered(10), 10);
    PumpFor(600ms);
    EXPECT_TRUE(m_handed.empty());
    EXPECT_FALSE(m_connection->Finished());
    EXPECT_EQ(ReadAll(20).size(), 20u);
}

// A peer whose system answers stays, however long its player keeps silent and
// however short the limits: what was sent is acknowledged, and the kernel's
// questions about the silence are answered.
TEST_F(ConnectionTest, ASilentPeerWhoseSystemAnswersStays) {
    Open({64 * 1024, 300ms, 300ms, platform::KeepAlive{true, 1, 1, 1}});
    ASSERT_EQ(SendNumbered(10), 10);
    PumpFor(3500ms);
    EXPECT_TRUE(m_handed.empty());
    EXPECT_FALSE(m_connection->Finished());
    EXPECT_EQ(ReadAll(20).size(), 20u);
}

// A peer whose link went down is noticed within about 20 s, whether the
// last bytes sent wait for its acknowledgement or nothing waits and only the
// kernel's questions go unanswered; the socket carries the questions' times.
TEST_F(ConnectionTest, AVanishedPeersSystemIsGivenUpWithinTwentySeconds) {
    const net::SendLimits limits;
    EXPECT_LE(limits.unacknowledgedFor, std::chrono::seconds(20));
    Open(limits);
    const auto option = [this](int level, int name) {
        int value = -1;
        socklen_t size = sizeof value;
        EXPECT_EQ(getsockopt(m_connectionSocket, level, name, &value, &size), 0);
        return value;
    };
    EXPECT_EQ(option(SOL_SOCKET, SO_KEEPALIVE), 1);
    const int givenUpAfter = option(IPPROTO_TCP, TCP_KEEPIDLE) +
                             option(IPPROTO_TCP, TCP_KEEPINTVL) * option(IPPROTO_TCP, TCP_KEEPCNT);
    EXPECT_GT(givenUpAfter, 10) << "a loaded link is not given up at once";
    EXPECT_LE(givenUpAfter, 20);
}

TEST_F(ConnectionTest, FramesReachTheOwnerAmongTheGameMessagesInOrder) {
    Open({});
    const Bytes talk = net::EncodePeerMessage(net::TalkLine{"ahoy"});
    const Bytes offer = net::EncodePeerMessage(net::RematchOffer{1, net::FirstShooter::Offerer});
    const Bytes unknownKind = net::EncodeExtensionFrame('Q', Bytes{1, 2, 3});
    Bytes sent{3, 4};
    for (const Bytes& part : {talk, unknownKind, Bytes{0x88, 0x7E}, offer, Bytes{0x7C}}) {
        sent.insert(sent.end(), part.begin(), part.end());
    }
    ASSERT_EQ(platform::Send(m_peer, sent), static_cast<int>(sent.size()));
    ASSERT_TRUE(PumpUntil([this] { return m_handed.size() == 5; }, 5s));
    EXPECT_EQ(m_handed, (std::vector<Bytes>{{3, 4}, talk, {0x88, 0x7E}, offer, {0x7C}}));
}

} // namespace
