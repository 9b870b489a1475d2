#include "panellist.h"

#include "surface.h"
#include "window.h"

#include <QPalette>

CPanelList::CPanelList(platform::Window* parent, const QRect& rect) : QListWidget(parent) {
    platform::PlaceChild(*this, rect);
    platform::SetLayoutFont(*this, platform::DefaultFont());
    // Lines flow top to bottom in columns and the list scrolls sideways.
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A thin border: one plain line in the text colour, not the style's etched frame.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, PANEL_COLOUR);
    palette.setColor(QPalette::Window, PANEL_COLOUR);
    setPalette(palette);
    hide();
}

void CPanelList::AddLine(const QString& line) {
    addItem(line);
}

QString CPanelList::Line(int row) const {
    const QListWidgetItem* line = item(row);
    return line ? line->text() : QString();
}
