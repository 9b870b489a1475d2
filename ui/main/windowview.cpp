// The main window as the view of the game's flow: the parts it repaints, the
// status strip it draws from the controller's facts, the game's messages and
// questions in the player's language, the move log, the sounds, the dialogs,
// and the news of the network dialog passed on to the controller.
#include "kelvoradlg.h"

#include "bottomstrip.h"
#include "messagebox.h"
#include "networktext.h"

#include <vector>

namespace {

// The tr() context "Game" for the free functions and methods below. Texts about the connection use
// NetworkText instead, so a text moved from one to the other needs its translation moved too.
struct GameText {
    Q_DECLARE_TR_FUNCTIONS(Game)
};

using bottomstrip::HINT_LEFT;
using bottomstrip::HINT_WIDTH;
using bottomstrip::PLACING_LEFT;
using bottomstrip::RIGHT;
using bottomstrip::TOP;

// Kept in one place because the strip draws it by itself in DrawPlacingText and StatusStripText
// joins it to the placing text; both must say the same.
QString TurnHint() {
    //: Under the own board while placing: the right mouse button turns the ship
    return GameText::tr("right button turns");
}

} // namespace

void CKelvoraDlg::OnMenuCommand(MenuCommand command) {
    m_controller.OnMenuCommand(command);
}

void CKelvoraDlg::OnCreateServer(bool openRouterPorts) {
    m_controller.CreateServer(openRouterPorts);
}

void CKelvoraDlg::OnConnectToServer(int row) {
    m_controller.ConnectToServer(row);
}

void CKelvoraDlg::OnConnectToTyped(const net::TypedServer& server) {
    m_controller.ConnectToTyped(server);
}

void CKelvoraDlg::OnCancelDial() {
    m_controller.CancelDial();
}

// The own board is asked to redraw itself; the other parts are rectangles of this window, given to
// RepaintRect as left, top, right and bottom edges, not as a width and height. A part that moves
// in the window needs its numbers changed here too.
void CKelvoraDlg::Repaint(ViewPart part) {
    switch (part) {
    case ViewPart::OwnBoard:
        m_ownBoard->Invalidate();
        break;
    case ViewPart::Counters:
        RepaintRect(305, 303, PLACING_LEFT, 320);
        RepaintRect(77, 303, HINT_LEFT, 320);
        break;
    case ViewPart::OwnCounter:
        RepaintRect(77, 303, HINT_LEFT, 325);
        break;
    case ViewPart::EnemyCounter:
        RepaintRect(305, 303, PLACING_LEFT, 325);
        break;
    case ViewPart::TurnText:
        RepaintRect(PLACING_LEFT, TOP, RIGHT, 325);
        break;
    case ViewPart::PlacingTexts:
        RepaintRect(335, 300, 355, 345);
        RepaintRect(105, 300, 130, 345);
        break;
    }
}

// Both boards are marked as a whole and updated at once. The window itself is only updated, not
// marked, so what it has to redraw comes from earlier calls such as Repaint.
void CKelvoraDlg::PaintNow() {
    for (CField* board : {m_ownBoard.get(), m_enemyBoard.get()}) {
        board->Invalidate();
        board->UpdateWindow();
    }
    UpdateWindow();
}

// The news that a game starts, and a server's failure while it waits,
// stay above every window until read.
void CKelvoraDlg::ShowMessage(GameMessage message, int rating) {
    switch (message) {
    case GameMessage::PlaceShipsFirst:
        // A newcomer's way on: the fleet placed as the A key places it.
        if (platform::MessageBoxWithChoice(GameText::tr("Place your ships first"),
                                           //: A key of the box "Place your ships first"
                                           GameText::tr("Place at random"))) {
            Controller().PlaceFleetAtRandom();
        }
        break;
    // Only Won and Lost use the rating; the other messages ignore it.
    case GameMessage::Won:
        platform::MessageBox(
            GameText::tr("Congratulations. You have won. :-))) Your rating: %1").arg(rating));
        break;
    case GameMessage::Lost:
        platform::MessageBox(
            GameText::tr("Sorry, you have lost. :-(( Your rating: %1").arg(rating));
        break;
    case GameMessage::FleetsNotKept:
        platform::MessageBox(GameText::tr("The file of your past fleets cannot be read. It is left "
                                          "as it is, and the computer does not learn from your "
                                          "fleets."));
        break;
    case GameMessage::CannotCreateServer:
        platform::MessageBox(NetworkText::tr("Cannot create the server"));
        break;
    case GameMessage::PlayerJoined:
        platform::MessageBox(NetworkText::tr("A player has joined!"), QMessageBox::Ok,
                             platform::BoxModality::System);
        break;
    case GameMessage::StartPlaying:
        platform::MessageBox(NetworkText::tr("You can start playing"), QMessageBox::Ok,
                             platform::BoxModality::System);
        break;
    // Same words as CannotCreateServer, but this box has system modality, like the other two
    // messages that can come while the player is in another window.
    case GameMessage::JoiningFailed:
        platform::MessageBox(NetworkText::tr("Cannot create the server"), QMessageBox::Ok,
                             platform::BoxModality::System);
        break;
    case GameMessage::Unreachable:
        platform::MessageBox(
            NetworkText::tr("Players from the internet will not be able to join this server. "
                            "IPv6 or a server at the other player's may help"));
        break;
    case GameMessage::Ipv6Closed:
        platform::MessageBox(
            NetworkText::tr("Players from the internet will not be able to join this server: the "
                            "router keeps this computer's IPv6 address closed. A server at the "
                            "other player's may help"));
        break;
    case GameMessage::ConnectionLost:
        platform::MessageBox(NetworkText::tr("The connection is lost"));
        break;
    // The four rematch messages share this box, and RematchMessage picks the words from the
    // message itself.
    case GameMessage::RematchDeclined:
    case GameMessage::RematchWithdrawn:
    case GameMessage::RematchUnanswered:
    case GameMessage::RematchCalledOff:
        platform::MessageBox(RematchMessage(message));
        break;
    }
}

