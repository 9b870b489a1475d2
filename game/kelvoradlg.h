// CKelvoraDlg is the main window and the game controller. As a window it is
// the skinned, caption-less 483 x 335 client area that holds the two boards
// and their label strips, the picture buttons, the counters, the status strip
// and the side panel, painted from an off-screen back buffer and dragged by
// its background. As the controller it holds the game mode and the turn flag,
// starts games from the menu commands and handles what boards, buttons,
// dialogs and the network layer report to it, each through its own call. As a
// desktop window it takes the keys of the whole game (F1, F2, F3, Ctrl+N,
// Ctrl+L, Ctrl+Q, Alt+F4, F10, Ctrl+M, A, S and the zoom keys) and leads Tab
// over the menu buttons, the boards, the caption keys and the side panel's list.
#pragma once

#include "board/boardevents.h"
#include "board/computerlevel.h"
#include "board/field.h"
#include "board/labelstrip.h"
#include "board/normalcomputer.h"
#include "game/aboutdlg.h"
#include "game/gamemodes.h"
#include "game/rulesdlg.h"
#include "game/soundcues.h"
#include "net/network.h"
#include "net/networkdlg.h"
#include "net/networkowner.h"
#include "platform/accessible.h"
#include "platform/lockedfile.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "widgets/butwnd.h"
#include "widgets/champions.h"
#include "widgets/movesbox.h"
#include "widgets/panellist.h"
#include "widgets/savedialog.h"

