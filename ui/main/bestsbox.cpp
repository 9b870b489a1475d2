/*
 * Picks the best won game at each computer level out of the record of games and shows it as a line
 * of three labels, with the same facts in words for a screen reader. BestsOf makes an array in the
 * order of LEVEL_OPPONENTS, and the constructor builds the lines in that order, so one index links
 * a level, its best and its labels. The constructor sets the level names once; Show refreshes only
 * the shots, the days and the spoken description.
 */
#include "bestsbox.h"

#include "panellist.h"
#include "statstexts.h"
#include "surface.h"
#include "window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QStringList>

namespace bestsbox {

namespace {

struct BestsText {
    Q_DECLARE_TR_FUNCTIONS(Bests)
};

const QString NONE = QStringLiteral("—");

} // namespace

Bests BestsOf(const GameRecords& games) {
    Bests bests;
    for (std::size_t i = 0; i < LEVEL_OPPONENTS.size(); ++i) {
        bests[i] = StatsAgainst(games, LEVEL_OPPONENTS[i]).best;
    }
    return bests;
}

QString Heading() {
    return BestsText::tr("Your bests (shots)");
}

// The language's short form of a date, with two digits of the year.
QString Day(std::int64_t endedAt) {
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Only a four-digit year is shortened, so dd.MM.yyyy becomes dd.MM.yy; a format that already
    // has two digits stays as it is.
    format.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    return locale.toString(QDateTime::fromSecsSinceEpoch(endedAt).date(), format);
}

QString Spoken(const Bests& bests) {
    QStringList lines;
    for (std::size_t i = 0; i < bests.size(); ++i) {
        const QString level = stats::OpponentName(LEVEL_OPPONENTS[i]);
        // An empty best gets a sentence of its own here, where the box shows only a dash.
        lines << (bests[i] ? BestsText::tr("%1: shots to win %2, on %3")
                                 .arg(level)
                                 .arg(bests[i]->shots)
                                 .arg(Day(bests[i]->endedAt))
                           : BestsText::tr("%1: not won yet").arg(level));
    }
    return lines.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QFont Font() {
    QFont font = platform::DefaultFont();
    font.setPixelSize(FONT_PIXELS);
    return font;
}

int TextWidth(const QString& text) {
    return QFontMetrics(Font()).horizontalAdvance(text);
}

} // namespace bestsbox

namespace {

QLabel* NewLabel(QWidget* box, const QRect& rect, Qt::Alignment alignment) {
    auto* label = new QLabel(box);
    // Keeps QLabel from guessing at rich text, so translated words show literally.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    platform::PlaceChild(*label, rect);
    platform::SetLayoutFont(*label, bestsbox::Font());
    return label;
}

} // namespace

CBestsBox::CBestsBox(QWidget* parent, const QRect& rect) : QFrame(parent) {
    using namespace bestsbox;
    platform::PlaceChild(*this, rect);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A child widget does not paint its palette's Window colour by itself; without this the panel
    // colour set below would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PANEL_COLOUR);
    setPalette(palette);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(Heading());
    const int dayWidth = RIGHT - DATE_LEFT;
    NewLabel(this, QRect(LEVEL_LEFT, 2, RIGHT - LEVEL_LEFT, LINE_PIXELS), Qt::AlignLeft)
        ->setText(Heading());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // The heading takes the first line, so level 0 starts at 2 + 12 = 14 and level 1 at 26.
        const int top = 2 + LINE_PIXELS * static_cast<int>(i + 1);
        // The name gets what the shots column leaves: 85 - 22 - 3 = 60 pixels.
        m_lines[i].level = NewLabel(
            this, QRect(LEVEL_LEFT, top, SHOTS_RIGHT - SHOTS_WIDTH - LEVEL_LEFT, LINE_PIXELS),
            Qt::AlignLeft);
        m_lines[i].level->setText(stats::OpponentName(LEVEL_OPPONENTS[i]));
        m_lines[i].shots = NewLabel(
            this, QRect(SHOTS_RIGHT - SHOTS_WIDTH, top, SHOTS_WIDTH, LINE_PIXELS), Qt::AlignRight);
        m_lines[i].day =
            NewLabel(this, QRect(DATE_LEFT, top, dayWidth, LINE_PIXELS), Qt::AlignLeft);
    }
    // Fills the labels and the description with the state of no wins, so the box is complete
    // before the first real bests arrive.
    Show({});
    // An explicit hide keeps the box hidden when its parent is shown.
    hide();
}

void CBestsBox::Show(const bestsbox::Bests& bests) {
    m_bests = bests;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::optional<BestGame>& best = bests[i];
        m_lines[i].shots->setText(best ? QString::number(best->shots) : bestsbox::NONE);
        m_lines[i].day->setText(best ? bestsbox::Day(best->endedAt) : QString());
    }
    setAccessibleDescription(bestsbox::Spoken(bests));
}