void CKelvoraDlg::ShowConnectFailure(net::DialFailure failure) {
    platform::MessageBox(ConnectFailureText(failure));
}

QString CKelvoraDlg::ConnectFailureText(net::DialFailure failure) {
    switch (failure) {
    case net::DialFailure::UnknownName:
        return NetworkText::tr("Cannot connect to the server: no such name");
    case net::DialFailure::NameServerSilent:
        return NetworkText::tr("Cannot connect to the server: the name server does not answer");
    case net::DialFailure::NoRoute:
        return NetworkText::tr("Cannot connect to the server: no way to the server");
    case net::DialFailure::Refused:
        return NetworkText::tr("Cannot connect to the server: the server refused");
    case net::DialFailure::NoAnswer:
        return NetworkText::tr("Cannot connect to the server: the server does not answer");
    // None has no reason to tell, so it gets the general sentence after the switch, as would a
    // value the switch does not list.
    case net::DialFailure::None:
        break;
    }
    return NetworkText::tr("Cannot connect to the server");
}

namespace {

// An empty result means that the question is not one of these three; Ask then takes its words from
// RematchQuestion. A question added here must therefore have a text that is not empty.
QString QuestionText(GameQuestion question) {
    switch (question) {
    case GameQuestion::EndConnection:
        return NetworkText::tr("Do you want to end the connection?");
    case GameQuestion::GoFirst:
        return GameText::tr("Will you go first???");
    case GameQuestion::EndGame:
        return GameText::tr("End the game being played?");
    default:
        return QString(); // the questions of another game on the connection
    }
}

} // namespace

