// Dialog is a modeless dialog built from a template in dialog units: a
// captioned window with push buttons, check boxes, static texts, pictures,
// edit fields and a list box, each reached by its control id. Clicking a
// button or a check box, Enter (the default button) and Escape (IDCANCEL)
// arrive as OnCommand; by default IDOK and IDCANCEL hide the dialog, which stays
// alive and can be shown again.
#pragma once

#include "messagebox.h"

#include <QDialog>
#include <QString>

#include <map>
#include <span>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {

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
    // A button was clicked, or Enter / Escape was pressed.
    virtual void OnCommand(int id);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QWidget* MakeControl(const ControlTemplate& control, const char* textContext);
    // Enter means the focused push button, or else the default one.
    int EnterCommandId() const;

    std::map<int, QWidget*> m_controls;
    int m_defaultId = IDOK;
    bool m_hasCloseBox = false;
};

} // namespace platform
