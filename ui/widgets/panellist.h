// CPanelList is a read-only list of text lines in the side panel, in the
// panel colour, showing its lines in insertion order one under another; the
// move log and the champions table are both shown in one.
#pragma once

#include <QColor>
#include <QListWidget>
#include <QString>

namespace platform {
class Window;
}

inline const QColor PANEL_COLOUR(67, 197, 224);

class CPanelList : public QListWidget {
public:
    // A hidden child at rect of parent's client area.
    CPanelList(platform::Window* parent, const QRect& rect);

    void AddLine(const QString& line);
    void DeleteAllItems() { clear(); }
    int Count() const { return count(); }
    QString Line(int row) const;
};
