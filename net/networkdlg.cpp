/*
 * Turns the player's button presses into calls on CNetwork and the results into message boxes.
 * OnCommand dispatches by control id; both ways of connecting end in Report, which also starts the
 * new game, while creating a server has its own handling because no peer is there yet. The dialog
 * keeps no server data: the owner passes the names to ShowServers, and a selected row goes back to
 * CNetwork as an index.
 */
#include "net/networkdlg.h"

#include "net/network.h"
#include "platform/messagebox.h"
#include "platform/usersettings.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// Exit has no case in OnCommand, so IDOK goes on to the base class. Create uses the id IDCANCEL,
// and its own case keeps that id from reaching the base class.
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
constexpr int ID_ROUTER_PORTS = 1019;

// The constructor reads and OnCommand writes under this key; changing it loses the choice already
// stored.
const QString ROUTER_PORTS_KEY = QStringLiteral("network/openRouterPorts");

constexpr const char* PLACE_SHIPS_FIRST = "Расставьте сначала свои корабли";

using platform::ControlKind;

// Two faces share the left side: the address field and its two buttons lie over the heading and
// the list. For example, the field covers heights 7 to 24, the heading 7 to 16 and the list 16 to
// 62. ShowFace must therefore show only one group; the right-hand buttons and the check box belong
// to both.
constexpr platform::ControlTemplate CONTROLS[] = {
    {ID_EXIT, ControlKind::DefaultButton, "Выход", 123, 63, 54, 12},
    {ID_SERVER_LIST, ControlKind::ListBox, "", 7, 16, 115, 46},
    {ID_CREATE, ControlKind::DefaultButton, "Создать", 123, 7, 54, 12},
    {ID_CONNECT, ControlKind::DefaultButton, "Подключиться", 123, 20, 54, 13},
    {ID_MANUAL, ControlKind::DefaultButton, "Подкл.вручную", 123, 35, 54, 13},
    {ID_REFRESH, ControlKind::DefaultButton, "Обновить", 123, 49, 54, 12},
    {ID_HEADING, ControlKind::CenteredStatic, "Список созданных серверов", 7, 7, 114, 9},
    {ID_ADDRESS, ControlKind::Edit, "", 7, 7, 113, 17},
    {ID_ADDRESS_YES, ControlKind::Button, "Да", 7, 27, 57, 11},
    {ID_ADDRESS_CANCEL, ControlKind::Button, "Отмена", 65, 27, 55, 11},
    {ID_ROUTER_PORTS, ControlKind::CheckBox, "Открыть порты на роутере", 7, 64, 115, 10},
};

constexpr platform::DialogTemplate TEMPLATE = {156, "Сетевая игра", 185, 82, false, CONTROLS};

void Say(const char* text, int flags = platform::MB_OK) {
    platform::MessageBox(QString::fromUtf8(text), flags);
}

const char* FailureText(net::DialFailure failure) {
    switch (failure) {
    case net::DialFailure::UnknownName:
        return "Невозможно соединиться с сервером: нет такого имени";
    case net::DialFailure::NoRoute:
        return "Невозможно соединиться с сервером: нет пути к серверу";
    case net::DialFailure::Refused:
        return "Невозможно соединиться с сервером: сервер отказал";
    case net::DialFailure::NoAnswer:
        return "Невозможно соединиться с сервером: сервер не отвечает";
    case net::DialFailure::None:
        break;
    }
    // Reached for None, when no reason is known: the same sentence without its second half.
    return "Невозможно соединиться с сервером";
}

} // namespace

CNetworkDlg::CNetworkDlg(CNetwork& network, QWidget* owner)
    : platform::Dialog(TEMPLATE, owner), m_network(network) {
    Edit(ID_ADDRESS)->setPlaceholderText(QStringLiteral("имя или адрес сервера"));
    // The box starts unchecked when nothing has been stored yet.
    SetChecked(ID_ROUTER_PORTS, platform::UserSettings()->value(ROUTER_PORTS_KEY, false).toBool());
    ShowFace(false);
}

void CNetworkDlg::ShowHostAddress(const QString& dotted) {
    setWindowTitle(QStringLiteral("Сетевая игра. IP компа: %1").arg(dotted));
}

// Replaces the whole list, and the selection goes with the old rows. The names must come in server
// table order, because ConnectToSelected passes the row number on as the table index.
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
    case ID_ROUTER_PORTS:
        // Stored at each change, so the choice outlasts the dialog even if no server is created.
        platform::UserSettings()->setValue(ROUTER_PORTS_KEY, IsChecked(ID_ROUTER_PORTS));
        break;
    default:
        platform::Dialog::OnCommand(id);
        break;
    }
}

// A control added to either face needs a line here, or it stays visible on both.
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
        Say("Нету доступных серверов");
        return;
    }
    const int row = SelectedRow(ID_SERVER_LIST);
    if (row < 0) {
        Say("Выделите сервер для подключения");
        return;
    }
    Report(m_network.ConnectToServer(row));
}

// A blank field, or the address 0.0.0.0 that a blank address field once
// read as, asks for an address.
void CNetworkDlg::ConnectToTyped() {
    const std::string typed = Edit(ID_ADDRESS)->text().trimmed().toStdString();
    const auto server = net::ParseTypedServer(typed);
    // Tested before the parser's verdict, so a field of nothing but spaces, empty after trimming,
    // gets the request for an address and not the complaint about a wrong one.
    if (typed.empty() || (server && server->host == "0.0.0.0")) {
        Say("Введите IP адресс");
        return;
    }
    if (!server) {
        Say("Неверный адрес сервера");
        return;
    }
    // Starts as None, so a failure that comes without a reason still gets the general sentence.
    net::DialFailure failure = net::DialFailure::None;
    const NetResult result = m_network.ConnectToTyped(*server, failure);
    Report(result, failure);
}

void CNetworkDlg::Report(NetResult result, net::DialFailure failure) {
    switch (result) {
    case NetResult::Done:
        // The order matters: the connection reads nothing until BeginGame, so a shot the peer
        // sends while this box is open waits in the socket. The owner sets up the new game first,
        // and only then may messages reach it.
        Say("Можно начать играть", platform::MB_SYSTEMMODAL);
        if (m_owner != nullptr) {
            m_owner->OnNewNetworkGame();
        }
        m_network.BeginGame();
        break;
    case NetResult::Failed:
        Say(FailureText(failure));
        break;
    case NetResult::NoFleet:
        Say(PLACE_SHIPS_FIRST);
        break;
    // The player has just refused to end the running connection, so there is nothing to tell.
    case NetResult::Declined:
        break;
    }
}

// Done means only that the server now listens. No game starts here, so the owner just updates its
// status, and Report with its start of a game is not used.
void CNetworkDlg::CreateServer() {
    switch (m_network.CreateServer(IsChecked(ID_ROUTER_PORTS))) {
    case NetResult::Done:
        if (m_owner != nullptr) {
            m_owner->OnStatusChanged();
        }
        break;
    case NetResult::Failed:
        Say("Невозможно создать сервер");
        break;
    case NetResult::NoFleet:
        Say(PLACE_SHIPS_FIRST);
        break;
    case NetResult::Declined:
        break;
    }
}

void CNetworkDlg::Refresh() {
    if (m_owner == nullptr) {
        return;
    }
    // Returns only after its two seconds of collecting, so the owner is told when the answers are
    // already in the table.
    m_network.RefreshServers();
    m_owner->OnServersRefreshed();
}
