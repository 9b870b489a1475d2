/*
 * Marks every text it translates with a pair of brackets, and finds the words in a shown text that
 * escaped translation or belong to another language. The translator loads its messages from a .ts
 * file once, when constructed, and looks each text up by context and source together. Stripping
 * the bracketed parts from what a window shows then leaves the untranslated words. For real
 * languages, word sets built from a folder of .ts files take the place of the marks.
 */
#include "pseudo_translation.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace testsupport {

namespace {

const QString OPEN_MARK = QStringLiteral("\u27E6");
const QString CLOSE_MARK = QStringLiteral("\u27E7");

// The second character is read only after a 'Q', so an empty context is simply not Qt's.
// "QLineEdit" passes, "Quit" does not.
bool IsQtContext(const char* context) {
    return context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
}

// The newline keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would give the
// same key.
QString Key(const QString& context, const QString& source) {
    return context + QLatin1Char('\n') + source;
}

// Words as UnmarkedWords counts them: two letters or more, in lower case.
QStringList WordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        words << match.next().captured().toLower();
    }
    return words;
}

// The words of a .ts file's sources and of its translations.
struct TsWords {
    QSet<QString> sources;
    QSet<QString> translations;
};

// A file that cannot be opened gives two empty sets, which callers see only as a low word count.
TsWords ReadWords(const QString& tsFile) {
    TsWords words;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return words;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("source")) {
            for (const QString& word : WordsOf(xml.readElementText())) {
                words.sources.insert(word);
            }
        } else if (xml.name() == QLatin1String("translation")) {
            // With its numerus forms, if any.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (const QString& word : WordsOf(text)) {
                words.translations.insert(word);
            }
        }
    }
    return words;
}

} // namespace

LanguageWords::LanguageWords(const QString& tsFolder, const QString& language) {
    const QDir folder(tsFolder);
    QSet<QString> sources;
    for (const QString& name : folder.entryList({QStringLiteral("kelvora_*.ts")})) {
        const TsWords words = ReadWords(folder.filePath(name));
        sources.unite(words.sources);
        (name == QStringLiteral("kelvora_%1.ts").arg(language) ? m_own : m_foreign)
            .unite(words.translations);
    }
    (language == QLatin1String("en") ? m_own : m_foreign).unite(sources);
    // Must follow the reading of every file: a word that two languages share is in both sets until
    // here, and counts as the language's own.
    m_foreign.subtract(m_own);
    m_foreign.remove(QStringLiteral("kelvora"));
}

QString LanguageWords::ForeignWords(const QString& text) const {
    QStringList foreign;
    for (const QString& word : WordsOf(text)) {
        if (m_foreign.contains(word)) {
            foreign << word;
        }
    }
    return foreign.join(QLatin1Char(' '));
}

PseudoTranslator::PseudoTranslator(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            // Holds for all the sources that follow, until the next context's name replaces it.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            m_messages.insert(Key(context, xml.readElementText()));
        }
    }
}

QString PseudoTranslator::translate(const char* context, const char* sourceText, const char*,
                                    int) const {
    const QString source = QString::fromUtf8(sourceText);
    if (!IsQtContext(context) && !m_messages.contains(Key(QString::fromUtf8(context), source))) {
        // A null string tells Qt that there is no translation, so the source text is shown,
        // unmarked.
        return QString();
    }
    // Marks would make these ten letters twelve characters and shift each letter's place.
    if (source == QLatin1String("abcdefghij")) {
        return source.toUpper();
    }
    return OPEN_MARK + source + CLOSE_MARK;
}

QString UnmarkedWords(const QString& text) {
    // The innermost marked text first, so a translated text inside another
    // goes with it.
    static const QRegularExpression marked(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QString rest = text;
    // The -1 forces a first pass, and a pass that removes nothing ends the loop. "⟦a ⟦b⟧⟧" becomes
    // "⟦a ⟧", then empty.
    for (qsizetype length = -1; length != rest.size();) {
        length = rest.size();
        rest.remove(marked);
    }
    rest.remove(QStringLiteral("Kelvora"));
    QStringList words;
    for (auto match = word.globalMatch(rest); match.hasNext();) {
        words << match.next().captured();
    }
    return words.join(QLatin1Char(' '));
}

} // namespace testsupport
