// The side panel's half of CKelvoraDlg: the window widens by 150 pixels to
// show the move log, the champions table with the player's personal bests
// under it or, while a game connection runs, the talk with the peer, with a
// strip below that switches from one to the next.
#include "kelvoradlg.h"

#include <QCoreApplication>

namespace {

struct PanelText {
    Q_DECLARE_TR_FUNCTIONS(Panel)
};

} // namespace

// The heading of a list; the switch strip shows the heading of the list it
// switches to.
QString CKelvoraDlg::PanelHeading(PanelContent content) {
    switch (content) {
    case PanelContent::Moves:
        return PanelText::tr("Game log");
    case PanelContent::Champions:
        return PanelText::tr("Champions");
    case PanelContent::Talk:
        break;
    }
    return PanelText::tr("Talk");
}

// The lists follow one another in a ring: the move log, the champions, and
// the talk while a game connection runs.
PanelContent CKelvoraDlg::NextList(PanelContent content) const {
    switch (content) {
    case PanelContent::Moves:
        return PanelContent::Champions;
    case PanelContent::Champions:
        return m_network.HasGameSocket() ? PanelContent::Talk : PanelContent::Moves;
    case PanelContent::Talk:
        break;
    }
    return PanelContent::Moves;
}

// The widget that takes the focus when the list is shown.
QWidget& CKelvoraDlg::PanelWidget(PanelContent content) {
    switch (content) {
    case PanelContent::Moves:
        return *m_movesBox;
    case PanelContent::Champions:
        return *m_champions;
    case PanelContent::Talk:
        break;
    }
    return m_talk->Line().isEnabled() ? static_cast<QWidget&>(m_talk->Line()) : m_talk->Lines();
}

void CKelvoraDlg::ShowPanelList(PanelContent content, bool visible) {
    if (content == PanelContent::Talk) {
        m_talk->SetVisible(visible);
        return;
    }
    if (content == PanelContent::Champions) {
        if (visible && !m_bests) {
            m_bests = std::make_unique<CBestsBox>(this, m_bestsRect);
        }
        if (m_bests) {
            m_bests->setVisible(visible);
            RefreshBests();
        }
    }
    PanelWidget(content).setVisible(visible);
}

// Ctrl+T: the panel opens on the talk, and the line takes the keys.
void CKelvoraDlg::OpenTalk() {
    if (!m_panelOpen) {
        TogglePanel();
    }
    while (m_panelContent != PanelContent::Talk && m_network.HasGameSocket()) {
        SwitchPanelList();
    }
    if (m_panelContent == PanelContent::Talk) {
        PanelWidget(PanelContent::Talk).setFocus(Qt::ShortcutFocusReason);
    }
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
        ShowPanelList(m_panelContent, true);
    } else {
        buffer.BitBlt(w + PANEL_WIDTH - CAPTION_KEYS_LEFT, 1, CAPTION_KEYS_LEFT + 1, 20, buffer, 0,
                      0);
        DrawCaptionButtons();
        LayoutMenuButtons(false);
        ShowPanelList(m_panelContent, false);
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
        buffer.TextOut(w - 85, 310, PanelHeading(NextList(m_panelContent)));
    }
    RepaintRect(w - 170, 307, w, 331);
}

// The heading goes into the back buffer too, so that a later repaint of the
// window keeps naming the list that is shown.
void CKelvoraDlg::SwitchPanelList() {
    const int w = GetClientRect().width();
    const PanelContent next = NextList(m_panelContent);
    platform::Surface& buffer = *m_backBuffer;
    DrawPanelHeading(next);
    {
        platform::WindowDC dc = GetDC();
        dc.BitBlt(w - 150, 83, 150, 15, buffer, w - 150, 83);
    }
    // The list that comes up first, so that the focus passes from one to the other.
    const bool listFocused = m_panelContent == PanelContent::Talk
                                 ? m_talk->Lines().hasFocus() || m_talk->Line().hasFocus()
                                 : PanelWidget(m_panelContent).hasFocus();
    ShowPanelList(next, true);
    if (listFocused) {
        PanelWidget(next).setFocus(Qt::TabFocusReason);
    }
    ShowPanelList(m_panelContent, false);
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
