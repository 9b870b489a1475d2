#include "messagebox.h"

#include "uithread.h"
#include "window.h"
#include "windowmanager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct MessageBoxText {
    Q_DECLARE_TR_FUNCTIONS(MessageBox)
};

MessageBoxHandler s_handler;
QPointer<QWidget> s_owner;

// A box is a dialog of its owner, centred over it when it shows.
class OwnedBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box
        if (QWidget* owner = parentWidget()) {
            CenterOver(*this, *owner);
        }
    }
};

// The boxes open now, innermost last, and what is to run once a cancelling
// has closed them all.
std::vector<QMessageBox*> s_openBoxes;
bool s_cancelling = false;
std::function<void()> s_afterCancel;

int CancelledAnswer(int flags) {
    return (flags & MB_YESNO) != 0 ? IDNO : IDOK;
}

void RunAfterCancel() {
    if (!s_openBoxes.empty()) {
        return; // the last box to close runs it
    }
    const std::function<void()> then = std::exchange(s_afterCancel, {});
    if (then) {
        then();
    }
    s_cancelling = false;
}

int ExecBox(QMessageBox& box) {
    s_openBoxes.push_back(&box);
    const int result = box.exec();
    s_openBoxes.erase(std::find(s_openBoxes.begin(), s_openBoxes.end(), &box));
    if (s_cancelling && s_openBoxes.empty()) {
        // After the caller of this box has had its answer.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &RunAfterCancel,
                                  Qt::QueuedConnection);
    }
    return result;
}

int ShowBox(const QString& text, int flags) {
    if (s_cancelling) {
        return CancelledAnswer(flags);
    }
    if (s_handler) {
        return s_handler(text, flags);
    }
    // A window holding the mouse would keep every click from the box.
    Window::ReleaseCapture();
    const bool question = (flags & MB_YESNO) != 0;
    OwnedBox box(QMessageBox::NoIcon, QStringLiteral("Kelvora"), text,
                 question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, s_owner.data());
    if (question) {
        box.button(QMessageBox::Yes)->setText(MessageBoxText::tr("Yes"));
        box.button(QMessageBox::No)->setText(MessageBoxText::tr("No"));
        box.setDefaultButton(QMessageBox::Yes);
    }
    if ((flags & MB_SYSTEMMODAL) != 0 || box.parentWidget() == nullptr) {
        box.setWindowModality(Qt::ApplicationModal);
    } else {
        box.setWindowModality(Qt::WindowModal);
    }
    if ((flags & MB_SYSTEMMODAL) != 0) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    KeepOffTaskbar(box);
    switch (ExecBox(box)) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return CancelledAnswer(flags);
    }
}

} // namespace

int MessageBox(const QString& text, int flags) {
    if (OnUiThread()) {
        return ShowBox(text, flags);
    }
    return static_cast<int>(SendToUi([&] { return std::intptr_t{ShowBox(text, flags)}; }));
}

void SetBoxOwner(QWidget* owner) {
    s_owner = owner;
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    s_handler = std::move(handler);
}

void CancelBoxesThen(std::function<void()> then) {
    s_afterCancel = std::move(then);
    s_cancelling = true;
    for (QMessageBox* box : s_openBoxes) {
        box->reject();
    }
    RunAfterCancel();
}

} // namespace platform
