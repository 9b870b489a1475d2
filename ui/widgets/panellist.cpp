#include "panellist.h"

#include "surface.h"
#include "window.h"

#include <QPalette>

CPanelList::CPanelList(platform::Window* parent, const QRect& rect) : QListWidget(parent) {
    platform::PlaceChild(*this, rect);
    platform::SetLayoutFont(*this, platform::DefaultFont());
    // One line under another, scrolled up and down by the wheel and the keys:
    // in columns side by side only one column fits the panel's width, the last
    // one nearly empty most of the time, and a scroll bar would take the room
    // of the longest lines. A line wider than the list goes on in a second row.
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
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
