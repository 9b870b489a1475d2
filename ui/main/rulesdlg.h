// CRulesDlg is the short page of how to play: placing, turns, the rating
// after a game, the keys, and playing over the network and the internet.
// Like the About dialog it is created hidden; OK, Escape and the close box
// only hide it. F1 and the About dialog's "Как играть" open it.
#pragma once

#include "dialog.h"

class CRulesDlg : public platform::Dialog {
public:
    explicit CRulesDlg(QWidget* owner = nullptr);
};
