#include "kelvoradlg.h"

#include "bottomstrip.h"
#include "cp1251.h"
#include "fleethistoryfile.h"
#include "messagebox.h"
#include "picture.h"
#include "resources.h"
#include "snapping.h"
#include "windowicon.h"
#include "zoom.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>

#include <utility>

namespace {

constexpr int CLIENT_WIDTH = 483;
constexpr int CLIENT_HEIGHT = 335;

constexpr int ID_IMAGE_TILE = 171;
constexpr int ID_IMAGE_TITLE = 178;
constexpr int ID_BITMAP_PANEL_OPEN = 192;
constexpr int ID_BITMAP_CLOSE = 193;
constexpr int ID_BITMAP_MINIMIZE = 194;
constexpr int ID_BITMAP_PANEL_CLOSE = 195;
constexpr int ID_BITMAP_SOUND_ON = 198;
constexpr int ID_BITMAP_SOUND_OFF = 199;

constexpr int TILE_PIXELS = 50; // the background tile is square

struct WindowText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};

QString SunkLabel() {
    //: Before the count of a fleet's sunk ships under each board
    return WindowText::tr("Sunk:");
}

// Why a won game's row cannot be kept, told instead of showing a row that
// would be gone at the next start.
QString TableNotKept(bool heldElsewhere) {
    return heldElsewhere ? WindowText::tr("The champions table is held by another running copy "
                                          "of the game. The result is not saved.")
                         : WindowText::tr("The champions table's file cannot be opened. "
                                          "The result is not saved.");
}
// A table that may only be read.
QString TableReadOnly(const QString& folder) {
    return WindowText::tr("The champions table's file in the folder '%1' may only be read. "
                          "The result is not saved.")
        .arg(folder);
}
// The row stays in the panel; leaving the game tries the file once more.
QString TableNotWritten(const QString& folder) {
    return WindowText::tr("The champions table could not be written into the folder '%1'. "
                          "The result shows until the game ends, which tries once more.")
        .arg(folder);
}

// The pictures of the first frame in the order it draws them: the tile,
// the title and the plain faces of the buttons.
std::vector<int> FirstFramePictures() {
    std::vector<int> pictures = {ID_IMAGE_TILE, ID_IMAGE_TITLE};
    const std::vector<int> faces = CButWnd::PlainPictures();
    pictures.insert(pictures.end(), faces.begin(), faces.end());
    return pictures;
}

} // namespace

CKelvoraDlg::CKelvoraDlg(const NetworkConfig& network, std::string dataFilePath)
    : platform::Window(nullptr, QRect(0, 0, CLIENT_WIDTH, CLIENT_HEIGHT), false),
      m_prefetch(FirstFramePictures(), ArtScale()), m_dataFilePath(std::move(dataFilePath)),
      m_recorder(GameRecordPath(m_dataFilePath)),
      m_controller(*this, FleetHistoryPath(m_dataFilePath)), m_network(m_controller, network) {
    m_controller.Observe(m_recorder);
    m_recorder.OnRecorded([this](const RecordNews& news) { OnGameRecorded(news); });
}

CKelvoraDlg::~CKelvoraDlg() = default;

bool CKelvoraDlg::OnInitDialog() {
    OpenWindow();
    CreateDialogsAndNetwork();
    return true;
}

void CKelvoraDlg::OpenWindow() {
    SetIconAfterFirstFrame(*this);
    CreateBoards();
    m_controller.Start();
    m_dragging = false;
    BuildBackBuffer();
    SetWindowText(WindowText::tr("Kelvora — sea battle, by the Kelvora team"));
    platform::SetBoxOwner(this);
    CreateButtons();
    CreateLevelMenu();
    CreatePanelLists();
    OpenDataFile();
    CreateAccessibleSpots();
    SetTabOrder();
    SetZoom(platform::RememberedZoom());
    CenterOnPointerScreen();
    ShowWindow(true);
    setFocus();
}

