// CLabelStrip is one of the strips beside the boards: the column numbers
// above a board (BoardMode::ColumnLabels) or the row letters beside it
// (BoardMode::RowLabels). It draws only its labels, in the main window's font
// over whatever lies beneath, lets the mouse through to the main window, and
// takes no focus; a screen reader reads it as a static text.
#pragma once

#include "boardtypes.h"
#include "window.h"

class CLabelStrip : public platform::Window {
public:
    // Creates the strip at rect of parent's client area; mode is
    // BoardMode::ColumnLabels or BoardMode::RowLabels.
    CLabelStrip(platform::Window* parent, const QRect& rect, BoardMode mode);

    QAccessibleInterface* CreateAccessible() override;

protected:
    void OnPaint(platform::Surface& dc, const QRect& paintRect) override;

private:
    void DrawColumnLabels(platform::Surface& dc) const;
    void DrawRowLabels(platform::Surface& dc) const;

    BoardMode m_mode;
};
