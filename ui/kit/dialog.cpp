/*
 * Builds a dialog from its template and sends whatever the user does to it through one place. The
 * constructor makes the controls in template order and files them by id; clicks, Enter, Escape and
 * the close box all end in RunCommand with an id. The command is looked up at that moment, so
 * SetCommand works before or after the controls exist and replaces what was set. The typed lookups
 * give null both for an unknown id and for a control of another kind.
 */
#include "dialog.h"

#include "dialogunits.h"
#include "resources.h"
#include "surface.h"
#include "windowmanager.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace platform {

namespace {

// The templates were laid out in dialog units of a narrow 8-point dialog
// font; DejaVu Sans at 10 pixels keeps every caption inside its control.
constexpr int DIALOG_FONT_PIXELS = 10;

QFont DialogFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, unlike one in points, does not follow the screen's DPI setting, so the
    // text keeps its proportion to the fixed control rectangles.
    font.setPixelSize(DIALOG_FONT_PIXELS);
    return font;
}

QLabel* MakeStatic(const QString& text, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Without this QLabel guesses the format, and a text that looks like markup would be shown as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// A template's text in the game's language, or as it stands without a context.
QString Translated(const char* context, const char* text) {
    if (text == nullptr || *text == '\0') {
        return QString();
    }
    return context != nullptr ? QCoreApplication::translate(context, text)
                              : QString::fromUtf8(text);
}

} // namespace

Dialog::Dialog(const DialogTemplate& tmpl, QWidget* owner)
    : QDialog(owner), m_hasCloseBox(tmpl.systemMenu) {
    // CustomizeWindowHint turns off the default title bar hints, so the close box appears only
    // when the template asks for it below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tmpl.systemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(Translated(tmpl.textContext, tmpl.caption));
    setFont(DialogFont());
    setFixedSize(DluToPixels(QSize(tmpl.w, tmpl.h)));
    bool defaultChosen = false;
    for (const ControlTemplate& control : tmpl.controls) {
        QWidget* widget = MakeControl(control, tmpl.textContext);
        if (control.kind == ControlKind::DefaultButton && !defaultChosen) {
            // Only the first default button is the dialog's default.
            defaultChosen = true;
            m_defaultId = control.id;
            static_cast<QPushButton*>(widget)->setDefault(true);
        }
        // Ids 0 and -1 may be shared by several controls, so they are not filed. If a positive id
        // occurs twice, the later control is the one found.
        if (control.id > 0) {
            m_controls[control.id] = widget;
        }
    }
}

QWidget* Dialog::MakeControl(const ControlTemplate& control, const char* textContext) {
    // A picture's text is a resource number and an edit field's is its starting content, so
    // neither goes through translation.
    const bool shown = control.kind != ControlKind::Picture && control.kind != ControlKind::Edit;
    const QString text = shown ? Translated(textContext, control.text)
                               : QString::fromUtf8(control.text != nullptr ? control.text : "");
    const QRect rect = DluToPixels(QRect(control.x, control.y, control.w, control.h));
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, this);
        // Push buttons in a QDialog are auto-default from the start and would take over the
        // default look when focused. Turning this off leaves that look to the button chosen by
        // setDefault.
        button->setAutoDefault(false);
        const int id = control.id;
        connect(button, &QPushButton::clicked, this, [this, id] { RunCommand(id); });
        widget = button;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        const int id = control.id;
        // The box has already changed when clicked is emitted, so the command reads the new state
        // through IsChecked. SetChecked does not emit clicked and so runs no command.
        connect(box, &QCheckBox::clicked, this, [this, id] { RunCommand(id); });
        widget = box;
        break;
    }
    case ControlKind::Static:
        widget = MakeStatic(text, Qt::AlignLeft, this);
        break;
    case ControlKind::CenteredStatic:
        widget = MakeStatic(text, Qt::AlignHCenter, this);
        break;
    case ControlKind::FramedStatic: {
        QLabel* label = MakeStatic(text, Qt::AlignLeft, this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = label;
        break;
    }
    case ControlKind::Picture: {
        // A picture static takes the size of its bitmap.
        auto* label = new QLabel(this);
        // The copy of the picture that suits the screen of the dialog; a
        // larger one shows at the size of the natural one.
        const QImage picture = LoadBitmapResource(text.toInt(), ArtScaleFor(devicePixelRatioF()));
        label->setPixmap(QPixmap::fromImage(picture));
        // The size is in layout pixels, not image pixels: a 200 x 100 image with a device pixel
        // ratio of 2 takes 100 x 50.
        const QSize size = picture.deviceIndependentSize().toSize();
        // A picture that did not load leaves the label at the template's size.
        label->setGeometry(QRect(rect.topLeft(), picture.isNull() ? rect.size() : size));
        // Returning here skips the setGeometry after the switch, which would force the picture
        // back to the template's size.
        return label;
    }
    case ControlKind::Edit:
        widget = new QLineEdit(text, this);
        break;
    case ControlKind::ListBox: {
        auto* list = new QListWidget(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        widget = list;
        break;
    }
    }
    widget->setGeometry(rect);
    return widget;
}