void CKelvoraDlg::CreateDialogsAndNetwork() {
    m_aboutDlg = std::make_unique<CAboutDlg>(
        this, [this] { ShowRules(); }, [this] { OpenStatistics(); });
    m_rulesDlg = std::make_unique<CRulesDlg>(this);
    m_networkDlg = std::make_unique<CNetworkDlg>(m_network, this);
    m_networkDlg->SetOwner(this);
    m_saveDlg = std::make_unique<CSaveDialog>(this);
    m_saveDlg->OnName([this](const std::string& name) { InsertChampion(name); });
    LoadPlayerName();
    m_network.StartNetwork();
}

void CKelvoraDlg::CreateBoards() {
    m_ownBoard = std::make_unique<CField>(this, QRect(30, 100, 200, 200), BoardMode::OwnBoard);
    m_enemyBoard = std::make_unique<CField>(this, QRect(260, 100, 200, 200), BoardMode::EnemyBoard);
    m_ownColumnLabels =
        std::make_unique<CLabelStrip>(this, QRect(30, 80, 200, 15), BoardMode::ColumnLabels);
    m_enemyColumnLabels =
        std::make_unique<CLabelStrip>(this, QRect(260, 80, 200, 15), BoardMode::ColumnLabels);
    m_ownRowLabels =
        std::make_unique<CLabelStrip>(this, QRect(10, 100, 15, 200), BoardMode::RowLabels);
    m_enemyRowLabels =
        std::make_unique<CLabelStrip>(this, QRect(240, 100, 15, 200), BoardMode::RowLabels);
    m_controller.Attach(m_ownBoard->Board(), m_enemyBoard->Board(), m_network);
}

void CKelvoraDlg::CreateButtons() {
    static constexpr QRect rects[4] = {QRect(0, 0, 103, 88), QRect(105, 20, 112, 65),
                                       QRect(220, 18, 142, 68), QRect(365, 20, 118, 58)};
    for (int kind = 1; kind <= 4; ++kind) {
        auto& button = m_buttons[static_cast<std::size_t>(kind - 1)];
        button = std::make_unique<CButWnd>(this, rects[kind - 1]);
        button->Init(kind, [this](MenuCommand command) { OnMenuCommand(command); });
    }
}

// The lists and the talk lie in the strip that the side panel uncovers.
void CKelvoraDlg::CreatePanelLists() {
    const QRect listRect(GetClientRect().width() - 10, 100, 150, 200);
    m_movesBox = std::make_unique<CMovesBox>(this, listRect);
    m_champions = std::make_unique<CChampionsList>(
        this, listRect.adjusted(0, 0, 0, -bestsbox::HEIGHT - bestsbox::GAP));
    m_bestsRect = QRect(listRect.left(), listRect.bottom() + 1 - bestsbox::HEIGHT, listRect.width(),
                        bestsbox::HEIGHT);
    m_talk = std::make_unique<CTalkPanel>(this, listRect);
    m_talk->OnSay([this](const QString& text) { m_controller.Say(text.toStdString()); });
    m_movesBox->setAccessibleName(PanelHeading(PanelContent::Moves));
    m_champions->setAccessibleName(PanelHeading(PanelContent::Champions));
}

