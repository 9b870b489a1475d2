#include "game/aboutdlg.h"

#include <array>

namespace {

constexpr int ID_ABOUT_TEXT = 1000;

constexpr const char* CONTEXT = "AboutDialog";

// What the framed static shows, wrapped at its width. The game's own Russian
// text is one paragraph whose runs of spaces start each help item on a line
// of its own; the English one breaks its lines.
constexpr const char* ABOUT_TEXT =
    QT_TRANSLATE_NOOP("AboutDialog", "**************Kelvora**************\n"
                                     "Place the ships: \"Ships\"\n"
                                     "Play the computer: \"One player\"\n"
                                     "Play on the network: \"Network\"\n"
                                     "Author: the Kelvora team, kelvora@example.org");

constexpr std::array<platform::ControlTemplate, 3> ABOUT_CONTROLS = {{
    {platform::IDOK, platform::ControlKind::Button, QT_TRANSLATE_NOOP("AboutDialog", "OK"), 7, 74,
     172, 11},
    {-1, platform::ControlKind::Picture, "149", 7, 11, 50, 58},
    {ID_ABOUT_TEXT, platform::ControlKind::FramedStatic, ABOUT_TEXT, 58, 7, 121, 67},
}};

constexpr platform::DialogTemplate ABOUT_DIALOG = {
    143, QT_TRANSLATE_NOOP("AboutDialog", "About Kelvora"), 186, 92, true, ABOUT_CONTROLS, CONTEXT};

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : platform::Dialog(ABOUT_DIALOG, owner) {}
