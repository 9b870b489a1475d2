/*
 * Lets the player host a game, pick a server from a list or type an address, and hands each choice
 * to an owner that does the actual connecting. Three sets of controls share one area: the server
 * list, the address field, and the text with its cancel button while a connection is being made.
 * ShowFace switches between the first two and remembers the choice in m_manual, while ShowDialing
 * covers either one and later brings it back. Refresh only sends a request; the rows arrive
 * separately through ShowServers. The list is polled by a timer that runs while the dialog is
 * shown.
 */
#include "networkdlg.h"

#include "messagebox.h"
#include "network.h"
#include "networktext.h"
#include "usersettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <optional>

using namespace networkdialog;

namespace {

// Read once in the constructor and written on each click of the check box, so the choice lasts
// from run to run.
const QString ROUTER_PORTS_KEY = QStringLiteral("network/openRouterPorts");

// Must stay the same string as in the QT_TRANSLATE_NOOP marks below, because Qt finds a
// translation only under the context it was extracted with.
constexpr const char* CONTEXT = "NetworkDialog";

using platform::ControlKind;

// The numbers are left, top, width and height. The list (7, 16), the address field (7, 7) and the
// dialing text (7, 12) overlap on purpose, so only one set may be visible at a time.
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
    {ID_DIAL_TEXT, ControlKind::CenteredStatic, "", 7, 12, 114, 22},
    {ID_DIAL_CANCEL, ControlKind::Button, QT_TRANSLATE_NOOP("NetworkDialog", "Cancel"), 37, 38, 55,
     12},
};

// The buttons that begin something else than the connection being made.
constexpr int BEGINNING_BUTTONS[] = {ID_CREATE, ID_CONNECT, ID_MANUAL, ID_REFRESH};

// The controls have to fit into 191 by 95: the right-hand buttons end at 123 + 60 = 183, and the
// host address ends at 77 + 12 = 89.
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
    // Every control exists from the start, so one face has to be chosen here; this also gives
    // m_manual its first value.
    ShowFace(false);
    m_refreshTimer.setInterval(REFRESH_INTERVAL);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] { Refresh(); });
    SetCommand(ID_EXIT, [this] { Leave(); });
    SetCommand(ID_CREATE, [this] {
        if (m_dialing) {
            CancelDial();
        } else {
            CreateServer();
        }
    });
    SetCommand(ID_CONNECT, [this] { ConnectToSelected(); });
    SetCommand(ID_MANUAL, [this] { ShowFace(true); });
    SetCommand(ID_REFRESH, [this] { Refresh(); });
    SetCommand(ID_ADDRESS_YES, [this] { ConnectToTyped(); });
    SetCommand(ID_ADDRESS_CANCEL, [this] { ShowFace(false); });
    SetCommand(ID_DIAL_CANCEL, [this] { CancelDial(); });
    SetCommand(ID_ROUTER_PORTS, [this] {
        // Saved at the click, not when a server is created, so the choice is kept even if the
        // player then leaves.
        platform::UserSettings()->setValue(ROUTER_PORTS_KEY, IsChecked(ID_ROUTER_PORTS));
    });
}

void CNetworkDlg::ShowHostAddress(const QString& dotted) {
    setWindowTitle(NetworkText::tr("Network game. This computer's IP: %1").arg(dotted));
    Edit(ID_HOST_ADDRESS)->setText(dotted);
    // Setting the text leaves the cursor at its end; moving it back keeps the beginning of a long
    // address in view.
    Edit(ID_HOST_ADDRESS)->setCursorPosition(0);
}

void CNetworkDlg::ShowServers(const std::vector<Row>& rows) {
    QListWidget* list = ListBox(ID_SERVER_LIST);
    const int selected = SelectedRow(ID_SERVER_LIST);
    // A copy, taken before the list and m_rows are replaced, since a row number means nothing in
    // the new table. If the chosen server moves from row 2 to row 0, it is found by value and row
    // 0 is selected; if it is gone, nothing is selected again.
    const std::optional<Row> kept =
        selected >= 0 && selected < static_cast<int>(m_rows.size())
            ? std::optional<Row>(m_rows[static_cast<std::size_t>(selected)])
            : std::nullopt;
    list->clear();
    m_rows = rows;
    // Both values go into a single arg call, which fills the places in one pass, so a server name
    // containing "%2" stays as it is. Items are added in the order of m_rows, which lets a list
    // row serve as an index into it.
    for (const Row& row : rows) {
        // Names come from the network: shown as text, never as markup.
        list->addItem(QStringLiteral("%1 (%2)").arg(row.name, row.address));
    }
    const auto found = kept ? std::find(m_rows.begin(), m_rows.end(), *kept) : m_rows.end();
    if (found != m_rows.end()) {
        list->setCurrentRow(static_cast<int>(found - m_rows.begin()));
    }
}