QWidget* Dialog::Control(int id) const {
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

QPushButton* Dialog::Button(int id) const {
    // The cast passes null through, so a missing id needs no test of its own here or in the
    // lookups below.
    return qobject_cast<QPushButton*>(Control(id));
}

QLabel* Dialog::Static(int id) const {
    return qobject_cast<QLabel*>(Control(id));
}

QLineEdit* Dialog::Edit(int id) const {
    return qobject_cast<QLineEdit*>(Control(id));
}

QListWidget* Dialog::ListBox(int id) const {
    return qobject_cast<QListWidget*>(Control(id));
}

int Dialog::SelectedRow(int listId) const {
    const QListWidget* list = ListBox(listId);
    if (list == nullptr) {
        return -1;
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // The list allows a single selection, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

bool Dialog::IsChecked(int checkBoxId) const {
    const auto* box = qobject_cast<const QCheckBox*>(Control(checkBoxId));
    return box != nullptr && box->isChecked();
}

void Dialog::SetChecked(int checkBoxId, bool checked) {
    if (auto* box = qobject_cast<QCheckBox*>(Control(checkBoxId))) {
        box->setChecked(checked);
    }
}

void Dialog::ShowControl(int id, bool show) {
    if (QWidget* control = Control(id)) {
        control->setVisible(show);
    }
}

void Dialog::ShowDialog(bool show) {
    // Done only on the way from hidden to visible, before the window appears. A dialog that is
    // already open is just raised and activated below.
    if (show && !isVisible()) {
        KeepOffTaskbar(*this);
    }
    setVisible(show);
    if (show) {
        raise();
        activateWindow();
    }
}

void Dialog::SetCommand(int id, std::function<void()> command) {
    m_commands[id] = std::move(command);
}

void Dialog::RunCommand(int id) {
    if (const auto found = m_commands.find(id); found != m_commands.end()) {
        // A command set for IDOK or IDCANCEL runs in place of the hiding, so it has to call
        // ShowDialog(false) itself if the dialog is to go away. Other ids without a command do
        // nothing.
        found->second();
    } else if (id == IDOK || id == IDCANCEL) {
        ShowDialog(false);
    }
}

void Dialog::SetDefaultButton(int id) {
    // The old default may name no button: m_defaultId starts as IDOK even if the template has no
    // such control.
    if (QPushButton* before = Button(m_defaultId)) {
        before->setDefault(false);
    }
    m_defaultId = id;
    Button(id)->setDefault(true);
}

// Only a focused push button with a filed id counts. With the focus in an edit field, a list or a
// check box, Enter means the default button.
int Dialog::EnterCommandId() const {
    const QWidget* focused = focusWidget();
    for (const auto& [id, control] : m_controls) {
        if (control == focused && qobject_cast<const QPushButton*>(control) != nullptr) {
            return id;
        }
    }
    return m_defaultId;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QPushButton* button = Button(EnterCommandId());
        // A disabled button swallows Enter; there is no fallback to another one. An id without a
        // button still runs, so Enter in a dialog with no buttons reaches IDOK and hides it by
        // default.
        if (button == nullptr || button->isEnabled()) {
            RunCommand(EnterCommandId());
        }
        break;
    }
    case Qt::Key_Escape:
        RunCommand(IDCANCEL);
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

// The caption's close box cancels; the dialog itself only ever hides.
void Dialog::closeEvent(QCloseEvent* event) {
    // The event is ignored in either case, so Qt does not close the window itself; hiding is left
    // to the command. Without a close box a request to close, such as one from the window manager,
    // has no effect.
    event->ignore();
    if (m_hasCloseBox) {
        RunCommand(IDCANCEL);
    }
}

void Dialog::reject() {
    // QDialog's own way of cancelling is led to the same command, so a dialog that sets IDCANCEL
    // sees this path too.
    RunCommand(IDCANCEL);
}

} // namespace platform
