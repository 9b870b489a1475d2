// A test-only translation that marks every text it translates as
// "⟦source⟧", so that a text shown unmarked is one that escaped tr(). It
// marks the game's texts only where the .ts file holds them, so a text that
// lupdate cannot find (a tr() of a variable) shows unmarked too; Qt's own
// texts (contexts "Q" and a capital) it marks all. The board's row letters
// become capitals, ten of them as ever.
#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTranslator>

#include <memory>

namespace testsupport {

class PseudoTranslator : public QTranslator {
public:
    // The game's messages are those of tsFile (any of the .ts files).
    explicit PseudoTranslator(const QString& tsFile);

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;

    // How many messages the .ts file gave.
    qsizetype MessageCount() const { return m_messages.size(); }

private:
    QSet<QString> m_messages; // context + '\n' + source
};

// What of text is not marked by the pseudo-translation, beyond digits,
// punctuation, single letters (a cell's row) and the game's name: empty
// when all of it was translated.
QString UnmarkedWords(const QString& text);

// The words of one language against those of the others, from the .ts files
// of a folder: a word of another language's texts (or of the English
// source) that none of this language's texts holds is foreign to it.
class LanguageWords {
public:
    LanguageWords(const QString& tsFolder, const QString& language);

    // How many words the language's own texts gave.
    qsizetype OwnCount() const { return m_own.size(); }
    // The words of text foreign to the language, empty when there are none.
    QString ForeignWords(const QString& text) const;

private:
    QSet<QString> m_own;
    QSet<QString> m_foreign;
};

} // namespace testsupport
