#include "game/aboutdlg.h"

#include <array>

namespace {

constexpr int ID_ABOUT_TEXT = 1000;

constexpr const char* CONTEXT = "AboutDialog";

// One paragraph that the framed static wraps at its width; a translation
// pads its help items with runs of spaces so that each begins a line.
constexpr const char* ABOUT_TEXT =
    QT_TRANSLATE_NOOP("AboutDialog", "**************Kelvora************** "
                                     "Placing the ships - \"Ships\" "
                                     "A game against the computer - \"One player\" "
                                     "A game on the network - \"Network\" "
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
