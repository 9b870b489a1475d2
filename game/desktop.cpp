// The main window as a desktop window: the keys of the whole game, the order
// in which Tab visits the menu buttons and the boards, and the tooltips of the
// caption keys drawn in its background.
#include "game/kelvoradlg.h"

#include <QHelpEvent>
#include <QToolTip>

void CKelvoraDlg::SetTabOrder() {
    QWidget* previous = m_buttons[0].get();
    for (QWidget* next : {static_cast<QWidget*>(m_buttons[1].get()),
                          static_cast<QWidget*>(m_buttons[2].get()),
                          static_cast<QWidget*>(m_buttons[3].get()),
                          static_cast<QWidget*>(m_ownBoard.get()),
                          static_cast<QWidget*>(m_enemyBoard.get())}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// The keys that a focused button or board leaves reach the window; Enter and
// Escape still do nothing here.
bool CKelvoraDlg::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if ((ctrl && key == Qt::Key_Q) || (alt && key == Qt::Key_F4)) {
        DestroyWindow();
    } else if (key == Qt::Key_F1) {
        OnMenuCommand(MENU_HELP);
    } else if (ctrl && key == Qt::Key_N) {
        OnMenuCommand(MENU_SINGLE);
    } else if (key == Qt::Key_F10 || (ctrl && key == Qt::Key_M)) {
        Minimize();
    } else if (key == Qt::Key_A && !ctrl && !alt) {
        return m_ownBoard->FillFleetAtRandom();
    } else {
        return false;
    }
    return true;
}

QString CKelvoraDlg::CaptionToolTip(int hit) const {
    switch (hit) {
    case HIT_CLOSE:
        return QStringLiteral("Закрыть игру (Ctrl+Q)");
    case HIT_MINIMIZE:
        return QStringLiteral("Свернуть (F10)");
    case HIT_PANEL_BUTTON:
        return m_panelOpen ? QStringLiteral("Закрыть панель")
                           : QStringLiteral("Открыть панель: история игры и чемпионы");
    case HIT_PANEL_TAB:
        return QStringLiteral("Переключить: история игры или чемпионы");
    default:
        return QString();
    }
}

bool CKelvoraDlg::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return platform::Window::event(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = CaptionToolTip(HitTest(help->pos().x(), help->pos().y()));
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}
