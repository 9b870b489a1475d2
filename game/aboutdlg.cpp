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

constexpr const char* VERSION_TEXT = "Версия " KELVORA_VERSION;

// OK shares its row with the key to the rules; the version is under them.
constexpr std::array<platform::ControlTemplate, 5> ABOUT_CONTROLS = {{
    {platform::IDOK, platform::ControlKind::Button, "OK", 7, 74, 84, 11},
    {CAboutDlg::ID_RULES_BUTTON, platform::ControlKind::Button, "Как играть", 95, 74, 84, 11},
    {-1, platform::ControlKind::Picture, "149", 7, 11, 50, 58},
    {ID_ABOUT_TEXT, platform::ControlKind::FramedStatic, ABOUT_TEXT, 58, 7, 121, 67},
    {CAboutDlg::ID_VERSION_TEXT, platform::ControlKind::CenteredStatic, VERSION_TEXT, 7, 88, 172,
     8},
}};

constexpr platform::DialogTemplate ABOUT_DIALOG = {143, "Об авторе", 186,
                                                   100, true,        ABOUT_CONTROLS};

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner, std::function<void()> openRules)
    : platform::Dialog(ABOUT_DIALOG, owner), m_openRules(std::move(openRules)) {}

void CAboutDlg::OnCommand(int id) {
    if (id != ID_RULES_BUTTON) {
        platform::Dialog::OnCommand(id);
        return;
    }
    ShowDialog(false);
    if (m_openRules) {
        m_openRules();
    }
}
