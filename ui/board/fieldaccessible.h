// A playing board as a screen reader sees it: a table of a hundred cells,
// each named by its row letter and column number with what it shows, in the
// game's language ("a1, miss", "c4, hit"; in Russian "a1, промах", "c4,
// ранен"), each pressed as a click on it would press it.
// The focused cell is the one under the aiming frame or the outline's anchor.
#pragma once

#include "accessible.h"

#include <QPointer>

#include <array>

class CField;

class FieldAccessible : public platform::WindowAccessible {
public:
    explicit FieldAccessible(CField* field);
    ~FieldAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The interface of the cell at (col, row), made on first use.
    QAccessibleInterface* Cell(int col, int row) const;

private:
    QPointer<CField> m_field;
    // The cells' ids in Qt's registry of interfaces, by row * 10 + column.
    mutable std::array<QAccessible::Id, 100> m_cells{};
};

// What a cell of the board shows the player, in words; on the outline's
// anchor also whether the ship may stand there.
QString CellStateText(const CField& field, int col, int row);
