// The game's language. Kelvora's texts are written in English in the source
// and translated by the .ts files of this folder, which are built into the
// binary; Russian, the game's own language, is one of them. Which language a
// run speaks is decided once at start: the --lang option, else the first of
// the desktop's languages Kelvora has, else Russian on a C or POSIX locale
// (or none set) and English on any other.
//
// While a Translation lives, Qt's tr() answers in its language, Qt's own
// texts (standard buttons, the line edit's menu) follow where Debian's Qt
// translations are installed, and QLocale's default is that language, which
// also picks the pictures with words painted for it (see res/).
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace i18n {

// English, which the source is written in.
inline constexpr const char* SOURCE_LANGUAGE = "en";
// The game's own language, spoken where the desktop names none.
inline constexpr const char* OWN_LANGUAGE = "ru";

// The languages Kelvora speaks, sorted: English and one for each built-in
// translation.
QStringList AvailableLanguages();

// The language for a desktop whose languages are uiLanguages, in the order
// and form of QLocale::uiLanguages() ("en-US", "ru", or only "C" on a C or
// POSIX locale): the first whose language Kelvora speaks, a regional variant
// taking its language (de-AT speaks de, pt-PT speaks pt_BR); else Russian
// when the desktop names no language, English when it names only others.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// The language of the desktop this process runs on, by the rule above.
QString DesktopLanguage();

// The game speaks one language for as long as this lives: its translators
// are installed in the running QCoreApplication, and QLocale's default is
// set. A Translation made while another lives stands in for it until it is
// destroyed; then the other's translators and default come back. UI thread.
class Translation {
public:
    explicit Translation(const QString& language);
    // Speaks through translator in place of the built-in translations: for
    // tests that check which texts are translated.
    explicit Translation(std::unique_ptr<QTranslator> translator,
                         const QString& language = QString::fromLatin1(SOURCE_LANGUAGE));
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    const QString& Language() const { return m_language; }

private:
    void Add(std::unique_ptr<QTranslator> translator);
    void Install();
    void Uninstall();

    QString m_language;
    QLocale m_previousDefault;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    Translation* m_outer;
};

} // namespace i18n
