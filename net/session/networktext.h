// The translation context of what the network game tells the player:
// NetworkText::tr("...") in the game's language.
#pragma once

#include <QCoreApplication>

struct NetworkText {
    Q_DECLARE_TR_FUNCTIONS(Network)
};