// Enter does what the face is for: connects to the typed address, or to the
// selected server; the typed address takes the keys at once.
void CNetworkDlg::ShowFace(bool manual) {
    m_manual = manual;
    ShowControl(ID_DIAL_TEXT, false);
    ShowControl(ID_DIAL_CANCEL, false);
    ShowControl(ID_HEADING, !manual);
    ShowControl(ID_SERVER_LIST, !manual);
    ShowControl(ID_ADDRESS, manual);
    ShowControl(ID_ADDRESS_YES, manual);
    ShowControl(ID_ADDRESS_CANCEL, manual);
    SetDefaultButton(manual ? ID_ADDRESS_YES : ID_CONNECT);
    Control(manual ? ID_ADDRESS : ID_SERVER_LIST)->setFocus();
}

// Enter and Escape cancel too, and the face from before comes back.
void CNetworkDlg::ShowDialing(bool dialing) {
    // A repeated call must do nothing: a second false would run ShowFace again and pull the focus
    // away from where the player is working.
    if (dialing == m_dialing) {
        return;
    }
    m_dialing = dialing;
    for (const int id : BEGINNING_BUTTONS) {
        Control(id)->setEnabled(!dialing);
    }
    if (!dialing) {
        // m_manual is untouched while dialing, so a failed typed address returns to the address
        // field with its text still there.
        ShowFace(m_manual);
        return;
    }
    for (const int id :
         {ID_HEADING, ID_SERVER_LIST, ID_ADDRESS, ID_ADDRESS_YES, ID_ADDRESS_CANCEL}) {
        ShowControl(id, false);
    }
    Static(ID_DIAL_TEXT)->setText(NetworkText::tr("Connecting to %1…").arg(m_dialed));
    ShowControl(ID_DIAL_TEXT, true);
    ShowControl(ID_DIAL_CANCEL, true);
    SetDefaultButton(ID_DIAL_CANCEL);
    // The control that had the focus may just have been hidden or disabled, so the keys need a new
    // place to go.
    Control(ID_DIAL_CANCEL)->setFocus();
}

// Only asks the owner; the face changes when ShowDialing(false) is called. Without a connection
// being made it does nothing, so Leave can call it unconditionally.
void CNetworkDlg::CancelDial() {
    if (m_dialing && m_owner != nullptr) {
        m_owner->OnCancelDial();
    }
}

// "Выход" leaves no connection being made behind the hidden dialog.
void CNetworkDlg::Leave() {
    CancelDial();
    ShowDialog(false);
}

// The list is fresh when the dialog opens, and kept so while it is shown.
void CNetworkDlg::showEvent(QShowEvent* event) {
    platform::Dialog::showEvent(event);
    // The timer first fires after a whole interval, so the first request is made here.
    Refresh();
    m_refreshTimer.start();
}

void CNetworkDlg::hideEvent(QHideEvent* event) {
    m_refreshTimer.stop();
    platform::Dialog::hideEvent(event);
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
        // Set before the owner is called, because ShowDialing puts m_dialed into its text.
        m_dialed = ListBox(ID_SERVER_LIST)->item(row)->text();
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
        // Keeps the text as typed, not the parsed form, so the player recognises it while the
        // connection is being made.
        m_dialed = QString::fromStdString(typed);
        m_owner->OnConnectToTyped(*server);
    }
}

void CNetworkDlg::CreateServer() {
    if (m_owner != nullptr) {
        m_owner->OnCreateServer(IsChecked(ID_ROUTER_PORTS));
    }
}

// The network tells the owner when the answers have come.
void CNetworkDlg::Refresh() {
    if (m_owner != nullptr) {
        m_network.RefreshServers();
    }
}