// Waits for the answer and returns true only for Yes; any other result of the box counts as No.
bool CKelvoraDlg::Ask(GameQuestion question) {
    const QString text = QuestionText(question);
    return platform::MessageBox(text.isEmpty() ? RematchQuestion(question) : text,
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void CKelvoraDlg::AppendMove(const MoveRecord& move) {
    m_movesBox->AppendMove(move);
}

void CKelvoraDlg::ClearMoves() {
    m_movesBox->DeleteAllItems();
}

void CKelvoraDlg::CueNewGame() {
    m_sounds.OnNewGame();
}

void CKelvoraDlg::CueShot(ShotOutcome outcome) {
    m_sounds.OnShot(outcome);
}

void CKelvoraDlg::CueGameEnd(bool won) {
    m_sounds.OnGameEnd(won);
}

// The keys go where the player plays next: the own board to place the
// fleet, the enemy board to fire at it, however the game was started.
void CKelvoraDlg::ShowNewGame() {
    // The texts are brought up to date before the focus moves, because a screen reader reads a
    // widget when the focus reaches it. Mode() must already be that of the new game, as it decides
    // which board gets the keys.
    m_enemyBoard->ResetAimFrame();
    UpdateAccessibleTexts();
    CField& played = Controller().Mode() == GameMode::Placing ? *m_ownBoard : *m_enemyBoard;
    played.setFocus(Qt::OtherFocusReason);
}

// The buttons are by kind, and the commands do not follow the kinds.
CButWnd& CKelvoraDlg::MenuButton(MenuCommand command) {
    // Kinds count from 1 and the buttons from 0, so the button at index 2 is of kind 3. The search
    // stops at the last button without comparing it: a command that none of the earlier ones has
    // yields the last. The list must not be empty, since a button is returned in every case.
    std::size_t index = 0;
    while (index + 1 < m_buttons.size() &&
           CButWnd::CommandOf(static_cast<int>(index) + 1) != command) {
        ++index;
    }
    return *m_buttons[index];
}

void CKelvoraDlg::UnlightButton(MenuCommand command) {
    MenuButton(command).Unlight();
}

// The dialog is centred before it is shown, so that it does not appear in one place and then jump
// to another. The dialogs opened below all come through here.
void CKelvoraDlg::OpenCentred(platform::Dialog& dialog) {
    CenterOver(dialog);
    dialog.ShowDialog(true);
}

void CKelvoraDlg::OpenAbout() {
    OpenCentred(*m_aboutDlg);
}

void CKelvoraDlg::ShowRules() {
    OpenCentred(*m_rulesDlg);
}

void CKelvoraDlg::OpenNetworkDialog() {
    OpenCentred(*m_networkDlg);
}

void CKelvoraDlg::OpenSaveDialog() {
    OpenCentred(*m_saveDlg);
}

void CKelvoraDlg::FillServerList() {
    std::vector<CNetworkDlg::Row> rows;
    // One row a server, in the order of Servers() and with none skipped: OnConnectToServer hands
    // the controller nothing but a row number, so filtering or sorting here would change which
    // server a row stands for.
    for (const net::ServerEntry& server : m_network.Servers()) {
        rows.push_back({QString::fromStdString(server.name),
                        QString::fromStdString(platform::ToDotted(server.address))});
    }
    m_networkDlg->ShowServers(rows);
}

void CKelvoraDlg::HideNetworkDialog() {
    m_networkDlg->ShowDialog(false);
}

void CKelvoraDlg::ShowDialing(bool dialing) {
    m_networkDlg->ShowDialing(dialing);
}

void CKelvoraDlg::ShowHostAddress(const std::string& dotted) {
    m_networkDlg->ShowHostAddress(QString::fromStdString(dotted));
}

// Turns edges into a position and a size: 335, 300, 355, 345 becomes a rectangle 20 wide and 45
// high at (335, 300). The right and bottom edges themselves are not part of it.
void CKelvoraDlg::RepaintRect(int left, int top, int right, int bottom) {
    InvalidateRect(QRect(left, top, right - left, bottom - top));
}

QString CKelvoraDlg::StatusText() const {
    switch (m_controller.Turn()) {
    case TurnText::Yours:
        return GameText::tr("Your turn");
    case TurnText::Computers:
        return GameText::tr("Computer's turn");
    case TurnText::Opponents:
        return GameText::tr("Opponent's turn");
    case TurnText::None:
        break;
    }
    return QString();
}

// The number of ships goes to tr() as its count, which fills %n and lets a translation choose the
// plural form; %1 is left for arg(). A ship of 3 decks with 2 to go reads "3-decker, 2 to go".
// With nothing to place the text is empty.
QString CKelvoraDlg::PlacingText() const {
    const PlacingStatus placing = m_controller.Placing();
    switch (placing.text) {
    case PlacingText::FleetReady:
        return GameText::tr("Fleet ready");
    case PlacingText::NextShip:
        //: The next ship's length in decks, and how many ships are still to place
        return GameText::tr("%1-decker, %n to go", nullptr, placing.shipsLeft)
            .arg(placing.shipLength);
    case PlacingText::None:
        break;
    }
    return QString();
}

// The strip as a single text, with the first case that holds winning: waiting, then the turn, then
// placing. UpdateStatus instead tests the cases one by one and draws each text at its own place.
QString CKelvoraDlg::StatusStripText() const {
    if (m_controller.IsWaitingForOpponent()) {
        return WaitingText();
    }
    if (m_controller.ShowsTurnText()) {
        return StatusText();
    }
    return m_controller.ShowsTurnHint() ? PlacingText() + QStringLiteral(", ") + TurnHint()
                                        : PlacingText();
}

QString CKelvoraDlg::WaitingText() {
    return GameText::tr("Waiting for a player");
}

void CKelvoraDlg::UpdateStatus() {
    platform::WindowDC dc = GetDC();
    // The old texts are erased by copying their background from the back buffer, at the same
    // coordinates and 20 pixels high. This has to come before any TextOut: the text is drawn with
    // a transparent background, so new words would otherwise lie over the old ones.
    dc.BitBlt(PLACING_LEFT, TOP, RIGHT - PLACING_LEFT, 20, *m_backBuffer, PLACING_LEFT, TOP);
    dc.BitBlt(HINT_LEFT, TOP, HINT_WIDTH, 20, *m_backBuffer, HINT_LEFT, TOP);
    dc.SetBkMode(platform::BkMode::Transparent);
    if (m_controller.ShowsTurnText()) {
        const QString turn = StatusText();
        // The left edge depends on the text, so it is worked out anew for each turn text.
        dc.TextOut(bottomstrip::TurnTextLeft(turn), TOP, turn);
    }
    if (m_controller.IsWaitingForOpponent()) {
        // The waiting text and the placing text start at the same point, so only one of them may
        // have words at a time.
        dc.TextOut(PLACING_LEFT, TOP, WaitingText());
    }
    DrawPlacingText(dc);
    DrawLevelText(dc);
    // Refreshed together with the drawn strip, so that what a screen reader is told does not lag
    // behind what is on screen.
    UpdateAccessibleTexts();
    UpdateTalk();
}

// The next ship in the status strip, how to turn it under the own board.
void CKelvoraDlg::DrawPlacingText(platform::Surface& dc) {
    // Relies on the caller having restored the background and set the transparent mode on dc, as
    // UpdateStatus does; it sets neither itself.
    dc.TextOut(PLACING_LEFT, TOP, PlacingText());
    if (m_controller.ShowsTurnHint()) {
        dc.TextOut(HINT_LEFT, TOP, TurnHint());
    }
}
