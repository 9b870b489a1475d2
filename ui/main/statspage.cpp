/*
 * Shows the record of past games as a table, a plot, two heat maps and two lines of text, and
 * exports or clears that record. The constructor creates the widgets and notes their natural
 * rectangles, but reads no record; Refresh loads both files, sets the texts and requests
 * repainting. The pictures' paint functions read m_record when they are drawn, so they follow
 * whatever Refresh loaded last. SetZoom derives the geometry from the noted rectangles, while the
 * pictures scale their painters and go on drawing in natural pixels.
 */
#include "statspage.h"

#include "fleethistoryfile.h"
#include "resources.h"
#include "statspictures.h"
#include "statstexts.h"
#include "storedfile.h"
#include "zoom.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

#include <array>

namespace {

constexpr const char* CONTEXT = "StatsPage";
constexpr int ID_TILE = 171;
constexpr int FONT_PIXELS = 10;
constexpr int TITLE_PIXELS = 16;
constexpr int ROW_PIXELS = 18;
// Left edges inside the figures picture, in natural pixels. The row painter indexes this by cell,
// so a row may have at most eight cells.
constexpr std::array<int, 8> COLUMN_LEFTS = {0, 85, 155, 230, 315, 450, 565, 645};
const QColor SHIP_HEAT(20, 60, 160);
const QColor SHOT_HEAT(200, 60, 20);

// The height holds the title and five rows, the headings among them: 16 + 5 * 18 = 106 of 112. A
// further row would be cut off at the widget's edge.
const QRect FIGURES(10, 8, 752, 112);
const QRect PLOT(10, 128, 250, 262);
const QRect SHIP_MAP(280, 128, 231, 247);
const QRect SHOT_MAP(531, 128, 231, 247);
const QRect HIDING_LINE(280, 378, 231, 60);
const QRect SHOT_LINE(531, 378, 231, 60);

struct PageText {
    Q_DECLARE_TR_FUNCTIONS(StatsPage)
};

// Only the keys come from the template; the page places every part itself,
// in its own pixels, at its zoom.
constexpr std::array<platform::ControlTemplate, 3> PAGE_CONTROLS = {{
    {CStatsPage::ID_EXPORT, platform::ControlKind::Button,
     QT_TRANSLATE_NOOP("StatsPage", "Export as CSV..."), 7, 275, 80, 14},
    {CStatsPage::ID_CLEAR, platform::ControlKind::Button,
     QT_TRANSLATE_NOOP("StatsPage", "Clear the record..."), 94, 275, 80, 14},
    {platform::IDOK, platform::ControlKind::DefaultButton, QT_TRANSLATE_NOOP("StatsPage", "OK"),
     428, 275, 80, 14},
}};
// Matched to PAGE_CONTROLS by index, so both tables must keep the same order and length.
const std::array<QRect, 3> BUTTON_RECTS = {QRect(10, 446, 130, 24), QRect(150, 446, 130, 24),
                                           QRect(642, 446, 120, 24)};

constexpr platform::DialogTemplate PAGE_DIALOG = {
    0, QT_TRANSLATE_NOOP("StatsPage", "Statistics"), 515, 295, true, PAGE_CONTROLS, CONTEXT};

// The bold font is set between save and restore, so what the caller paints next is in the normal
// font again.
void PaintTitle(QPainter& painter, const QString& title) {
    QFont font = painter.font();
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 400, TITLE_PIXELS), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();
}

// Each trend sits at its opponent's index in LEVEL_OPPONENTS, the index by which the plot's legend
// picks colour and name. The array has room for three.
std::array<ShotsTrend, 3> Trends(const GameRecords& games) {
    std::array<ShotsTrend, 3> trends;
    for (std::size_t i = 0; i < LEVEL_OPPONENTS.size(); ++i) {
        trends[i] = ShotsToWinTrend(games, LEVEL_OPPONENTS[i]);
    }
    return trends;
}

// Decodes the path from the file system's encoding and completes a relative one from the current
// directory, so that the player sees where the file really is.
QString PathText(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath();
}

} // namespace

// The Tab key can reach a picture, which lets a keyboard or screen reader user come to its
// accessible description; a click does not focus it.
CStatsPicture::CStatsPicture(QWidget* parent, Paint paint)
    : QWidget(parent), m_paint(std::move(paint)) {
    setFocusPolicy(Qt::TabFocus);
}

void CStatsPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // After this, paint functions work in natural pixels at any zoom. They must leave the
    // transformation as they found it, since the focus frame below relies on it.
    painter.scale(m_zoom, m_zoom);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(FONT_PIXELS);
    painter.setFont(font);
    m_paint(painter);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The widget's size is divided back to natural pixels, and the half pixels keep the line
        // inside: 500 wide at zoom 2 gives 250, so the frame runs from 0.5 to 249.5.
        painter.drawRect(QRectF(0.5, 0.5, width() / m_zoom - 1, height() / m_zoom - 1));
    }
}

