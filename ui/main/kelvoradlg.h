// CKelvoraDlg is the main window: the skinned, caption-less 483 x 335 client
// area that holds the two boards and their label strips, the picture buttons,
// the counters, the status strip and the side panel, painted from an
// off-screen back buffer and dragged by its background. The game's flow is
// its CGameController: the boards and the network layer report to it, the
// window routes the menu commands and the network dialog's news to it and
// shows what it says (IGameView), in the player's language. As a desktop
// window it takes the keys of the whole game (F1, F2, F3, F4, Ctrl+N, Ctrl+L,
// Ctrl+Q, Ctrl+T, Alt+F4, F10, Ctrl+M, A, S and the zoom keys) and leads Tab over the
// menu buttons, the boards, the caption keys and the side panel's list. Its
// data is its own; tests and tools reach the parts through its queries.
#pragma once

#include "aboutdlg.h"
#include "accessible.h"
#include "bestsbox.h"
#include "butwnd.h"
#include "champions.h"
#include "championslist.h"
#include "computerlevel.h"
#include "field.h"
#include "gamecontroller.h"
#include "gamemodes.h"
#include "gamerecorder.h"
#include "gameview.h"
#include "labelstrip.h"
#include "lockedfile.h"
#include "movesbox.h"
#include "network.h"
#include "networkdlg.h"
#include "panellist.h"
#include "prefetch.h"
#include "rulesdlg.h"
#include "savedialog.h"
#include "soundcues.h"
#include "statspage.h"
#include "surface.h"
#include "talkpanel.h"
#include "window.h"

#include <QImage>
#include <QMenu>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <string_view>

class CKelvoraDlg : public platform::Window, private IGameView, private INetworkDialogOwner {
public:
    // network says where copies meet, the game's own ports by default;
    // dataFilePath is the champions table's file, which an empty path does
    // not keep (nor the player's past fleets beside it).
    explicit CKelvoraDlg(const NetworkConfig& network = {},
                         std::string dataFilePath = CHAMPIONS_FILE_NAME);
    ~CKelvoraDlg() override;

    // The start-up sequence: children, back buffer, dialogs, network, data file.
    bool OnInitDialog();
    // The two halves of it. The window with what its first frame shows
    // (children, back buffer, data file) comes up first; the program builds
    // the hidden dialogs and starts the network once that frame is on the
    // screen, before any input can reach them.
    void OpenWindow();
    void CreateDialogsAndNetwork();

    // The parts, for tests and tools.
    CGameController& Controller() { return m_controller; }
    const CGameController& Controller() const { return m_controller; }
    CField& OwnField() { return *m_ownBoard; }
    const CField& OwnField() const { return *m_ownBoard; }
    CField& EnemyField() { return *m_enemyBoard; }
    const CField& EnemyField() const { return *m_enemyBoard; }
    CNetwork& Network() { return m_network; }
    CNetworkDlg& NetworkDialog() { return *m_networkDlg; }
    const CNetworkDlg& NetworkDialog() const { return *m_networkDlg; }
    CAboutDlg& AboutDialog() { return *m_aboutDlg; }
    CRulesDlg& RulesDialog() { return *m_rulesDlg; }
    // The name dialog of a rated win.
    CSaveDialog& SaveDialog() { return *m_saveDlg; }
    // The picture button of a menu command.
    CButWnd& MenuButton(MenuCommand command);
    CMovesBox& MovesBox() { return *m_movesBox; }
    const CMovesBox& MovesBox() const { return *m_movesBox; }
    CChampionsList& ChampionsList() { return *m_champions; }
    const CChampionsList& ChampionsList() const { return *m_champions; }
    // The personal bests under the champions table, made when the table
    // first shows; none before.
    const CBestsBox* BestsBox() const { return m_bests.get(); }
    CTalkPanel& TalkPanel() { return *m_talk; }
    // The caption key (or the panel switch) that a press at hit finds; the
    // close key for the background.
    platform::AccessibleSpot& CaptionKey(HitArea hit);
    CSoundCues& Sounds() { return m_sounds; }
    bool IsPanelOpen() const { return m_panelOpen; }
    PanelContent PanelShows() const { return m_panelContent; }

    // The record of every finished game, beside the champions table, and
    // the page of what it tells (F4 and the About dialog), made when first
    // opened; none before.
    CGameRecorder& Recorder() { return m_recorder; }
    void OpenStatistics();
    CStatsPage* StatsPage() { return m_statsPage.get(); }

    // The champions table as it stands, and whether this copy holds its file.
    const ChampionRows& Champions() const { return m_championRows; }
    bool HoldsDataFile() const { return m_dataFile.IsOpen(); }
    const std::string& DataFilePath() const { return m_dataFilePath; }

    // A menu button's command, as its click.
    void OnMenuCommand(MenuCommand command);
    // Draws the status text straight onto the window.
    void UpdateStatus() override;
    // The turn text of the status strip: "Your turn", "Computer's turn",
    // "Opponent's turn" (in Russian "Ваш ход", "Ход компа", "Ход cоперника") or empty.
    QString StatusText() const;
    // While the fleet is placed by hand: the next ship and how many remain,
    // or that the fleet is complete; empty otherwise.
    QString PlacingText() const;
    // Everything the status strip says now, for a screen reader.
    QString StatusStripText() const;
    // "Waiting for a player" (in Russian "Ожидание соерника").
    static QString WaitingText();
    HitArea HitTest(int x, int y) const;
    // Places window centred over the main window.
    void CenterOver(QWidget& window) const;
    // Adds a row for name (Windows-1251 bytes) with the rating of the game
    // that was won last, and saves the table at once; when the table cannot
    // be kept, says so in a message box and adds nothing.
    void InsertChampion(std::string_view name);

