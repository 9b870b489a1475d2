// The side panel's half of CKelvoraDlg: the window widens by 150 pixels to
// show the move log or the champions table, with a strip below that switches
// between them.
#include "kelvoradlg.h"

#include <QCoreApplication>

namespace {

struct PanelText {
    Q_DECLARE_TR_FUNCTIONS(Panel)
};

PanelContent OtherList(PanelContent content) {
    return content == PanelContent::Moves ? PanelContent::Champions : PanelContent::Moves;
}

} // namespace

// The heading of a list (PanelContent::Moves or PanelContent::Champions); the switch strip
// shows the heading of the list it switches to.
QString CKelvoraDlg::PanelHeading(PanelContent content) {
    return content == PanelContent::Moves ? PanelText::tr("Game log") : PanelText::tr("Champions");
}

void CKelvoraDlg::TogglePanel() {
    m_panelOpen = !m_panelOpen;
    ApplyPanelState();
}

void CKelvoraDlg::ApplyPanelState() {
    platform::Surface& buffer = *m_backBuffer;
    const QRect client = GetClientRect();
    ResizeClient(
        QSize(client.width() + (m_panelOpen ? PANEL_WIDTH : -PANEL_WIDTH), client.height()));
    const int w = GetClientRect().width();
    if (m_panelOpen) {
        // Background over the caption buttons' old places, then the buttons.
        buffer.BitBlt(w - PANEL_WIDTH - CAPTION_KEYS_LEFT, 1, CAPTION_KEYS_LEFT + 1, 20, buffer, 0,
                      0);
        DrawCaptionButtons();
        RepaintRect(w - PANEL_WIDTH - CAPTION_KEYS_LEFT - 4, 1, w, 20);
        LayoutMenuButtons(true);
        (m_panelContent == PanelContent::Moves ? static_cast<QWidget*>(m_movesBox.get())
                                               : static_cast<QWidget*>(m_champions.get()))
            ->show();
    } else {
        buffer.BitBlt(w + PANEL_WIDTH - CAPTION_KEYS_LEFT, 1, CAPTION_KEYS_LEFT + 1, 20, buffer, 0,
                      0);
        DrawCaptionButtons();
        LayoutMenuButtons(false);
        m_movesBox->hide();
        m_champions->hide();
        RepaintRect(w - 219, 1, w, 20);
    }
    DrawPanelSwitch(m_panelOpen);
}

// Buttons of kinds 2 to 4 spread over the current width; the moves run from
// the far side so that no button passes over another.
void CKelvoraDlg::LayoutMenuButtons(bool open) {
    const int d = (GetClientRect().width() - 475) / 3;
    CButWnd& network = *m_buttons[1];
    CButWnd& single = *m_buttons[2];
    CButWnd& help = *m_buttons[3];
    const auto moveNetwork = [&] {
        network.MoveWindow(QRect(d + 103, 20, 112, 65));
    };
    const auto moveSingle = [&] {
        single.MoveWindow(QRect(2 * d + 215, 18, 142, 68));
    };
    const auto moveHelp = [&] {
        help.MoveWindow(QRect(3 * d + 357, 20, 118, 58));
    };
    if (open) {
        moveHelp();
        moveSingle();
        moveNetwork();
    } else {
        moveNetwork();
        moveSingle();
        moveHelp();
    }
}

void CKelvoraDlg::DrawPanelSwitch(bool show) {
    m_panelShownOnce = true;
    platform::Surface& buffer = *m_backBuffer;
    const int w = GetClientRect().width();
    buffer.FillSolidRect(QRect(w - 170, 307, 170, 24), PANEL_COLOUR);
    if (show) {
        buffer.SetPenColor(Qt::black);
        buffer.MoveTo(w - 160, 307);
        buffer.LineTo(w - 10, 307);
        buffer.LineTo(w - 10, 327);
        buffer.LineTo(w - 160, 327);
        buffer.LineTo(w - 160, 307);
        buffer.TextOut(w - 85, 310, PanelHeading(OtherList(m_panelContent)));
    }
    RepaintRect(w - 170, 307, w, 331);
}

// The heading goes into the back buffer too, so that a later repaint of the
// window keeps naming the list that is shown.
void CKelvoraDlg::SwitchPanelList() {
    const int w = GetClientRect().width();
    const PanelContent next = OtherList(m_panelContent);
    platform::Surface& buffer = *m_backBuffer;
    DrawPanelHeading(next);
    {
        platform::WindowDC dc = GetDC();
        dc.BitBlt(w - 150, 83, 150, 15, buffer, w - 150, 83);
    }
    // The list that comes up first, so that the focus passes from one to the other.
    QWidget* shown = next == PanelContent::Moves ? static_cast<QWidget*>(m_movesBox.get())
                                                 : static_cast<QWidget*>(m_champions.get());
    QWidget* hidden = next == PanelContent::Moves ? static_cast<QWidget*>(m_champions.get())
                                                  : static_cast<QWidget*>(m_movesBox.get());
    const bool listFocused = hidden->hasFocus();
    shown->show();
    if (listFocused) {
        shown->setFocus(Qt::TabFocusReason);
    }
    hidden->hide();
    m_panelContent = next;
    DrawPanelSwitch(true);
}

// The heading of a list over the open panel, in the back buffer.
void CKelvoraDlg::DrawPanelHeading(PanelContent content) {
    m_headingSwitched = true;
    const int w = GetClientRect().width() + (m_panelOpen ? 0 : PANEL_WIDTH);
    m_backBuffer->FillSolidRect(QRect(w - 150, 83, 150, 15), PANEL_COLOUR);
    m_backBuffer->TextOut(w - 85, 83, PanelHeading(content));
}
