// CNetworkDlg is the network game dialog 156: create a server, connect to a
// listed server or to a typed host name or address, refresh the list. It has
// two faces in one area, the list of servers and the address field with "Да"
// and "Отмена"; one of them is visible at a time and stays when the dialog is
// hidden. Below them a check box, remembered in the user's configuration,
// asks that "Создать" open the game's ports on the home router. It does no
// network work itself: each button calls the network layer and turns the
// result into a message box or a call to its owner. Escape runs "Создать",
// whose id is the cancel command's.
#pragma once

#include "dialer.h"
#include "dialog.h"

#include <QString>
#include <QStringList>

class CNetwork;
enum class NetResult;

// The dialog's controls by id, which tests and tools press and fill them by.
// "Выход" and "Создать" have the ids of the commands OK and Cancel.
namespace networkdialog {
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
} // namespace networkdialog

// What the dialog tells the main window.
class INetworkDialogOwner {
public:
    // A connection was made and the player was told: the boards make ready
    // for a new network game.
    virtual void OnNewNetworkGame() = 0;
    // A server was created: the status strip changes.
    virtual void OnStatusChanged() = 0;
    // The server table was refreshed: the list shows it anew.
    virtual void OnServersRefreshed() = 0;

protected:
    ~INetworkDialogOwner() = default;
};

class CNetworkDlg : public platform::Dialog {
public:
    CNetworkDlg(CNetwork& network, QWidget* owner);

    // The receiver of the dialog's news; the refresh does nothing without it.
    void SetOwner(INetworkDialogOwner* owner) { m_owner = owner; }
    // The caption names this host's address.
    void ShowHostAddress(const QString& dotted);
    // The list's rows become names, in order.
    void ShowServers(const QStringList& names);

private:
    void ShowFace(bool manual);
    void ConnectToSelected();
    void ConnectToTyped();
    void CreateServer();
    void Refresh();
    // After a connect of either kind; failure says why a typed one failed.
    void Report(NetResult result, net::DialFailure failure = net::DialFailure::None);

    CNetwork& m_network;
    INetworkDialogOwner* m_owner = nullptr;
};
