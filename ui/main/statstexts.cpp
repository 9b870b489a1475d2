/*
 * Turns the figures of the record, the plot, the heat maps and the hiding readout into translated
 * text. Small helpers format one optional figure each and put a dash where there is none, so that
 * the table row and the spoken lines show the same values in the same form. The two map texts
 * share HottestCells, which names cells through CellName. The functions keep no state: each text
 * is built anew from its arguments.
 */
#include "statstexts.h"

#include "rowletters.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <numeric>
#include <vector>

namespace stats {

namespace {

// Gives the free functions here a tr() with the context "StatsText". Translations are looked up by
// that name, so renaming it would lose them until the translation files follow.
struct StatsText {
    Q_DECLARE_TR_FUNCTIONS(StatsText)
};

const QString NONE = QStringLiteral("—");
// The cells a map's text names, hottest first.
constexpr int CELLS_NAMED = 5;

QString Percent(const std::optional<int>& percent) {
    return percent ? QStringLiteral("%1%").arg(*percent) : NONE;
}

QString Mean(const std::optional<double>& mean) {
    return mean ? QString::number(*mean, 'f', 1) : NONE;
}

// Shots and date together, as in "34 (2027-01-03)".
QString Best(const std::optional<BestGame>& best) {
    return best ? QStringLiteral("%1 (%2)").arg(best->shots).arg(GameDate(best->endedAt)) : NONE;
}

// The hottest cells of a map with how many games each held something.
QString HottestCells(const HeatMap& heat) {
    std::vector<int> cells(heat.counts.size());
    // The cell numbers are sorted rather than the counts, so that each place in the order still
    // tells its cell.
    std::iota(cells.begin(), cells.end(), 0);
    // Stable, so cells with equal counts stay in board order and the text does not vary between
    // runs.
    std::stable_sort(cells.begin(), cells.end(), [&heat](int a, int b) {
        return heat.counts[static_cast<std::size_t>(a)] > heat.counts[static_cast<std::size_t>(b)];
    });
    QStringList named;
    for (int i = 0; i < CELLS_NAMED; ++i) {
        const int count = heat.counts[static_cast<std::size_t>(cells[static_cast<std::size_t>(i)])];
        // The order is descending, so after the first zero the rest are zeros too; a map with 3
        // used cells names 3, not 5.
        if (count == 0) {
            break;
        }
        named << QStringLiteral("%1 (%2)")
                     .arg(CellName(cells[static_cast<std::size_t>(i)]))
                     .arg(count);
    }
    const auto never = std::count(heat.counts.begin(), heat.counts.end(), 0);
    return StatsText::tr("most often %1; %2 cells never.")
        .arg(named.join(QStringLiteral(", ")))
        .arg(never);
}

} // namespace

QString OpponentName(Opponent opponent) {
    switch (opponent) {
    case Opponent::Easy:
        return StatsText::tr("Easy");
    case Opponent::Normal:
        return StatsText::tr("Normal");
    case Opponent::Hard:
        return StatsText::tr("Hard");
    // Leaves the switch for the return below it, so the function returns a name on every path.
    case Opponent::Network:
        break;
    }
    return StatsText::tr("Network");
}

// fromSecsSinceEpoch gives local time, so a game that ended late in the evening in UTC can bear
// the next day's date further east.
QString GameDate(std::int64_t endedAt) {
    return QDateTime::fromSecsSinceEpoch(endedAt).date().toString(Qt::ISODate);
}

QStringList FigureHeadings() {
    return {StatsText::tr("Opponent"), StatsText::tr("Played"),        StatsText::tr("Won"),
            StatsText::tr("Win rate"), StatsText::tr("Shots to win"),  StatsText::tr("Best game"),
            StatsText::tr("Accuracy"), StatsText::tr("Longest streak")};
}

// The cells stand in the order of FigureHeadings, eight in each; a column added or moved in one
// has to change in the other as well.
QStringList FigureRow(Opponent opponent, const OpponentStats& figures) {
    return {OpponentName(opponent),           QString::number(figures.played),
            QString::number(figures.won),     Percent(figures.winPercent),
            Mean(figures.meanShotsToWin),     Best(figures.best),
            Percent(figures.accuracyPercent), QString::number(figures.longestWinningStreak)};
}

QString FiguresText(const GameRecords& games) {
    QStringList lines;
    for (const Opponent opponent : ALL_OPPONENTS) {
        const OpponentStats figures = StatsAgainst(games, opponent);
        // Each arg() fills the lowest marker left, so the values must come in the order of the
        // numbers, while a translation may place the markers freely. The four strings go in with
        // one call, which does not search the inserted text for markers, as the percentages bring
        // their own % signs.
        lines << StatsText::tr(
                     "%1: played %2, won %3, win rate %4, mean shots to win %5, best game "
                     "%6, accuracy %7, longest winning streak %8.")
                     .arg(OpponentName(opponent))
                     .arg(figures.played)
                     .arg(figures.won)
                     .arg(Percent(figures.winPercent), Mean(figures.meanShotsToWin),
                          Best(figures.best), Percent(figures.accuracyPercent))
                     .arg(figures.longestWinningStreak);
    }
    return lines.join(QLatin1Char('\n'));
}

QString PlotTitle() {
    return StatsText::tr("Shots to win, the last %1 wins").arg(TREND_WINS);
}

QString PlotText(const std::array<ShotsTrend, 3>& levels) {
    QStringList lines;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const ShotsTrend& trend = levels[i];
        // The place in levels is also the place in LEVEL_OPPONENTS, so both arrays must keep the
        // same order of levels.
        const QString name = OpponentName(LEVEL_OPPONENTS[i]);
        if (trend.shots.empty()) {
            lines << StatsText::tr("%1: no wins yet.").arg(name);
            continue;
        }
        QStringList shots;
        for (const int count : trend.shots) {
            shots << QString::number(count);
        }
        // A negative slope means fewer shots from win to win, that is, a player who improves.
        lines << StatsText::tr("%1: %2; the trend: %3 shots a game.")
                     .arg(name, shots.join(QStringLiteral(", ")),
                          QString::number(trend.slope, 'f', 1));
    }
    return lines.join(QLatin1Char('\n'));
}

