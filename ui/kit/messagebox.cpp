#include "messagebox.h"

#include "uithread.h"
#include "window.h"
#include "windowmanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QLayout>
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

// Inside a function whose return type is spelled QMessageBox::StandardButton,
// lupdate misses the translation context of MessageBoxText ("MessageBox");
// spelled so, it finds it.
using Answer = QMessageBox::StandardButton;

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

Answer CancelledAnswer(QMessageBox::StandardButtons buttons) {
    return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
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

// The box grows with its owner's zoom, as the window's own words do: its
// words, and the room around and between its parts.
void Zoomed(QMessageBox& box, qreal zoom) {
    if (zoom == 1) {
        return;
    }
    QFont font = box.font();
    if (font.pixelSize() > 0) {
        font.setPixelSize(qRound(font.pixelSize() * zoom));
    } else {
        font.setPointSizeF(font.pointSizeF() * zoom);
    }
    box.setFont(font);
    if (QLayout* layout = box.layout()) {
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(qRound(margins.left() * zoom), qRound(margins.top() * zoom),
                                   qRound(margins.right() * zoom), qRound(margins.bottom() * zoom));
        layout->setSpacing(qRound(layout->spacing() * zoom));
    }
    for (QAbstractButton* button : box.buttons()) {
        button->setIconSize(button->iconSize() * zoom);
    }
}

// choice is the word of the Apply key, when buttons hold one.
Answer ShowBox(const QString& text, QMessageBox::StandardButtons buttons, BoxModality modality,
               const QString& choice) {
    if (s_cancelling) {
        return CancelledAnswer(buttons);
    }
    if (s_handler) {
        return s_handler(text, buttons);
    }
    // A window holding the mouse would keep every click from the box.
    Window::ReleaseCapture();
    const bool question = buttons.testFlag(QMessageBox::Yes);
    OwnedBox box(QMessageBox::NoIcon, QStringLiteral("Kelvora"), text, buttons, s_owner.data());
    if (question) {
        box.button(QMessageBox::Yes)->setText(MessageBoxText::tr("Yes"));
        box.button(QMessageBox::No)->setText(MessageBoxText::tr("No"));
        box.setDefaultButton(QMessageBox::Yes);
    }
    if (buttons.testFlag(QMessageBox::Apply)) {
        box.button(QMessageBox::Apply)->setText(choice);
        box.button(QMessageBox::Apply)->setIcon(QIcon()); // the style's tick would read as OK
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    if (const auto* owner = dynamic_cast<const Window*>(s_owner.data())) {
        Zoomed(box, owner->Zoom());
    }
    const bool system = modality == BoxModality::System;
    box.setWindowModality(system || box.parentWidget() == nullptr ? Qt::ApplicationModal
                                                                  : Qt::WindowModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, system);
    KeepOffTaskbar(box);
    const auto pressed = static_cast<QMessageBox::StandardButton>(ExecBox(box));
    return buttons.testFlag(pressed) ? pressed : CancelledAnswer(buttons);
}

Answer ShowFromAnyThread(const QString& text, QMessageBox::StandardButtons buttons,
                         BoxModality modality, const QString& choice = QString()) {
    if (OnUiThread()) {
        return ShowBox(text, buttons, modality, choice);
    }
    // A send that is not run answers 0, as a box that was cancelled.
    const std::intptr_t answer =
        SendToUi([&] { return std::intptr_t{ShowBox(text, buttons, modality, choice)}; });
    return answer != 0 ? static_cast<QMessageBox::StandardButton>(answer)
                       : CancelledAnswer(buttons);
}

} // namespace

QMessageBox::StandardButton MessageBox(const QString& text, QMessageBox::StandardButtons buttons,
                                       BoxModality modality) {
    return ShowFromAnyThread(text, buttons, modality);
}

bool MessageBoxWithChoice(const QString& text, const QString& choice) {
    return ShowFromAnyThread(text, QMessageBox::Ok | QMessageBox::Apply, BoxModality::Window,
                             choice) == QMessageBox::Apply;
}

void SetBoxOwner(QWidget* owner) {
    s_owner = owner;
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    s_handler = std::move(handler);
}

bool IsBoxOpen() {
    return !s_openBoxes.empty();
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