// The back buffer holds the window's background and fixed drawings; it is
// 150 pixels wider than the window without its panel so that it also holds
// the side panel's. It is at the window's device pixel ratio.
void CKelvoraDlg::BuildBackBuffer() {
    const int w = GetClientRect().width() - (m_panelOpen ? PANEL_WIDTH : 0);
    const int h = GetClientRect().height();
    m_backBuffer = CreateCompatibleSurface(w + PANEL_WIDTH, h);
    platform::Surface& buffer = *m_backBuffer;

    CPicture picture;
    picture.LoadFromResource(ID_IMAGE_TILE);
    picture.Draw(buffer, QRect(0, 0, TILE_PIXELS, TILE_PIXELS));
    for (int i = 0; i <= w / TILE_PIXELS + 3; ++i) {
        for (int j = 0; j <= h / TILE_PIXELS; ++j) {
            buffer.BitBlt(TILE_PIXELS * i, TILE_PIXELS * j, TILE_PIXELS, TILE_PIXELS, buffer, 0, 0);
        }
    }
    buffer.SetBkMode(platform::BkMode::Transparent);
    buffer.TextOut(bottomstrip::OWN_SUNK_LABEL_LEFT, 306, SunkLabel());
    buffer.TextOut(bottomstrip::ENEMY_SUNK_LABEL_LEFT, 306, SunkLabel());

    // The boards take their background before the title is drawn.
    m_ownBoard->Attach(&m_controller, buffer);
    m_enemyBoard->Attach(&m_controller, buffer);

    picture.LoadFromResource(ID_IMAGE_TITLE);
    picture.Draw(buffer, QRect(170, 1, 130, 19));
    const int scale = ArtScale();
    m_captionClose = platform::LoadBitmapResource(ID_BITMAP_CLOSE, scale);
    m_captionMinimize = platform::LoadBitmapResource(ID_BITMAP_MINIMIZE, scale);
    m_captionPanelOpen = platform::LoadBitmapResource(ID_BITMAP_PANEL_OPEN, scale);
    m_captionPanelClose = platform::LoadBitmapResource(ID_BITMAP_PANEL_CLOSE, scale);
    m_captionSoundOn = platform::LoadBitmapResource(ID_BITMAP_SOUND_ON, scale);
    m_captionSoundOff = platform::LoadBitmapResource(ID_BITMAP_SOUND_OFF, scale);
    DrawCaptionButtons();
    buffer.TextOut(w + 20, 83, PanelHeading(PanelContent::Moves));
    buffer.SetTextAlign(platform::TextAlign::Center);
}

void CKelvoraDlg::DrawCaptionButtons() {
    const int w = GetClientRect().width();
    m_backBuffer->BitBlt(w - 21, 1, 20, 20, m_captionClose, 0, 0);
    m_backBuffer->BitBlt(w - 45, 1, 20, 20, m_captionMinimize, 0, 0);
    m_backBuffer->BitBlt(w - 69, 1, 20, 20, m_panelOpen ? m_captionPanelClose : m_captionPanelOpen,
                         0, 0);
    m_backBuffer->BitBlt(w - CAPTION_KEYS_LEFT, 1, 20, 20,
                         m_sounds.IsOn() ? m_captionSoundOn : m_captionSoundOff, 0, 0);
}

void CKelvoraDlg::OnScaleChanged() {
    BuildBackBuffer();
    if (m_headingSwitched) {
        DrawPanelHeading(m_panelContent);
    }
    if (m_panelShownOnce) {
        DrawPanelSwitch(m_panelOpen);
    }
    m_ownBoard->Invalidate();
    m_enemyBoard->Invalidate();
}

void CKelvoraDlg::OnPaint(platform::Surface& dc, const QRect&) {
    dc.BitBlt(0, 0, GetClientRect().width(), GetClientRect().height(), *m_backBuffer, 0, 0);
    dc.SetBkMode(platform::BkMode::Transparent);
    dc.TextOut(bottomstrip::SunkCountLeft(bottomstrip::OWN_SUNK_LABEL_LEFT,
                                          bottomstrip::OWN_SUNK_COUNT_LEFT, SunkLabel()),
               306, QString::number(m_ownBoard->Board().Kills()));
    dc.TextOut(bottomstrip::SunkCountLeft(bottomstrip::ENEMY_SUNK_LABEL_LEFT,
                                          bottomstrip::ENEMY_SUNK_COUNT_LEFT, SunkLabel()),
               306, QString::number(m_enemyBoard->Board().Kills()));
    dc.SetBkMode(platform::BkMode::Opaque);
    UpdateStatus();
}

HitArea CKelvoraDlg::HitTest(int x, int y) const {
    const int w = GetClientRect().width();
    const bool captionRow = y >= 0 && y <= 20;
    if (captionRow && x >= w - 20 && x <= w) {
        return HitArea::Close;
    }
    if (captionRow && x >= w - 45 && x <= w - 25) {
        return HitArea::Minimize;
    }
    if (captionRow && x >= w - 69 && x <= w - 49) {
        return HitArea::PanelButton;
    }
    if (captionRow && x >= w - CAPTION_KEYS_LEFT && x <= w - CAPTION_KEYS_LEFT + 20) {
        return HitArea::Sound;
    }
    if (w > 500 && x >= w - 160 && x <= w - 10 && y >= 307 && y <= 327) {
        return HitArea::PanelTab;
    }
    return HitArea::Background;
}

