// Dialog is a modeless dialog built from a template in dialog units: a
// captioned window with push buttons, check boxes, static texts, pictures,
// edit fields and a list box, each reached by its control id. Each button and
// check box runs the command its dialog set for its id when clicked; Enter
// runs the focused button's or else the default button's, unless that button
// is off, and Escape and the close box IDCANCEL's. Until a dialog sets them, IDOK and IDCANCEL hide
// the dialog, which stays alive and can be shown again.
#pragma once

#include "messagebox.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <span>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {

// The command ids of OK and Cancel, which hide a dialog unless it says
// otherwise.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

enum class ControlKind {
    Button,
    DefaultButton,
    CheckBox,
    Static,
    CenteredStatic,
    FramedStatic,
    Picture,
    Edit,
    ListBox
};

struct ControlTemplate {
    int id; // control id; 0 or -1 for a control nobody addresses
    ControlKind kind;
    const char* text; // UTF-8; for a Picture the bitmap resource id in decimal
    int x, y, w, h;   // dialog units
};

struct DialogTemplate {
    int id; // resource id
    const char* caption;
    int w, h;                                  // dialog units
    bool systemMenu;                           // has a close box
    std::span<const ControlTemplate> controls; // in tab order
    // The translation context of the caption and the controls' texts, which
    // are then English source texts marked with QT_TRANSLATE_NOOP; none for
    // texts shown as they stand.
    const char* textContext = nullptr;
};

class Dialog : public QDialog {
public:
    explicit Dialog(const DialogTemplate& tmpl, QWidget* owner = nullptr);

    QWidget* Control(int id) const;
    QPushButton* Button(int id) const;
    QLabel* Static(int id) const;
    QLineEdit* Edit(int id) const;
    QListWidget* ListBox(int id) const;

    // The list box's selected row, or -1.
    int SelectedRow(int listId) const;
    bool IsChecked(int checkBoxId) const;
    void SetChecked(int checkBoxId, bool checked);

    void ShowControl(int id, bool show);
    // Shows or hides the dialog (hiding keeps it alive).
    void ShowDialog(bool show);

protected:
    // What the control id does, in place of what it did before.
    void SetCommand(int id, std::function<void()> command);
    // The button that Enter runs when no button has the focus, in place of
    // the first default button of the template.
    void SetDefaultButton(int id);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QWidget* MakeControl(const ControlTemplate& control, const char* textContext);
    // Enter means the focused push button, or else the default one.
    int EnterCommandId() const;
    void RunCommand(int id);

    std::map<int, QWidget*> m_controls;
    std::map<int, std::function<void()>> m_commands;
    int m_defaultId = IDOK;
    bool m_hasCloseBox = false;
};

} // namespace platform
