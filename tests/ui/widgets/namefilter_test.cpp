// The winner's name field takes only what the champions file holds, typed or
// pasted, and says which characters those are.
#include "dialog.h"
#include "savedialog.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Checks the character filter of the save dialog's name field by driving the real widget. A table
// pairs typed text with what the field must keep, and each row gets a new dialog so no text
// carries over. Typing drops a refused character and keeps its neighbours, while a paste is taken
// or refused as one piece. The last test reads the hint in the tooltip and accessible description.
struct TypedName {
    const char* what;
    QString typed;
    QString kept;
};

const TypedName TYPED_NAMES[] = {
    {"Latin", "Kelvora 2", "Kelvora 2"},
    {"Cyrillic with ё and punctuation", "Пётр-1, «Ёж»!", "Пётр-1, «Ёж»!"},
    {"a Latin letter with an accent", "José", "Jos"},
    {"a letter with a diaeresis among others", "Zoë Ann", "Zo Ann"},
    {"a character of another script", "Ли日", "Ли"},
    {"an emoji", "A\U0001F600B", "AB"},
};

// Types text one character at a time, as a keyboard layout of its script would.
void Type(QLineEdit& field, const QString& text) {
    // Goes by code point, not by QChar: U+1F600 is two UTF-16 units in a QString, and must arrive
    // as one key press rather than two lone surrogates.
    for (const uint cp : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&field, &release);
    }
}

TEST(NameFieldTest, KeepsOnlyTheCharactersTheFileHolds) {
    for (const TypedName& c : TYPED_NAMES) {
        CSaveDialog dialog(nullptr);
        QLineEdit* field = dialog.Edit(CSaveDialog::ID_NAME_EDIT);
        Type(*field, c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.what;
    }
}

TEST(NameFieldTest, APasteWithACharacterItCannotHoldIsRefusedWhole) {
    CSaveDialog dialog(nullptr);
    QLineEdit* field = dialog.Edit(CSaveDialog::ID_NAME_EDIT);
    Type(*field, "Ann ");
    for (const QString& pasted : {QString("Zoë"), QString("Пётр")}) {
        QApplication::clipboard()->setText(pasted);
        field->paste();
    }
    // "Zoë" leaves "Ann " untouched, without even its "Zo"; "Пётр" then goes in at the cursor,
    // after the space.
    EXPECT_EQ(field->text(), "Ann Пётр");
}

TEST(NameFieldTest, SaysWhichCharactersItTakes) {
    CSaveDialog dialog(nullptr);
    const QLineEdit* field = dialog.Edit(CSaveDialog::ID_NAME_EDIT);
    const QString hint = "Имя может содержать латинские и русские буквы, цифры и знаки препинания.";
    EXPECT_EQ(field->toolTip(), hint);
    EXPECT_EQ(field->accessibleDescription(), hint);
}

} // namespace
