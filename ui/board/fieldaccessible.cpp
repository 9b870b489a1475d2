/*
 * Gives a playing board to Qt's accessibility layer as a table whose cells are made one at a time,
 * when asked for. An index, a screen point or the keyboard focus is turned into a column and row,
 * and Cell then registers an interface for that place or finds the one made before. A cell
 * interface keeps only its position: it asks the CField for its words and rectangle at each call
 * and hands presses back to it. Table and cells hold the field through a QPointer, so they answer
 * with empty values once the window is gone.
 */
#include "fieldaccessible.h"

#include "field.h"
#include "rowletters.h"

#include <QWindow>

namespace {

struct CellText {
    Q_DECLARE_TR_FUNCTIONS(BoardCell)
};

// A cell has no QObject of its own, so Qt cannot find its interface through an object or drop it
// when one dies. It is registered by id instead, and the table deletes it.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CellAccessible(CField* field, int col, int row) : m_field(field), m_col(col), m_row(row) {}

    bool isValid() const override { return !m_field.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_field ? m_field->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_field.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !m_field) {
            return QString();
        }
        // Columns are counted from 0 in the code and from 1 in the name: column 2 of row 0 with a
        // miss reads "a3, miss" in English.
        return QStringLiteral("%1%2, %3")
            .arg(i18n::RowLetters().at(m_row))
            .arg(m_col + 1)
            .arg(CellStateText(*m_field, m_col, m_row));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_field) {
            return QRect();
        }
        // The rectangle is built in the board's own pixels, relative to its top-left corner, and
        // the field turns it into screen coordinates.
        return m_field->ScreenRectOf(
            QRect(m_col * CELL_PIXELS, m_row * CELL_PIXELS, CELL_PIXELS, CELL_PIXELS));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        const QAccessibleInterface* board = parent();
        // Comparing pointers works because Cell returns the same registered object each time for
        // one position. Without the keyboard focus on the board focusChild is null, and no cell is
        // focused.
        state.focused = board != nullptr && board->focusChild() == this;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*: with two base classes the action part
        // lies at another address than the object itself, and Qt casts the result straight back to
        // the action interface.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (m_field && actionName == pressAction()) {
            m_field->PressCell(m_col, m_row);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CField> m_field;
    int m_col;
    int m_row;
};

} // namespace

namespace {

// The words follow what is visible, not what the board knows. A deck on the enemy board falls
// through to "not fired at", the same words as untouched water, until the survivors are shown.
QString ShownText(const CField& field, int col, int row) {
    const bool own = field.Board().Mode() == BoardMode::OwnBoard;
    switch (field.Board().Cell(col, row)) {
    case CELL_MISS:
        return CellText::tr("miss");
    case CELL_HIT:
        return CellText::tr("hit");
    case CELL_SUNK:
        return CellText::tr("sunk");
    case CELL_SUNK_BORDER:
        return CellText::tr("empty");
    case CELL_DECK:
        if (own || field.Board().AreSurvivorsShown()) {
            return CellText::tr("ship");
        }
        break;
    default:
        break;
    }
    return own ? CellText::tr("water") : CellText::tr("not fired at");
}

} // namespace

// The outline's anchor cell also says whether the ship may stand there.
QString CellStateText(const CField& field, int col, int row) {
    const QString shown = ShownText(field, col, row);
    // The outline is mentioned only while it is visible, the player places by hand and this is its
    // anchor cell; the other cells the ship would cover read as usual.
    if (!field.Board().IsOutlineVisible() || !field.Board().IsPlacingByHand() ||
        !(field.FocusCell() == CellPos{col, row})) {
        return shown;
    }
    return shown + (field.Board().OutlineFits() ? CellText::tr(", outline")
                                                : CellText::tr(", outline does not fit"));
}

FieldAccessible::FieldAccessible(CField* field)
    : platform::WindowAccessible(field, QAccessible::Table), m_field(field) {}

FieldAccessible::~FieldAccessible() {
    // An id of 0 marks a cell that was never asked for. The others are in Qt's registry, which
    // would keep them after the table is gone.
    for (const QAccessible::Id id : m_cells) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

int FieldAccessible::childCount() const {
    return BOARD_SIZE * BOARD_SIZE;
}

QAccessibleInterface* FieldAccessible::Cell(int col, int row) const {
    if (!m_field || !IsOnBoard(col, row)) {
        return nullptr;
    }
    // Cells are stored row by row: column 3 of row 2 has index 23, which child splits again into
    // 23 % 10 = 3 and 23 / 10 = 2. The reference lets the new id be written straight into the
    // mutable array.
    QAccessible::Id& id = m_cells[static_cast<std::size_t>(row * BOARD_SIZE + col)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new CellAccessible(m_field, col, row));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* FieldAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return Cell(index % BOARD_SIZE, index / BOARD_SIZE);
}

int FieldAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        // Only cells already made are compared, so a search creates none; a pointer that is not
        // one of them gives -1.
        if (m_cells[i] != 0 && QAccessible::accessibleInterface(m_cells[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* FieldAccessible::childAt(int x, int y) const {
    if (!m_field) {
        return nullptr;
    }
    const QPoint point = m_field->ClientPointAt(QPoint(x, y));
    // Negative points must go before the division, which rounds towards zero: a point just left of
    // the board would otherwise land in column 0. Points past the right or bottom edge are turned
    // away by IsOnBoard in Cell.
    if (point.x() < 0 || point.y() < 0) {
        return nullptr;
    }
    return Cell(point.x() / CELL_PIXELS, point.y() / CELL_PIXELS);
}

QAccessibleInterface* FieldAccessible::focusChild() const {
    if (!m_field || !m_field->hasFocus()) {
        return nullptr;
    }
    const CellPos cell = m_field->FocusCell();
    return Cell(cell.col, cell.row);
}
