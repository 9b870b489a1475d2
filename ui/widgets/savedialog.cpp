#include "savedialog.h"

#include "champions.h"
#include "cp1251.h"
#include "namefilter.h"
#include "window.h"

#include <QLineEdit>

#include <string>

namespace {

constexpr const char* CONTEXT = "NameDialog";

constexpr platform::ControlTemplate CONTROLS[] = {
    {platform::IDOK, platform::ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NameDialog", "OK"),
     65, 30, 50, 14},
    {-1, platform::ControlKind::CenteredStatic, QT_TRANSLATE_NOOP("NameDialog", "Type your name"),
     7, 7, 172, 8},
    {CSaveDialog::ID_NAME_EDIT, platform::ControlKind::Edit, "", 7, 15, 172, 12},
};

constexpr platform::DialogTemplate TEMPLATE = {
    197, QT_TRANSLATE_NOOP("NameDialog", "Saving the result"), 186, 51, true, CONTROLS, CONTEXT};

// The texts of the name field's own menu, which Qt draws, listed so that the
// game's translations carry them: Qt has no translation of its own in
// Belarusian or Kazakh. Elsewhere they are Qt's own words.
[[maybe_unused]] constexpr const char* NAME_FIELD_MENU_TEXTS[] = {
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),      QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),       QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),     QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
};

} // namespace

CSaveDialog::CSaveDialog(QWidget* parent) : platform::Dialog(TEMPLATE, parent) {
    FilterNameField(*Edit(ID_NAME_EDIT));
    SetCommand(platform::IDOK, [this] {
        SendName();
        ShowDialog(false);
    });
}

// The name travels as the bytes the table stores, at most 99 of them.
void CSaveDialog::SendName() {
    if (!m_onName) {
        return;
    }
    std::string name = platform::Utf8ToCp1251(Edit(ID_NAME_EDIT)->text().toStdString());
    name.resize(std::min(name.size(), CHAMPIONS_TEXT_BYTES));
    m_onName(name);
}

// The game ends while the dialog waits for a name (its window is going, and
// takes its dialogs with it): the row is kept under the name typed so far, so
// a won game is not lost without a word; an empty field keeps nothing.
void CSaveDialog::hideEvent(QHideEvent* event) {
    platform::Dialog::hideEvent(event);
    const auto* window = dynamic_cast<const platform::Window*>(parentWidget());
    if (window != nullptr && window->IsDestroyed() && !Edit(ID_NAME_EDIT)->text().isEmpty()) {
        SendName();
    }
}

void CSaveDialog::showEvent(QShowEvent* event) {
    platform::Dialog::showEvent(event);
    QLineEdit* field = Edit(ID_NAME_EDIT);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}
