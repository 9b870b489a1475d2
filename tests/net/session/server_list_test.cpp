// The server list of the network dialog in the real main window, on
// loopback: a refresh collects its answers while the dialog takes clicks,
// each row names the server's address beside its name, and the server the
// player selected stays selected when the list is filled anew.
#include "datagrams.h"
#include "loopback_peer.h"
#include "main_window_fixture.h"
#include "mouse.h"
#include "networkdlg.h"

#include <QListWidget>
#include <QPushButton>

namespace {

using namespace nettest;
using namespace networkdialog;

const platform::Ipv4 ALPHA = platform::Ipv4FromOctets(127, 0, 0, 2);
const platform::Ipv4 BETA = platform::Ipv4FromOctets(127, 0, 0, 3);
const platform::Ipv4 GAMMA = platform::Ipv4FromOctets(127, 0, 0, 4);

class ServerListTest : public MainWindowFixture {
protected:
    NetworkConfig Network() const override { return m_config; }

    void SetUp() override {
        MainWindowFixture::SetUp();
        PlaceFleetByHand();
        m_dialog->OnMenuCommand(MenuCommand::Network);
        ASSERT_TRUE(Dialog().isVisible());
        TakeShown();
    }

    CNetworkDlg& Dialog() { return m_dialog->NetworkDialog(); }
    QListWidget& List() { return *Dialog().ListBox(ID_SERVER_LIST); }

    // A server on host announces itself to the window, as an answer to its query.
    void Announce(platform::Ipv4 host, const char* name) const {
        const platform::Socket server = platform::OpenUdp();
        platform::Bind(server, host, 0);
        platform::SendTo(server, net::EncodeAnnouncement(name), platform::ADDRESS_LOOPBACK,
                         m_config.discoveryPort);
    }

    QStringList Rows() {
        QStringList rows;
        for (int row = 0; row < List().count(); ++row) {
            rows << List().item(row)->text();
        }
        return rows;
    }

    bool ListShows(const QStringList& rows) {
        return PumpUntil([&] { return Rows() == rows; });
    }

    void Click(QWidget* widget, QPoint point) { testsupport::MouseClick(widget, point); }

    LoopbackPorts m_ports;
    NetworkConfig m_config = m_ports.Config();
};

TEST_F(ServerListTest, ARefreshRunsWhileTheDialogTakesClicksAndKeepsTheSelectedServer) {
    Dialog().ShowDialog(true);
    Announce(ALPHA, "home");
    Announce(BETA, "home");
    ASSERT_TRUE(ListShows({"home (127.0.0.2)", "home (127.0.0.3)"}));
    Click(List().viewport(), List().visualItemRect(List().item(1)).center());
    ASSERT_EQ(Dialog().SelectedRow(ID_SERVER_LIST), 1);

    QPushButton* refresh = Dialog().Button(ID_REFRESH);
    Click(refresh, refresh->rect().center());
    EXPECT_EQ(Rows(), (QStringList{"home (127.0.0.2)", "home (127.0.0.3)"}))
        << "the refresh held the click until its answers came";
    Announce(BETA, "home");
    Announce(GAMMA, "other");
    ASSERT_TRUE(ListShows({"home (127.0.0.3)", "other (127.0.0.4)"}));
    EXPECT_EQ(Dialog().SelectedRow(ID_SERVER_LIST), 0) << "the selected server moved up";
    EXPECT_TRUE(TakeShown().empty());
}

// Without a press, the list asks the network anew every few seconds while
// the dialog is shown: a server that stopped answering leaves it.
TEST_F(ServerListTest, TheListRefreshesByItselfWhileTheDialogIsShown) {
    Announce(ALPHA, "home");
    ASSERT_TRUE(ListShows({"home (127.0.0.2)"}));
    ASSERT_TRUE(
        PumpUntil([this] { return Rows().isEmpty(); }, CNetworkDlg::REFRESH_INTERVAL + WAIT_LIMIT));
    EXPECT_TRUE(TakeShown().empty());
}

} // namespace
