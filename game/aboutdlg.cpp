#include "game/aboutdlg.h"

#include <array>

namespace {

constexpr int ID_ABOUT_TEXT = 1000;

// One paragraph that the framed static wraps at its width; the runs of spaces
// inside the help items are part of it.
constexpr const char* ABOUT_TEXT = "**************Kelvora**************"
                                   " "
                                   "Расстановка кораблей-\"Корабли\""
                                   " "
                                   "Игра   с   компом  -  \"Один игрок\""
                                   " "
                                   "Сетевая      игра      -     \"Сеть\""
                                   " "
                                   "Автор: команда Kelvora, kelvora@example.org";

constexpr std::array<platform::ControlTemplate, 3> ABOUT_CONTROLS = {{
    {platform::IDOK, platform::ControlKind::Button, "OK", 7, 74, 172, 11},
    {-1, platform::ControlKind::Picture, "149", 7, 11, 50, 58},
    {ID_ABOUT_TEXT, platform::ControlKind::FramedStatic, ABOUT_TEXT, 58, 7, 121, 67},
}};

constexpr platform::DialogTemplate ABOUT_DIALOG = {143, "Об авторе", 186, 92, true, ABOUT_CONTROLS};

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : platform::Dialog(ABOUT_DIALOG, owner) {}