void CKelvoraDlg::OnLButtonDown(QPoint point) {
    switch (HitTest(point.x(), point.y())) {
    case HitArea::Close:
        if (Controller().MayEndGame()) {
            DestroyWindow();
        }
        break;
    case HitArea::Minimize:
        Minimize();
        break;
    case HitArea::PanelButton:
        TogglePanel();
        break;
    case HitArea::PanelTab:
        SwitchPanelList();
        break;
    case HitArea::Sound:
        ToggleSound();
        break;
    case HitArea::Background:
        // Where the compositor moves windows, it also snaps them.
        if (StartSystemMove()) {
            break;
        }
        m_dragging = true;
        SetCapture();
        m_dragAnchor = point;
        break;
    default:
        break;
    }
}

void CKelvoraDlg::OnLButtonUp(QPoint) {
    m_dragging = false;
    ReleaseCapture();
}

void CKelvoraDlg::OnMouseMove(QPoint point) {
    if (m_dragging) {
        SnapAndMove(point - m_dragAnchor);
    }
}

// Follows the mouse, snapping to the edges of the screen's available area:
// what a panel covers is no place for the counters and the status strip.
void CKelvoraDlg::SnapAndMove(QPoint delta) {
    const QPoint onScreen(qRound(delta.x() * Zoom()), qRound(delta.y() * Zoom()));
    MoveWindow(SnapToArea(GetWindowRect().translated(onScreen), screen()->availableGeometry()));
}

void CKelvoraDlg::CenterOver(QWidget& window) const {
    platform::CenterOver(window, *this);
}

void CKelvoraDlg::OnDestroy() {
    // A game left unfinished is kept; nothing is said while the game quits.
    m_recordTroubleSaid = true;
    m_recorder.AbandonOpenGame();
    SaveChampions();
    m_dataFile.Close();
    m_network.CloseConnection();
    m_network.StopNetwork();
}

void CKelvoraDlg::OpenDataFile() {
    if (!m_dataFilePath.empty()) {
        m_dataFile.Open(m_dataFilePath);
    }
    LoadChampions();
}

void CKelvoraDlg::LoadChampions() {
    if (m_dataFile.IsOpen()) {
        m_championRows = DecodeChampions(m_dataFile.ReadAll());
    }
    ShowChampions();
}

void CKelvoraDlg::ShowChampions() {
    m_champions->DeleteAllItems();
    for (const ChampionRow& row : m_championRows) {
        m_champions->AddLine(QString::fromStdString(platform::Cp1251ToUtf8(row.text)));
    }
}

// A row reaches the disk as soon as it is in the table, so a crash or a kill
// of the game loses nothing. A copy that could not take the file at start-up
// tries again first, as the copy that held it may have quit since; it then
// starts from the rows that copy left.
void CKelvoraDlg::InsertChampion(std::string_view name) {
    ChoosePlayerName(std::string(name));
    if (m_dataFilePath.empty()) {
        return; // the table is not kept, as the player was told at start-up
    }
    if (!m_dataFile.IsOpen()) {
        OpenDataFile();
    }
    if (!m_dataFile.IsOpen()) {
        platform::MessageBox(TableNotKept(m_dataFile.HeldElsewhere()));
        return;
    }
    if (m_dataFile.IsReadOnly()) {
        platform::MessageBox(TableReadOnly(DataFolder()));
        return;
    }
    const ChampionRows before = m_championRows;
    ::InsertChampion(m_championRows, name, m_controller.WonRating());
    m_tableChanged = m_tableChanged || m_championRows != before;
    ShowChampions();
    if (!SaveChampions()) {
        platform::MessageBox(TableNotWritten(DataFolder()));
    }
}

// Only a table that changed in this run is written, so a file this copy
// only looked at stays as it was. A write that failed leaves the file as it
// was and the table marked as changed.
bool CKelvoraDlg::SaveChampions() {
    if (m_tableChanged && m_dataFile.Replace(EncodeChampions(m_championRows))) {
        m_tableChanged = false;
    }
    return !m_tableChanged;
}

QString CKelvoraDlg::DataFolder() const {
    return QFileInfo(QFile::decodeName(m_dataFilePath.c_str())).absolutePath();
}
