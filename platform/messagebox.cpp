/*
 * Shows a modal message and returns the button chosen as an ID code. A call from another thread is
 * sent to the user-interface thread and waits there for the answer. A handler, once set, answers
 * in place of the box.
 */
#include "platform/messagebox.h"

#include "platform/uithread.h"
#include "platform/window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// Read without a lock on the user-interface thread, so set it there; an empty one brings the real
// box back.
MessageBoxHandler s_handler;

int ShowBox(const QString& text, int flags) {
    if (s_handler) {
        return s_handler(text, flags);
    }
    // A window holding the mouse would keep every click from the box.
    Window::ReleaseCapture();
    const bool question = (flags & MB_YESNO) != 0;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kelvora"), text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    if (question) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
        box.setDefaultButton(QMessageBox::Yes);
    }
    // Window modality blocks only the parent's windows, so a box without a parent must block the
    // whole application.
    if ((flags & MB_SYSTEMMODAL) != 0 || box.parentWidget() == nullptr) {
        box.setWindowModality(Qt::ApplicationModal);
    } else {
        box.setWindowModality(Qt::WindowModal);
    }
    if ((flags & MB_SYSTEMMODAL) != 0) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        // Without MB_YESNO, OK lands here too; a question closed without Yes counts as No.
        return question ? IDNO : IDOK;
    }
}

} // namespace

int MessageBox(const QString& text, int flags) {
    if (OnUiThread()) {
        return ShowBox(text, flags);
    }
    return static_cast<int>(SendToUi([&] { return std::intptr_t{ShowBox(text, flags)}; }));
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    s_handler = std::move(handler);
}

} // namespace platform
