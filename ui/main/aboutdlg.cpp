#include "aboutdlg.h"

#include <QCoreApplication>
#include <QLabel>

#include <array>

namespace {

constexpr int ID_ABOUT_TEXT = 1000;

constexpr const char* CONTEXT = "AboutDialog";

struct AboutText {
    Q_DECLARE_TR_FUNCTIONS(AboutDialog)
};

// What the framed static shows, wrapped at its width. The game's own Russian
// text is one paragraph whose runs of spaces start each help item on a line
// of its own; the English one breaks its lines.
constexpr const char* ABOUT_TEXT =
    QT_TRANSLATE_NOOP("AboutDialog", "**************Kelvora**************\n"
                                     "Place the ships: \"Ships\"\n"
                                     "Play the computer: \"One player\"\n"
                                     "Play on the network: \"Network\"\n"
                                     "Author: the Kelvora team");

// OK shares its row with the key to the rules, and the key to the statistics
// stands under that; the version is under them, filled in by the constructor.
constexpr std::array<platform::ControlTemplate, 6> ABOUT_CONTROLS = {{
    {platform::IDOK, platform::ControlKind::Button, QT_TRANSLATE_NOOP("AboutDialog", "OK"), 7, 74,
     84, 11},
    {CAboutDlg::ID_RULES_BUTTON, platform::ControlKind::Button,
     QT_TRANSLATE_NOOP("AboutDialog", "How to play"), 95, 74, 84, 11},
    {CAboutDlg::ID_STATISTICS_BUTTON, platform::ControlKind::Button,
     QT_TRANSLATE_NOOP("AboutDialog", "Statistics"), 95, 88, 84, 11},
    {-1, platform::ControlKind::Picture, "149", 7, 11, 50, 58},
    {ID_ABOUT_TEXT, platform::ControlKind::FramedStatic, ABOUT_TEXT, 58, 7, 121, 67},
    {CAboutDlg::ID_VERSION_TEXT, platform::ControlKind::CenteredStatic, "", 7, 102, 172, 8},
}};

constexpr platform::DialogTemplate ABOUT_DIALOG = {
    143,    QT_TRANSLATE_NOOP("AboutDialog", "About Kelvora"), 186, 114, true, ABOUT_CONTROLS,
    CONTEXT};

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner, std::function<void()> openRules,
                     std::function<void()> openStatistics)
    : platform::Dialog(ABOUT_DIALOG, owner), m_openRules(std::move(openRules)),
      m_openStatistics(std::move(openStatistics)) {
    Static(ID_VERSION_TEXT)->setText(AboutText::tr("Version %1").arg(KELVORA_VERSION));
    // Each key hides the dialog before what it opens shows.
    for (const auto& [id, open] : {std::pair{ID_RULES_BUTTON, &m_openRules},
                                   std::pair{ID_STATISTICS_BUTTON, &m_openStatistics}}) {
        SetCommand(id, [this, open = open] {
            ShowDialog(false);
            if (*open) {
                (*open)();
            }
        });
    }
}
