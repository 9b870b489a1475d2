// The words of the statistics page in the player's language: the table of
// figures, the texts that tell a screen reader what each picture shows, and
// the line that says whether the hard computer can tell where this player
// hides ships.
#pragma once

#include "gamerecordfile.h"
#include "gamestats.h"
#include "hidingreadout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace stats {

QString OpponentName(Opponent opponent);
// The date a game ended, in the player's time zone: 2027-01-03.
QString GameDate(std::int64_t endedAt);

// The table: its headings, and a row of cells for an opponent.
QStringList FigureHeadings();
QStringList FigureRow(Opponent opponent, const OpponentStats& figures);
// The same as lines of text, one an opponent.
QString FiguresText(const GameRecords& games);

QString PlotTitle();
QString PlotText(const std::array<ShotsTrend, 3>& levels);

// A cell as the board names it: its row letter and column number.
QString CellName(int cell);
QString ShipMapTitle();
QString ShotMapTitle();
QString ShipMapText(const HeatMap& heat);
QString ShotMapText(const HeatMap& heat);

QString HidingText(const HidingReadout& readout);

// Why the record is not shown, or empty when it is.
QString RecordStateText(RecordState state, const QString& path);

} // namespace stats
