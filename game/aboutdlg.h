// CAboutDlg is the About dialog 143: the logo, the program's name, which
// picture button starts what, and who made the game. It is created hidden and
// has no code of its own: OK, Escape and the close box only hide it, and the
// main window shows it again.
#pragma once

#include "platform/dialog.h"

class CAboutDlg : public platform::Dialog {
public:
    explicit CAboutDlg(QWidget* owner = nullptr);
};
