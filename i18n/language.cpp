#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace i18n {

namespace {

// The built-in translations, embedded by this folder's CMakeLists.txt.
constexpr const char* TRANSLATIONS_FOLDER = ":/i18n";
const QString TRANSLATION_PREFIX = QStringLiteral("kelvora_");
const QString TRANSLATION_SUFFIX = QStringLiteral(".qm");

// "en-US", "en_US" and "en" all name English; "C" and "POSIX" name no language.
QString LanguageOf(const QString& uiLanguage) {
    if (uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("POSIX")) {
        return QString();
    }
    // Cutting at '-' and then at '_' leaves the language alone: "zh_Hans-CN" becomes "zh_Hans",
    // then "zh". An empty name stays empty and so counts as naming no language.
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

QStringList ListLanguages() {
    QStringList languages{QString::fromLatin1(SOURCE_LANGUAGE)};
    const QStringList files = QDir(QString::fromLatin1(TRANSLATIONS_FOLDER))
                                  .entryList({TRANSLATION_PREFIX + '*' + TRANSLATION_SUFFIX});
    for (const QString& file : files) {
        // "kelvora_ru.qm" has 13 characters; without the 8 of the prefix and the 3 of the suffix,
        // "ru" is left.
        languages << file.mid(TRANSLATION_PREFIX.size(),
                              file.size() - TRANSLATION_PREFIX.size() - TRANSLATION_SUFFIX.size());
    }
    languages.sort();
    // English is put in by hand, so a built-in English file would list it twice.
    languages.removeDuplicates();
    return languages;
}

// The translation that speaks a desktop language: the one of its very region
// ("pt_BR" for "pt-BR"), else any of its language, so that a regional variant
// (de-AT, pt-PT, fr-CA) takes its language; empty when Kelvora has none.
QString TranslationFor(const QString& uiLanguage, const QString& language,
                       const QStringList& available) {
    const QString regional = QLocale(uiLanguage).name();
    if (available.contains(regional)) {
        return regional;
    }
    for (const QString& translation : available) {
        if (LanguageOf(translation) == language) {
            return translation;
        }
    }
    return QString();
}

} // namespace

// The translations are built in, so the folder is listed once: start-up asks
// three times before the window opens.
QStringList AvailableLanguages() {
    static const QStringList languages = ListLanguages();
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
    bool namesALanguage = false;
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = LanguageOf(uiLanguage);
        if (language.isEmpty()) {
            continue;
        }
        namesALanguage = true;
        const QString translation = TranslationFor(uiLanguage, language, available);
        if (!translation.isEmpty()) {
            return translation;
        }
    }
    return QString::fromLatin1(namesALanguage ? SOURCE_LANGUAGE : OWN_LANGUAGE);
}

QString DesktopLanguage() {
    return ChooseLanguage(QLocale::system().uiLanguages(), AvailableLanguages());
}

namespace {

// The Translation spoken now, the innermost of those alive.
Translation* s_current = nullptr;

} // namespace

// QLocale() copies the present default and s_current is still the outer Translation; both must be
// taken before Install changes them. A file that fails to load adds no translator, and its texts
// fall through to whatever else is installed.
Translation::Translation(const QString& language)
    : m_language(language), m_previousDefault(QLocale()), m_outer(s_current) {
    // Qt's own texts first, so that the game's own take precedence.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        Add(std::move(qt));
    }
    auto own = std::make_unique<QTranslator>();
    if (own->load(QString::fromLatin1(TRANSLATIONS_FOLDER) + '/' + TRANSLATION_PREFIX + language +
                  TRANSLATION_SUFFIX)) {
        Add(std::move(own));
    }
    Install();
}

Translation::Translation(std::unique_ptr<QTranslator> translator, const QString& language)
    : m_language(language), m_previousDefault(QLocale()), m_outer(s_current) {
    Add(std::move(translator));
    Install();
}

Translation::~Translation() {
    Uninstall();
    QLocale::setDefault(m_previousDefault);
    // Must precede the outer's Install, which would otherwise not see itself as current. The
    // default restored above lasts only when there is no outer, since Install sets its own.
    s_current = m_outer;
    if (m_outer != nullptr) {
        m_outer->Install();
    }
}

void Translation::Add(std::unique_ptr<QTranslator> translator) {
    m_translators.push_back(std::move(translator));
}

void Translation::Install() {
    // Holds only on the first install; when an inner Translation ends, s_current is already this
    // one and the outer's translators are long removed.
    if (m_outer != nullptr && s_current == m_outer) {
        m_outer->Uninstall();
    }
    // Qt asks the translator installed last first, and does not own them: m_translators keeps them
    // alive.
    for (const std::unique_ptr<QTranslator>& translator : m_translators) {
        QCoreApplication::installTranslator(translator.get());
    }
    QLocale::setDefault(QLocale(m_language));
    s_current = this;
}

void Translation::Uninstall() {
    for (const std::unique_ptr<QTranslator>& translator : m_translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

} // namespace i18n
