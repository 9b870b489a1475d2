// CNetworkDlg is the network game dialog 156: create a server, connect to a
// listed server or to a typed host name or address, refresh the list. It has
// two faces in one area, the list of servers (each row its name and address)
// and the address field with "Да" and "Отмена"; one of them is visible at a
// time and stays when the dialog is hidden. While a connection is being
// made a third takes that area, saying so, with its own "Отмена", and the
// buttons that would begin something else are off until it ends. Below
// them a check box, remembered in the user's configuration, asks that
// "Создать" open the game's ports on the home router, and below that a
// read-only line holds this host's address in full, which a caption cut
// short by the window manager may not show. While the dialog is shown the
// list is refreshed every few seconds, and a refill keeps the server that
// was selected selected. It does no network work and decides nothing of a
// game: a button that names what it needs (a server, an address) hands the
// command to its owner, which answers the player; one that does not says
// what is missing. Escape runs "Создать", whose id is the cancel
// command's, or cancels the connection being made.
#pragma once

#include "dialog.h"
#include "typedaddress.h"

#include <QString>
#include <QTimer>

#include <chrono>

#include <vector>

class CNetwork;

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
constexpr int ID_HOST_LABEL = 1020;
constexpr int ID_HOST_ADDRESS = 1021;
constexpr int ID_DIAL_TEXT = 1022;
constexpr int ID_DIAL_CANCEL = 1023;
} // namespace networkdialog

// What the dialog's buttons ask of the main window, once the dialog has
// found what they name.
class INetworkDialogOwner {
public:
    virtual void OnCreateServer(bool openRouterPorts) = 0;
    // row is a row of the server table.
    virtual void OnConnectToServer(int row) = 0;
    virtual void OnConnectToTyped(const net::TypedServer& server) = 0;
    // The connection being made is given up.
    virtual void OnCancelDial() = 0;

protected:
    ~INetworkDialogOwner() = default;
};

class CNetworkDlg : public platform::Dialog {
public:
    CNetworkDlg(CNetwork& network, QWidget* owner);

    // The receiver of the dialog's commands; they do nothing without it.
    void SetOwner(INetworkDialogOwner* owner) { m_owner = owner; }
    // The caption names this host's address, and a line at the bottom holds
    // it whole, to be selected and copied.
    void ShowHostAddress(const QString& dotted);
    // A row of the list: a server as it announced itself and where it is.
    struct Row {
        QString name;
        QString address;
        bool operator==(const Row&) const = default;
    };
    // The list's rows become rows, in order; the row selected before stays
    // selected where it is still listed.
    void ShowServers(const std::vector<Row>& rows);
    // Whether a connection is being made; the dialog says so, to the
    // server last asked for, and offers to cancel it.
    void ShowDialing(bool dialing);
    bool IsDialing() const { return m_dialing; }

    // How often the shown list is refreshed.
    static constexpr auto REFRESH_INTERVAL = std::chrono::seconds(5);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowFace(bool manual);
    void CancelDial();
    void Leave();
    void ConnectToSelected();
    void ConnectToTyped();
    void CreateServer();
    void Refresh();

    CNetwork& m_network;
    INetworkDialogOwner* m_owner = nullptr;
    std::vector<Row> m_rows; // as the list shows them
    bool m_manual = false;   // the typed face is the one shown
    bool m_dialing = false;
    QString m_dialed; // the server last handed to the owner, as the player named it
    QTimer m_refreshTimer;
};