CStatsPage::CStatsPage(QWidget* owner, std::string recordPath, std::string fleetsPath)
    : platform::Dialog(PAGE_DIALOG, owner), m_recordPath(std::move(recordPath)),
      m_fleetsPath(std::move(fleetsPath)) {
    m_figures = new CStatsPicture(this, [this](QPainter& painter) {
        PaintFigures(painter, m_record, PathText(m_recordPath));
    });
    m_plot = new CStatsPicture(this, [this](QPainter& painter) {
        PaintTitle(painter, stats::PlotTitle());
        // Leaves the title above and the legend below: the plot starts at 18 and is 262 - 32 - 4 =
        // 226 high, so it ends at 244, two pixels above the legend's text at 246.
        PaintShotsPlot(
            painter, QRect(0, TITLE_PIXELS + 2, PLOT.width(), PLOT.height() - 2 * TITLE_PIXELS - 4),
            Trends(m_record.games));
        // The legend splits the width of 250 into thirds, starting at 0, 83 and 166; each has a
        // colour bar 12 wide and the name 16 from its left.
        for (std::size_t i = 0; i < LEVEL_OPPONENTS.size(); ++i) {
            const int left = static_cast<int>(i) * PLOT.width() / 3;
            painter.fillRect(QRect(left, PLOT.height() - 10, 12, 4),
                             LevelColour(static_cast<int>(i)));
            painter.drawText(
                QRect(left + 16, PLOT.height() - TITLE_PIXELS, PLOT.width() / 3 - 16, TITLE_PIXELS),
                Qt::AlignLeft | Qt::AlignVCenter, stats::OpponentName(LEVEL_OPPONENTS[i]));
        }
    });
    // Decoded once and captured by value in both maps' paint functions, so repainting decodes
    // nothing. If decoding fails they get a null image.
    const QImage tile = platform::DecodeImageResourceNow(ID_TILE).value_or(QImage());
    m_shipMap = new CStatsPicture(this, [this, tile](QPainter& painter) {
        PaintTitle(painter, stats::ShipMapTitle());
        PaintHeatMap(painter, QPoint(0, TITLE_PIXELS), ShipHeat(m_record.games), SHIP_HEAT, tile);
    });
    m_shotMap = new CStatsPicture(this, [this, tile](QPainter& painter) {
        PaintTitle(painter, stats::ShotMapTitle());
        PaintHeatMap(painter, QPoint(0, TITLE_PIXELS), FirstShotHeat(m_record.games), SHOT_HEAT,
                     tile);
    });
    m_hidingLine = new QLabel(this);
    m_shotLine = new QLabel(this);
    for (QLabel* line : {m_hidingLine, m_shotLine}) {
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Keeps Qt from guessing that a text is rich text and reading parts of it as markup.
        line->setTextFormat(Qt::PlainText);
    }
    Place(*m_figures, FIGURES);
    Place(*m_plot, PLOT);
    Place(*m_shipMap, SHIP_MAP);
    Place(*m_shotMap, SHOT_MAP);
    Place(*m_hidingLine, HIDING_LINE);
    Place(*m_shotLine, SHOT_LINE);
    for (std::size_t i = 0; i < PAGE_CONTROLS.size(); ++i) {
        Place(*Control(PAGE_CONTROLS[i].id), BUTTON_RECTS[i]);
    }
    // The calls chain the pictures in reading order and then lead to the export key; each one
    // places its second widget after its first, so their order matters.
    setTabOrder(m_figures, m_plot);
    setTabOrder(m_plot, m_shipMap);
    setTabOrder(m_shipMap, m_shotMap);
    setTabOrder(m_shotMap, Control(ID_EXPORT));
    SetCommand(ID_EXPORT, [this] { ExportAfterChoosing(); });
    SetCommand(ID_CLEAR, [this] { ClearAfterAsking(); });
    // Has to follow the Place calls, since it gives geometry only to widgets already in m_layout.
    SetZoom(1.0);
}

// Keeps a plain pointer without owning the widget, which must live as long as the page is zoomed.
// The rectangle is in natural pixels.
void CStatsPage::Place(QWidget& widget, const QRect& layout) {
    m_layout.emplace_back(&widget, layout);
}

// Works from the stored rectangles, not the present geometry, so repeated changes add up no
// rounding errors. The zoom must be positive, as painting divides by it; the font size is cut to
// whole pixels, so 1.25 gives 12.
void CStatsPage::SetZoom(double zoom) {
    m_zoom = zoom;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(FONT_PIXELS * zoom));
    setFont(font);
    setFixedSize(platform::ZoomedSize(QSize(WIDTH, HEIGHT), zoom));
    for (const auto& [widget, layout] : m_layout) {
        widget->setGeometry(platform::ZoomedRect(layout, zoom));
    }
    for (CStatsPicture* picture : {m_figures, m_plot, m_shipMap, m_shotMap}) {
        picture->SetZoom(zoom);
        picture->update();
    }
}