// Cells are counted row by row from 0: on a board 10 wide, cell 23 gets the third row letter and
// column number 4.
QString CellName(int cell) {
    return QString(i18n::RowLetters().at(cell / BOARD_SIZE)) +
           QString::number(cell % BOARD_SIZE + 1);
}

QString ShipMapTitle() {
    return StatsText::tr("Where your ships stood");
}

QString ShotMapTitle() {
    return StatsText::tr("Where you fire first");
}

QString ShipMapText(const HeatMap& heat) {
    // Without games HottestCells would have no cell to name and would leave a gap after "most
    // often".
    if (heat.games == 0) {
        return StatsText::tr("No games yet.");
    }
    return StatsText::tr("Your ships over %1 games: %2").arg(heat.games).arg(HottestCells(heat));
}

QString ShotMapText(const HeatMap& heat) {
    if (heat.games == 0) {
        return StatsText::tr("No shots yet.");
    }
    return StatsText::tr("Your first %1 shots over %2 games: %3")
        .arg(RECORD_FIRST_SHOTS)
        .arg(heat.games)
        .arg(HottestCells(heat));
}

// The lift is a ratio to chance: 1.00 is no better than guessing, 1.50 finds ships half as often
// again. It is shown only with the first two verdicts; with too few games the number of fleets
// seen stands in its place.
QString HidingText(const HidingReadout& readout) {
    const QString lift = QString::number(readout.lift, 'f', 2);
    switch (readout.verdict) {
    case HidingVerdict::Readable:
        return StatsText::tr(
                   "Yes: the hard computer can already tell where you hide ships. Its first "
                   "guesses find your ships %1 times as often as chance.")
            .arg(lift);
    case HidingVerdict::NotReadable:
        return StatsText::tr(
                   "No: the hard computer cannot tell where you hide ships yet. Its first "
                   "guesses find your ships %1 times as often as chance.")
            .arg(lift);
    case HidingVerdict::TooFewGames:
        break;
    }
    return StatsText::tr("Not yet: the hard computer has seen %1 of your fleets, too few to learn "
                         "where you hide ships.")
        .arg(readout.fleets);
}

QString RecordStateText(RecordState state, const QString& path) {
    switch (state) {
    case RecordState::Kept:
        return {};
    case RecordState::NotKept:
        return StatsText::tr("No record of games is kept: the champions table is not kept either.");
    // Every state but Kept and NotKept ends in the message below, the only one that names the
    // path.
    default:
        break;
    }
    return StatsText::tr("The record of games '%1' cannot be read. It is left as it is.").arg(path);
}

} // namespace stats