    // The level of the computer: chosen for the next game against it,
    // remembered in the user's configuration ("computer/level").
    ComputerLevel Level() const { return m_controller.Level(); }
    void ChooseLevel(ComputerLevel level);
    // The menu of levels beside the "один игрок" button, by mouse or keys.
    void OpenLevelMenu();
    QMenu* LevelMenu() const { return m_levelMenu.get(); }
    // The level's Russian name, as the menu and the status strip show it.
    static QString LevelName(ComputerLevel level);
    // "уровень: трудный" during a game against the computer, else empty.
    QString LevelStripText() const;

    // Turns sound on or off: the S key and the caption key.
    void ToggleSound();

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
    void OnWindowManagerClose() override;

private:
    // What the game's flow shows (see windowview.cpp).
    void Repaint(ViewPart part) override;
    void PaintNow() override;
    void ShowMessage(GameMessage message, int rating) override;
    void ShowConnectFailure(net::DialFailure failure) override;
    static QString ConnectFailureText(net::DialFailure failure);
    bool Ask(GameQuestion question) override;
    void AppendMove(const MoveRecord& move) override;
    void ShowTalk(Speaker speaker, const std::string& text) override;
    void ShowTalkDropped() override;
    void ClearMoves() override;
    void CueNewGame() override;
    void CueShot(ShotOutcome outcome) override;
    void CueGameEnd(bool won) override;
    void ShowNewGame() override;
    void UnlightButton(MenuCommand command) override;
    void OpenAbout() override;
    void OpenNetworkDialog() override;
    void OpenSaveDialog() override;
    void FillServerList() override;
    void HideNetworkDialog() override;
    void ShowDialing(bool dialing) override;
    void ShowHostAddress(const std::string& dotted) override;

    // The network dialog's commands, for the controller.
    void OnCreateServer(bool openRouterPorts) override;
    void OnConnectToServer(int row) override;
    void OnConnectToTyped(const net::TypedServer& server) override;
    void OnCancelDial() override;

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
    PanelContent NextList(PanelContent content) const;
    QWidget& PanelWidget(PanelContent content);
    void ShowPanelList(PanelContent content, bool visible);
    void OpenTalk();

    void ShowRules();
    void OpenCentred(platform::Dialog& dialog);
    void DrawPlacingText(platform::Surface& dc);

    // The level of the computer: its menu, its words in the status strip
    // and on the button.
    void CreateLevelMenu();
    void ShowLevel();
    void DrawLevelText(platform::Surface& dc);
    void RepaintRect(int left, int top, int right, int bottom);

    // The data file.
    void OpenDataFile();
    void LoadChampions();
    // False when the table changed in this run and could not be written.
    bool SaveChampions();
    // The folder of the data file, for the player.
    QString DataFolder() const;
    void ShowChampions();
    // The bests under the table, while they show, as the record tells them now.
    void RefreshBests();

    // The network peer beyond the game (peerview.cpp).
    QString PeerName() const;
    void ChoosePlayerName(const std::string& cp1251);
    void LoadPlayerName();
    QString RematchMessage(GameMessage message) const;
    QString RematchQuestion(GameQuestion question) const;
    void UpdateTalk();

public:
    // What the strip under the own board says of the peer in a network game.
    QString PeerStripText() const;

private:
    void SnapAndMove(QPoint delta);

    // A game was recorded (see windowrecord.cpp): a new best is congratulated,
    // a record that cannot be kept is said once a run.
    void OnGameRecorded(const RecordNews& news);

    // The first frame's pictures, decoded beside the building of the window;
    // first, so that it starts before the rest is made.
    platform::FirstFramePrefetch m_prefetch;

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
    PanelContent m_panelContent = PanelContent::Moves;
    std::unique_ptr<CMovesBox> m_movesBox;
    std::unique_ptr<CChampionsList> m_champions;
    std::unique_ptr<CBestsBox> m_bests;
    QRect m_bestsRect;
    std::unique_ptr<CTalkPanel> m_talk;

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
    const std::string m_dataFilePath;
    platform::LockedFile m_dataFile{CHAMPIONS_FILE_READ_BYTES};
    bool m_tableChanged = false; // rows this run added that the file does not hold yet

    // The record of games, which the controller tells of each game.
    CGameRecorder m_recorder;
    bool m_recordTroubleSaid = false;
    std::unique_ptr<CStatsPage> m_statsPage;

    // The game's flow; the boards and the network layer report to it.
    CGameController m_controller;
    CNetwork m_network;
    std::unique_ptr<CNetworkDlg> m_networkDlg;

    // The sounds of the game, and whether they are on.
    CSoundCues m_sounds;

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
    std::unique_ptr<QMenu> m_levelMenu;
    // The level's words in the status strip, for a screen reader.
    std::unique_ptr<platform::AccessibleSpot> m_levelSpot;
};
