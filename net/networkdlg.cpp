#include "net/networkdlg.h"

#include "net/network.h"
#include "net/networktext.h"
#include "platform/messagebox.h"

#include <QListWidget>

namespace {

constexpr int ID_EXIT = platform::IDOK;
constexpr int ID_CREATE = platform::IDCANCEL;
constexpr int ID_CONNECT = 3;
constexpr int ID_MANUAL = 4;
constexpr int ID_REFRESH = 5;
constexpr int ID_SERVER_LIST = 1005;
constexpr int ID_ADDRESS = 1014;
constexpr int ID_ADDRESS_YES = 1015;
constexpr int ID_HEADING = 1016;
constexpr int ID_ADDRESS_CANCEL = 1017;

using platform::ControlKind;

constexpr const char* CONTEXT = "NetworkDialog";

constexpr platform::ControlTemplate CONTROLS[] = {
    {ID_EXIT, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "Exit"), 123, 63, 54,
     12},
    {ID_SERVER_LIST, ControlKind::ListBox, "", 7, 16, 115, 59},
    {ID_CREATE, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "Create"), 123, 7,
     54, 12},
    {ID_CONNECT, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "Connect"), 123, 20,
     54, 13},
    {ID_MANUAL, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "By address"), 123,
     35, 54, 13},
    {ID_REFRESH, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "Refresh"), 123, 49,
     54, 12},
    {ID_HEADING, ControlKind::CenteredStatic,
     QT_TRANSLATE_NOOP("NetworkDialog", "Servers on the network"), 7, 7, 114, 9},
    {ID_ADDRESS, ControlKind::IpAddress, "IPAddress3", 7, 7, 113, 17},
    {ID_ADDRESS_YES, ControlKind::Button, QT_TRANSLATE_NOOP("NetworkDialog", "OK"), 7, 27, 57, 11},
    {ID_ADDRESS_CANCEL, ControlKind::Button, QT_TRANSLATE_NOOP("NetworkDialog", "Cancel"), 65, 27,
     55, 11},
};

constexpr platform::DialogTemplate TEMPLATE = {
    156, QT_TRANSLATE_NOOP("NetworkDialog", "Network game"), 185, 82, false, CONTROLS, CONTEXT};

void Say(const QString& text, int flags = platform::MB_OK) {
    platform::MessageBox(text, flags);
}

} // namespace

CNetworkDlg::CNetworkDlg(CNetwork& network, QWidget* owner)
    : platform::Dialog(TEMPLATE, owner), m_network(network) {
    ShowFace(false);
}

void CNetworkDlg::ShowHostAddress(const QString& dotted) {
    setWindowTitle(NetworkText::tr("Network game. This computer's IP: %1").arg(dotted));
}

void CNetworkDlg::ShowServers(const QStringList& names) {
    QListWidget* list = ListBox(ID_SERVER_LIST);
    list->clear();
    for (const QString& name : names) {
        // Names come from the network: shown as text, never as markup.
        list->addItem(name);
    }
}

void CNetworkDlg::OnCommand(int id) {
    switch (id) {
    case ID_CREATE:
        CreateServer();
        break;
    case ID_CONNECT:
        ConnectToSelected();
        break;
    case ID_MANUAL:
        ShowFace(true);
        break;
    case ID_REFRESH:
        Refresh();
        break;
    case ID_ADDRESS_YES:
        ConnectToTyped();
        break;
    case ID_ADDRESS_CANCEL:
        ShowFace(false);
        break;
    default:
        platform::Dialog::OnCommand(id);
        break;
    }
}

void CNetworkDlg::ShowFace(bool manual) {
    ShowControl(ID_HEADING, !manual);
    ShowControl(ID_SERVER_LIST, !manual);
    ShowControl(ID_ADDRESS, manual);
    ShowControl(ID_ADDRESS_YES, manual);
    ShowControl(ID_ADDRESS_CANCEL, manual);
}

// The server table decides, not the list: a table with servers and no row
// selected asks for a selection.
void CNetworkDlg::ConnectToSelected() {
    if (m_network.ServerCount() == 0) {
        Say(NetworkText::tr("No servers are available"));
        return;
    }
    const int row = SelectedRow(ID_SERVER_LIST);
    if (row < 0) {
        Say(NetworkText::tr("Select a server to connect to"));
        return;
    }
    Report(m_network.ConnectToServer(row));
}

void CNetworkDlg::ConnectToTyped() {
    const std::uint32_t typed = Address(ID_ADDRESS);
    if (typed == 0) {
        Say(NetworkText::tr("Type the IP address"));
        return;
    }
    const auto field = [typed](int shift) {
        return static_cast<std::uint8_t>(typed >> shift);
    };
    const platform::Ipv4 address =
        platform::Ipv4FromOctets(field(24), field(16), field(8), field(0));
    Report(m_network.ConnectToAddress(address));
}

void CNetworkDlg::Report(NetResult result) {
    switch (result) {
    case NetResult::Done:
        Say(NetworkText::tr("You can start playing"), platform::MB_SYSTEMMODAL);
        if (m_owner != nullptr) {
            m_owner->OnNewNetworkGame();
        }
        m_network.BeginGame();
        break;
    case NetResult::Failed:
        Say(NetworkText::tr("Cannot connect to the server"));
        break;
    case NetResult::NoFleet:
        Say(NetworkText::tr("Place your ships first"));
        break;
    case NetResult::Declined:
        break;
    }
}

void CNetworkDlg::CreateServer() {
    switch (m_network.CreateServer()) {
    case NetResult::Done:
        if (m_owner != nullptr) {
            m_owner->OnStatusChanged();
        }
        break;
    case NetResult::Failed:
        Say(NetworkText::tr("Cannot create the server"));
        break;
    case NetResult::NoFleet:
        Say(NetworkText::tr("Place your ships first"));
        break;
    case NetResult::Declined:
        break;
    }
}

void CNetworkDlg::Refresh() {
    if (m_owner == nullptr) {
        return;
    }
    m_network.RefreshServers();
    m_owner->OnServersRefreshed();
}
