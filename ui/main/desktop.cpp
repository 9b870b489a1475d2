// The main window as a desktop window: the keys of the whole game, the order
// in which Tab visits the menu buttons, the boards, the caption keys and the
// side panel's list, the tooltips of the
// caption keys drawn in its background, and the stand-ins that let a screen
// reader find what the window only draws.
#include "kelvoradlg.h"
#include "messagebox.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

struct DesktopText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};

constexpr int CAPTION_CLOSE = 0;
constexpr int CAPTION_MINIMIZE = 1;
constexpr int CAPTION_PANEL = 2;
constexpr int CAPTION_PANEL_TAB = 3;
constexpr int CAPTION_SOUND = 4;

} // namespace

// The menu buttons, the boards, the caption keys and the side panel's list
// or talk (those hidden are passed over).
void CKelvoraDlg::SetTabOrder() {
    QWidget* previous = m_buttons[0].get();
    for (QWidget* next :
         {static_cast<QWidget*>(m_buttons[1].get()), static_cast<QWidget*>(m_buttons[2].get()),
          static_cast<QWidget*>(m_buttons[3].get()), static_cast<QWidget*>(m_ownBoard.get()),
          static_cast<QWidget*>(m_enemyBoard.get()),
          static_cast<QWidget*>(m_captionSpots[CAPTION_CLOSE].get()),
          static_cast<QWidget*>(m_captionSpots[CAPTION_MINIMIZE].get()),
          static_cast<QWidget*>(m_captionSpots[CAPTION_PANEL].get()),
          static_cast<QWidget*>(m_captionSpots[CAPTION_SOUND].get()),
          static_cast<QWidget*>(m_captionSpots[CAPTION_PANEL_TAB].get()),
          static_cast<QWidget*>(m_movesBox.get()), static_cast<QWidget*>(m_champions.get()),
          static_cast<QWidget*>(&m_talk->Lines()), static_cast<QWidget*>(&m_talk->Line())}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// The window manager's close asks before a game being played ends, as Ctrl+Q
// does. With a box open (a second close while the question is up, or a
// session that ends) it quits at once, as a signal does.
void CKelvoraDlg::OnWindowManagerClose() {
    if (platform::IsBoxOpen() || Controller().MayEndGame()) {
        RequestClose();
    }
}

// The keys that a focused button or board leaves reach the window; Enter and
// Escape still do nothing here.
bool CKelvoraDlg::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (OnZoomKey(key, modifiers)) {
        return true;
    }
    if ((ctrl && key == Qt::Key_Q) || (alt && key == Qt::Key_F4)) {
        if (Controller().MayEndGame()) {
            DestroyWindow();
        }
    } else if (key == Qt::Key_F1) {
        ShowRules();
    } else if (key == Qt::Key_F2) {
        TogglePanel();
    } else if (key == Qt::Key_F4) {
        OpenStatistics();
    } else if (key == Qt::Key_F3 && m_panelOpen) {
        SwitchPanelList();
    } else if (ctrl && key == Qt::Key_T) {
        OpenTalk();
    } else if (ctrl && key == Qt::Key_N) {
        OnMenuCommand(MenuCommand::Single);
    } else if (ctrl && key == Qt::Key_L) {
        OpenLevelMenu();
    } else if (key == Qt::Key_F10 || (ctrl && key == Qt::Key_M)) {
        Minimize();
    } else if (key == Qt::Key_A && !ctrl && !alt) {
        return Controller().PlaceFleetAtRandom();
    } else if (key == Qt::Key_S && !ctrl && !alt) {
        ToggleSound();
    } else {
        return false;
    }
    return true;
}

QString CKelvoraDlg::CaptionToolTip(HitArea hit) const {
    switch (hit) {
    case HitArea::Close:
        return DesktopText::tr("Close the game (Ctrl+Q)");
    case HitArea::Minimize:
        return DesktopText::tr("Minimise (F10)");
    case HitArea::PanelButton:
        return m_panelOpen ? DesktopText::tr("Close the panel (F2)")
                           : DesktopText::tr("Open the panel: game log and champions (F2)");
    case HitArea::PanelTab:
        return DesktopText::tr("Switch: game log or champions (F3)");
    case HitArea::Sound:
        return m_sounds.IsOn() ? DesktopText::tr("Sound off (S)") : DesktopText::tr("Sound on (S)");
    default:
        return QString();
    }
}

bool CKelvoraDlg::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return platform::Window::event(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint point = ClientPointAt(help->globalPos());
    const QString text = CaptionToolTip(HitTest(point.x(), point.y()));
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void CKelvoraDlg::CreateAccessibleSpots() {
    using platform::AccessibleSpot;
    m_ownKillsSpot = std::make_unique<AccessibleSpot>(this, QRect(30, 303, 80, 20),
                                                      QAccessible::StaticText, QString());
    m_enemyKillsSpot = std::make_unique<AccessibleSpot>(this, QRect(260, 303, 70, 20),
                                                        QAccessible::StaticText, QString());
    m_statusSpot = std::make_unique<AccessibleSpot>(this, QRect(340, 307, 140, 20),
                                                    QAccessible::StatusBar, QString());
    const auto key = [this](const QString& name, std::function<void()> press) {
        return std::make_unique<AccessibleSpot>(this, QRect(), QAccessible::Button, name,
                                                std::move(press));
    };
    m_captionSpots[CAPTION_CLOSE] = key(DesktopText::tr("close"), [this] { DestroyWindow(); });
    m_captionSpots[CAPTION_MINIMIZE] = key(DesktopText::tr("minimise"), [this] { Minimize(); });
    m_captionSpots[CAPTION_PANEL] = key(DesktopText::tr("panel"), [this] { TogglePanel(); });
    m_captionSpots[CAPTION_PANEL_TAB] =
        key(DesktopText::tr("switch list"), [this] { SwitchPanelList(); });
    m_captionSpots[CAPTION_SOUND] = key(DesktopText::tr("sound"), [this] { ToggleSound(); });
    LayoutCaptionSpots();
    UpdateAccessibleTexts();
}

// Each key stands where a press on the background finds it; the panel switch
// only while the panel is open.
void CKelvoraDlg::LayoutCaptionSpots() {
    const int w = GetClientRect().width();
    const QRect places[] = {QRect(w - 20, 0, 21, 21), QRect(w - 45, 0, 21, 21),
                            QRect(w - 69, 0, 21, 21), QRect(w - 160, 307, 151, 21),
                            QRect(w - CAPTION_KEYS_LEFT, 0, 21, 21)};
    const HitArea hits[] = {HitArea::Close, HitArea::Minimize, HitArea::PanelButton,
                            HitArea::PanelTab, HitArea::Sound};
    for (std::size_t i = 0; i < m_captionSpots.size(); ++i) {
        platform::AccessibleSpot& spot = *m_captionSpots[i];
        platform::PlaceChild(spot, places[i]);
        spot.setVisible(HitTest(places[i].x(), places[i].y()) == hits[i]);
        spot.setAccessibleDescription(CaptionToolTip(hits[i]));
    }
}

platform::AccessibleSpot& CKelvoraDlg::CaptionKey(HitArea hit) {
    switch (hit) {
    case HitArea::Minimize:
        return *m_captionSpots[CAPTION_MINIMIZE];
    case HitArea::PanelButton:
        return *m_captionSpots[CAPTION_PANEL];
    case HitArea::PanelTab:
        return *m_captionSpots[CAPTION_PANEL_TAB];
    case HitArea::Sound:
        return *m_captionSpots[CAPTION_SOUND];
    default:
        return *m_captionSpots[CAPTION_CLOSE];
    }
}

void CKelvoraDlg::resizeEvent(QResizeEvent* event) {
    platform::Window::resizeEvent(event);
    if (m_captionSpots[CAPTION_CLOSE]) {
        LayoutCaptionSpots();
    }
}

void CKelvoraDlg::UpdateAccessibleTexts() {
    if (!m_statusSpot) {
        return;
    }
    m_ownKillsSpot->SetName(DesktopText::tr("Yours sunk: %1").arg(m_ownBoard->Board().Kills()));
    m_enemyKillsSpot->SetName(
        DesktopText::tr("Enemy's sunk: %1").arg(m_enemyBoard->Board().Kills()));
    m_statusSpot->SetName(StatusStripText());
}
