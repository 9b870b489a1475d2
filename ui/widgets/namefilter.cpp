/*
 * Restricts a line edit to text whose every character Windows-1251 holds in printable form: one
 * predicate drives the validator, and the edit's rejection signal brings up the hint as a tooltip.
 */
#include "namefilter.h"

#include "cp1251.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace {

struct NameFilterText {
    Q_DECLARE_TR_FUNCTIONS(NameDialog)
};

class StorableNameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        // Invalid, not Intermediate, makes the line edit refuse the change outright and emit
        // inputRejected.
        return IsStorableName(input) ? Acceptable : Invalid;
    }
};

} // namespace

QString NameCharactersHint() {
    return NameFilterText::tr(
        "A name may hold Latin and Cyrillic letters, digits and punctuation.");
}

bool IsStorableName(const QString& text) {
    // UCS-4 joins surrogate pairs, so each check sees a whole code point; empty text passes.
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](uint cp) { return platform::Cp1251HoldsPrintable(cp); });
}

void FilterNameField(QLineEdit& field) {
    field.setValidator(new StorableNameValidator(&field));
    field.setToolTip(NameCharactersHint());
    field.setAccessibleDescription(NameCharactersHint());
    QObject::connect(&field, &QLineEdit::inputRejected, &field, [&field] {
        QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), NameCharactersHint(),
                           &field);
    });
}