// Call it whenever the files may have changed. The record is loaded first because the keys, texts
// and maps below all come from it; a fleet history that cannot be loaded counts as an empty one.
void CStatsPage::Refresh() {
    m_record = LoadGameRecord(m_recordPath);
    m_hiding = ReadHidingHabits(LoadFleetHistory(m_fleetsPath).value_or(FleetHistory{}));
    const bool kept = m_record.state == RecordState::Kept;
    Button(ID_EXPORT)->setEnabled(kept && !m_record.games.empty());
    Button(ID_CLEAR)->setEnabled(kept && !m_record.games.empty());
    const HeatMap ships = ShipHeat(m_record.games);
    const HeatMap shots = FirstShotHeat(m_record.games);
    const QString state = stats::RecordStateText(m_record.state, PathText(m_recordPath));
    m_figures->setAccessibleName(PageText::tr("Your games"));
    // Follows the same rule as PaintFigures: a state that has a text replaces the figures, so the
    // description agrees with the picture.
    m_figures->setAccessibleDescription(state.isEmpty() ? stats::FiguresText(m_record.games)
                                                        : state);
    m_plot->setAccessibleName(stats::PlotTitle());
    m_plot->setAccessibleDescription(stats::PlotText(Trends(m_record.games)));
    m_shipMap->setAccessibleName(stats::ShipMapTitle());
    m_shipMap->setAccessibleDescription(stats::ShipMapText(ships) + QLatin1Char(' ') +
                                        stats::HidingText(m_hiding));
    m_shotMap->setAccessibleName(stats::ShotMapTitle());
    m_shotMap->setAccessibleDescription(stats::ShotMapText(shots));
    m_hidingLine->setText(stats::HidingText(m_hiding));
    m_shotLine->setText(stats::ShotMapText(shots));
    for (CStatsPicture* picture : {m_figures, m_plot, m_shipMap, m_shotMap}) {
        picture->update();
    }
}

// A record state that has something to say is shown in place of the table, wrapped over up to
// three rows' height.
void CStatsPage::PaintFigures(QPainter& painter, const LoadedRecord& record, const QString& path) {
    PaintTitle(painter, PageText::tr("Your games"));
    const QString state = stats::RecordStateText(record.state, path);
    if (!state.isEmpty()) {
        painter.drawText(QRect(0, TITLE_PIXELS + 4, FIGURES.width(), 3 * ROW_PIXELS),
                         Qt::AlignLeft | Qt::TextWordWrap, state);
        return;
    }
    // A cell ends four pixels before the next column, the last one before the picture's edge: the
    // first is 85 - 0 - 4 = 81 wide, an eighth 752 - 645 - 4 = 103. Row 0 starts at 16, row 1 at
    // 34.
    const auto row = [&painter](int index, const QStringList& cells, bool bold) {
        QFont font = painter.font();
        font.setBold(bold);
        painter.save();
        painter.setFont(font);
        for (int column = 0; column < cells.size(); ++column) {
            const int left = COLUMN_LEFTS[static_cast<std::size_t>(column)];
            const int right = column + 1 < cells.size()
                                  ? COLUMN_LEFTS[static_cast<std::size_t>(column) + 1]
                                  : FIGURES.width();
            painter.drawText(
                QRect(left, TITLE_PIXELS + index * ROW_PIXELS, right - left - 4, ROW_PIXELS),
                Qt::AlignLeft | Qt::AlignVCenter, cells[column]);
        }
        painter.restore();
    };
    // Painted before the headings, which it would otherwise cover.
    painter.fillRect(QRect(0, TITLE_PIXELS, FIGURES.width(), ROW_PIXELS), QColor(67, 197, 224));
    row(0, stats::FigureHeadings(), true);
    for (std::size_t i = 0; i < ALL_OPPONENTS.size(); ++i) {
        const Opponent opponent = ALL_OPPONENTS[i];
        row(static_cast<int>(i) + 1,
            stats::FigureRow(opponent, StatsAgainst(record.games, opponent)), false);
    }
}

// Writes the games as last loaded by Refresh, without reading the record file again. The path is
// in the file system's encoding, and false means the file was not written.
bool CStatsPage::ExportTo(const std::string& path) const {
    return platform::ReplaceStoredFile(path, ExportCsv(m_record.games));
}

void CStatsPage::ExportAfterChoosing() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, PageText::tr("Export the record of games"), QStringLiteral("kelvora-games.csv"),
        PageText::tr("CSV files (*.csv)"));
    // An empty name means the player cancelled, which is no error and gets no message.
    if (chosen.isEmpty()) {
        return;
    }
    if (!ExportTo(QFile::encodeName(chosen).toStdString())) {
        platform::MessageBox(PageText::tr("The record could not be written to '%1'.").arg(chosen));
    }
}

void CStatsPage::ClearAfterAsking() {
    const QString question =
        PageText::tr("Clear the record of all %1 games? The champions table stays as it is.")
            .arg(m_record.games.size());
    if (platform::MessageBox(question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    const RecordState state = ClearGameRecord(m_recordPath).state;
    if (state != RecordState::Kept) {
        platform::MessageBox(stats::RecordStateText(state, PathText(m_recordPath)));
    }
    // Reads the file again whether or not clearing worked, so the page and its keys show what is
    // really stored.
    Refresh();
    if (m_cleared) {
        m_cleared();
    }
}