#include <QImage>
#include <QMenu>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CKelvoraDlg : public platform::Window,
                    public IBoardEvents,
                    public INetworkOwner,
                    public INetworkDialogOwner {
public:
    // network says where copies meet; the game's own ports by default.
    explicit CKelvoraDlg(const NetworkConfig& network = {});
    ~CKelvoraDlg() override;

    // The start-up sequence: children, back buffer, dialogs, network, data file.
    bool OnInitDialog();
    // The two halves of it. The window with what its first frame shows
    // (children, back buffer, data file) comes up first; the program builds
    // the hidden dialogs and starts the network once that frame is on the
    // screen, before any input can reach them.
    void OpenWindow();
    void CreateDialogsAndNetwork();

    // What the boards report.
    void OnMove(const MoveRecord& move) override;
    void OnShotFired(CellPos cell) override;
    void OnShotAnswered(NetAnswer answer) override;
    void OnKillsChanged() override;
    void OnComputerTurn() override;
    void OnWon() override;
    void OnLost() override;
    void OnFleetLost() override;
    void OnYourTurn() override;
    void OnTurnPassed() override;
    void OnFleetChanged() override;

    // What the network dialog reports.
    void OnNewNetworkGame() override;
    void OnStatusChanged() override;
    void OnServersRefreshed() override;

    void OnMenuCommand(MenuCommand command);
    // Draws the status text straight onto the window.
    void UpdateStatus();
    // The turn text of the status strip: "Your turn", "Computer's turn",
    // "Opponent's turn" (in Russian "Ваш ход", "Ход компа", "Ход cоперника") or empty.
    QString StatusText() const;
    // While the fleet is placed by hand: the next ship and how many remain,
    // or that the fleet is complete; empty otherwise.
    QString PlacingText() const;
    // Everything the status strip says now, for a screen reader.
    QString StatusStripText() const;
    // Serving and not yet joined: the strip reads WaitingText().
    bool IsWaitingForOpponent() const;
    // "Waiting for a player" (in Russian "Ожидание соерника").
    static QString WaitingText();
    HitArea HitTest(int x, int y) const;
    // Places window centred over the main window.
    void CenterOver(QWidget& window) const;
    // Adds a row for name (Windows-1251 bytes) with the rating of the game
    // that was won last, and saves the table at once; when the table cannot
    // be kept, says so in a message box and adds nothing.
    void InsertChampion(std::string_view name);

    // Controller state.
    GameMode m_gameMode = GAME_OVER;
    bool m_myTurn = true;
    bool m_computerFirst = false;
    // The computer of the game against it that was started last, and its level.
    std::unique_ptr<IComputerPlayer> m_computer = std::make_unique<CNormalComputer>();
    ComputerLevel m_gameLevel = ComputerLevel::Normal;

    // The level of the computer: chosen for the next game against it,
    // remembered in the user's configuration ("computer/level").
    ComputerLevel Level() const { return m_level; }
    void ChooseLevel(ComputerLevel level);
    // The menu of levels beside the "один игрок" button, by mouse or keys.
    void OpenLevelMenu();
    QMenu* LevelMenu() const { return m_levelMenu.get(); }
    // The level's Russian name, as the menu and the status strip show it.
    static QString LevelName(ComputerLevel level);
    // "уровень: трудный" during a game against the computer, else empty.
    QString LevelStripText() const;

    // Children.
    std::unique_ptr<CField> m_ownBoard;
    std::unique_ptr<CField> m_enemyBoard;
    std::unique_ptr<CLabelStrip> m_ownColumnLabels;
    std::unique_ptr<CLabelStrip> m_enemyColumnLabels;
    std::unique_ptr<CLabelStrip> m_ownRowLabels;
    std::unique_ptr<CLabelStrip> m_enemyRowLabels;

    // The menu's picture buttons, kinds 1 to 4.
    std::array<std::unique_ptr<CButWnd>, 4> m_buttons;

    // The side panel: open or closed, the list it shows, and the lists.
    bool m_panelOpen = false;
    PanelContent m_panelContent = PANEL_MOVES;
    std::unique_ptr<CMovesBox> m_movesBox;
    std::unique_ptr<CPanelList> m_champions;

    std::unique_ptr<CAboutDlg> m_aboutDlg;
    std::unique_ptr<CRulesDlg> m_rulesDlg;
    std::unique_ptr<CSaveDialog> m_saveDlg;

    // Stand-ins for a screen reader over what the window only draws: the two
    // counters, the status strip, and the close, minimise, panel and panel
    // switch keys and the sound key.
    std::unique_ptr<platform::AccessibleSpot> m_ownKillsSpot;
    std::unique_ptr<platform::AccessibleSpot> m_enemyKillsSpot;
    std::unique_ptr<platform::AccessibleSpot> m_statusSpot;
    std::array<std::unique_ptr<platform::AccessibleSpot>, 5> m_captionSpots;

    // The champions table and the file it is kept in.
    ChampionRows m_championRows;
    // With no path the table is not kept.
    std::string m_dataFilePath = CHAMPIONS_FILE_NAME;
    platform::LockedFile m_dataFile{CHAMPIONS_FILE_READ_BYTES};
    bool m_tableChanged = false; // rows this run added that the file does not hold yet
    int m_wonRating = 0;         // the rating of the game won last

    CNetwork m_network;
    std::unique_ptr<CNetworkDlg> m_networkDlg;

    // The sounds of the game, and whether they are on.
    CSoundCues m_sounds;
    // Turns sound on or off: the S key and the caption key.
    void ToggleSound();

    // What the network layer needs of the main window.
    CBoard& OwnBoard() override;
    CBoard& EnemyBoard() override;
    void OnServerCreated() override;
    void OnConnected(NetRole role) override;
    void OnConnectionLost() override;
    bool IsPeersTurn() const override;
    bool HasWholeFleet() const override;
    void OnVerdict(Verdict verdict) override;
    void FillServerList() override;
    void HideNetworkDialog() override;
    void ShowHostAddress(const std::string& dotted) override;

protected:
    void OnPaint(platform::Surface& dc, const QRect& paintRect) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    void OnLButtonUp(QPoint point) override;
    void OnDestroy() override;
    // The back buffer is built anew at the new ratio with what the side
    // panel has drawn into it so far, and the boards take their background
    // from it again.
    void OnScaleChanged() override;
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateBoards();
    void CreateButtons();
    void CreatePanelLists();
    void BuildBackBuffer();
    void DrawCaptionButtons();
    void SetTabOrder();
    QString CaptionToolTip(HitArea hit) const;
    void CreateAccessibleSpots();
    void LayoutCaptionSpots();
    void UpdateAccessibleTexts();

    // The side panel.
    void TogglePanel();
    void ApplyPanelState();
    void LayoutMenuButtons(bool open);
    void DrawPanelSwitch(bool show);
    void DrawPanelHeading(PanelContent content);
    void SwitchPanelList();
    static QString PanelHeading(PanelContent content);

    // Menu commands and game ends.
    bool CloseConnectionFirst(int kind);
    void StartPlacing();
    void StartSingleGame();
    void OpenNetworkGame();
    void ShowAbout();
    void ShowRules();
    void OnGameWon();
    void OnGameLost();
    void ShowFinalPosition();
    void ShowNewGame();
    void RepaintCounters();
    void UnlightButton(int kind);
    void DrawPlacingText(platform::Surface& dc);

    // The level of the computer: its menu, its words in the status strip
    // and on the button, and the player's fleets that hard learns from.
    void CreateLevelMenu();
    void ShowLevel();
    void DrawLevelText(platform::Surface& dc);
    void StartComputer();
    void RememberPlayersFleet();
    // A ship remains to be placed by hand: the strip says how to turn it.
    bool ShowsTurnHint() const;
    void RepaintRect(int left, int top, int right, int bottom);

    // The data file.
    void OpenDataFile();
    void LoadChampions();
    // False when the table changed in this run and could not be written.
    bool SaveChampions();
    // The folder of the data file, for the player.
    QString DataFolder() const;
    void ShowChampions();

    void SnapAndMove(QPoint delta);

    std::unique_ptr<platform::Surface> m_backBuffer;
    QImage m_captionClose;
    QImage m_captionMinimize;
    QImage m_captionPanelOpen;
    QImage m_captionPanelClose;
    QImage m_captionSoundOn;
    QImage m_captionSoundOff;
    bool m_dragging = false;
    QPoint m_dragAnchor;
    // What the side panel has left in the back buffer: the switch strip's
    // band once the panel has been opened, the heading band once the list
    // has been switched.
    bool m_panelShownOnce = false;
    bool m_headingSwitched = false;
    ComputerLevel m_level = ComputerLevel::Normal;
    std::unique_ptr<QMenu> m_levelMenu;
    // The level's words in the status strip, for a screen reader.
    std::unique_ptr<platform::AccessibleSpot> m_levelSpot;
};
