// CAboutDlg is the About dialog 143: the logo, the program's name, which
// picture button starts what, who made the game, its version, and the key
// "Как играть" to the page of rules, and the key to the statistics page. It
// is created hidden: OK, Escape and the close box only hide it, and the main
// window shows it again.
#pragma once

#include "dialog.h"

#include <functional>

class CAboutDlg : public platform::Dialog {
public:
    // openRules runs when "Как играть" is pressed, openStatistics when the
    // statistics key is, each after the dialog has hidden.
    explicit CAboutDlg(QWidget* owner = nullptr, std::function<void()> openRules = {},
                       std::function<void()> openStatistics = {});

    static constexpr int ID_RULES_BUTTON = 1001;
    static constexpr int ID_VERSION_TEXT = 1002;
    static constexpr int ID_STATISTICS_BUTTON = 1003;

private:
    std::function<void()> m_openRules;
    std::function<void()> m_openStatistics;
};
