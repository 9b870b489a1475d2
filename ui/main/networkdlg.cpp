#include "networkdlg.h"

#include "messagebox.h"
#include "network.h"
#include "networktext.h"
#include "usersettings.h"

#include <QLineEdit>
#include <QListWidget>

using namespace networkdialog;

namespace {

const QString ROUTER_PORTS_KEY = QStringLiteral("network/openRouterPorts");

constexpr const char* CONTEXT = "NetworkDialog";

using platform::ControlKind;

constexpr platform::ControlTemplate CONTROLS[] = {
    {ID_EXIT, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "Exit"), 123, 63, 60,
     12},
    {ID_SERVER_LIST, ControlKind::ListBox, "", 7, 16, 115, 46},
    {ID_CREATE, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "Create"), 123, 7,
     60, 12},
    {ID_CONNECT, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "Connect"), 123, 20,
     60, 13},
    {ID_MANUAL, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "By address"), 123,
     35, 60, 13},
    {ID_REFRESH, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NetworkDialog", "Refresh"), 123, 49,
     60, 12},
    {ID_HEADING, ControlKind::CenteredStatic,
     QT_TRANSLATE_NOOP("NetworkDialog", "Servers on the network"), 7, 7, 114, 9},
    {ID_ADDRESS, ControlKind::Edit, "", 7, 7, 113, 17},
    {ID_ADDRESS_YES, ControlKind::Button, QT_TRANSLATE_NOOP("NetworkDialog", "OK"), 7, 27, 57, 11},
    {ID_ADDRESS_CANCEL, ControlKind::Button, QT_TRANSLATE_NOOP("NetworkDialog", "Cancel"), 65, 27,
     55, 11},
    {ID_ROUTER_PORTS, ControlKind::CheckBox,
     QT_TRANSLATE_NOOP("NetworkDialog", "Open the ports on the router"), 7, 64, 115, 10},
    {ID_HOST_LABEL, ControlKind::Static, QT_TRANSLATE_NOOP("NetworkDialog", "This computer:"), 7,
     79, 72, 10},
    {ID_HOST_ADDRESS, ControlKind::Edit, "", 80, 77, 103, 12},
};

constexpr platform::DialogTemplate TEMPLATE = {
    156, QT_TRANSLATE_NOOP("NetworkDialog", "Network game"), 191, 95, false, CONTROLS, CONTEXT};

void Say(const QString& text) {
    platform::MessageBox(text, QMessageBox::Ok);
}

} // namespace

CNetworkDlg::CNetworkDlg(CNetwork& network, QWidget* owner)
    : platform::Dialog(TEMPLATE, owner), m_network(network) {
    Edit(ID_ADDRESS)->setPlaceholderText(NetworkText::tr("the server's name or address"));
    Edit(ID_HOST_ADDRESS)->setReadOnly(true);
    SetChecked(ID_ROUTER_PORTS, platform::UserSettings()->value(ROUTER_PORTS_KEY, false).toBool());
    ShowFace(false);
    SetCommand(ID_CREATE, [this] { CreateServer(); });
    SetCommand(ID_CONNECT, [this] { ConnectToSelected(); });
    SetCommand(ID_MANUAL, [this] { ShowFace(true); });
    SetCommand(ID_REFRESH, [this] { Refresh(); });
    SetCommand(ID_ADDRESS_YES, [this] { ConnectToTyped(); });
    SetCommand(ID_ADDRESS_CANCEL, [this] { ShowFace(false); });
    SetCommand(ID_ROUTER_PORTS, [this] {
        platform::UserSettings()->setValue(ROUTER_PORTS_KEY, IsChecked(ID_ROUTER_PORTS));
    });
}

void CNetworkDlg::ShowHostAddress(const QString& dotted) {
    setWindowTitle(NetworkText::tr("Network game. This computer's IP: %1").arg(dotted));
    Edit(ID_HOST_ADDRESS)->setText(dotted);
    Edit(ID_HOST_ADDRESS)->setCursorPosition(0);
}

void CNetworkDlg::ShowServers(const QStringList& names) {
    QListWidget* list = ListBox(ID_SERVER_LIST);
    list->clear();
    for (const QString& name : names) {
        // Names come from the network: shown as text, never as markup.
        list->addItem(name);
    }
}

// Enter does what the face is for: connects to the typed address, or to the
// selected server; the typed address takes the keys at once.
void CNetworkDlg::ShowFace(bool manual) {
    ShowControl(ID_HEADING, !manual);
    ShowControl(ID_SERVER_LIST, !manual);
    ShowControl(ID_ADDRESS, manual);
    ShowControl(ID_ADDRESS_YES, manual);
    ShowControl(ID_ADDRESS_CANCEL, manual);
    SetDefaultButton(manual ? ID_ADDRESS_YES : ID_CONNECT);
    Control(manual ? ID_ADDRESS : ID_SERVER_LIST)->setFocus();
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
    if (m_owner != nullptr) {
        m_owner->OnConnectToServer(row);
    }
}

// A blank field, or an address of no host (0.0.0.0, which a blank address
// field once read as, 0 or ::, which would reach this very host), asks for
// an address.
void CNetworkDlg::ConnectToTyped() {
    const std::string typed = Edit(ID_ADDRESS)->text().trimmed().toStdString();
    const auto server = net::ParseTypedServer(typed);
    if (typed.empty() || (server && net::IsUnspecifiedHost(server->host))) {
        Say(NetworkText::tr("Type the IP address"));
        return;
    }
    if (!server) {
        Say(NetworkText::tr("The server's address is not valid"));
        return;
    }
    if (m_owner != nullptr) {
        m_owner->OnConnectToTyped(*server);
    }
}

void CNetworkDlg::CreateServer() {
    if (m_owner != nullptr) {
        m_owner->OnCreateServer(IsChecked(ID_ROUTER_PORTS));
    }
}

void CNetworkDlg::Refresh() {
    if (m_owner == nullptr) {
        return;
    }
    m_network.RefreshServers();
    m_owner->OnServersRefreshed();
}
