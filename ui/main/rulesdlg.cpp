/*
 * Builds the rules page from constant templates: one framed text and one button below it. The
 * constructor only hands the outer template to the base dialog, and no other code here runs
 * afterwards, so a change to the page is a change to the tables. The texts are merely marked for
 * translation here and travel with their context name.
 */
#include "rulesdlg.h"

#include <array>

namespace {

constexpr int ID_RULES_TEXT = 1000;

// Has to equal the literal context in each QT_TRANSLATE_NOOP below: the macro only marks a text
// for extraction and yields it untranslated, so a lookup under another name would find nothing.
constexpr const char* CONTEXT = "RulesDialog";

// Paragraphs apart by an empty line; the framed static wraps each at its width.
constexpr const char* RULES_TEXT = QT_TRANSLATE_NOOP(
    "RulesDialog",
    "Placing. Press \"Ships\" and place your ten ships: one four-decker, two "
    "three-deckers, three two-deckers and four one-deckers. A ship follows the mouse, the "
    "right button turns it, the left one places it. Ships may not touch, not even at their "
    "corners. The A key places the ships left at random.\n\n"
    "Turns. Fire at the right board. A hit (hit or sunk) - fire again; a miss - the "
    "opponent's turn. The water around a sunk ship is marked by itself. Whoever first sinks "
    "all ten ships wins.\n\n"
    "Rating. At the end of a game your rating shows: how many of your shots hit, in per "
    "cent. After a win you may write your name into the champions table, which keeps the 15 "
    "best results. It is shown in the side panel (the arrow button at the top right).\n\n"
    "Keys. Tab - over the buttons and boards, arrows - the ship or the aiming frame, Enter - "
    "place the ship or fire, Space or R - turn the ship, A - place the rest, S - sound, "
    "Ctrl+N - a game against the computer, Ctrl+= and Ctrl+- - larger and smaller, Ctrl+0 - "
    "the natural size, F1 - this page, F10 - minimise, Ctrl+Q - quit.\n\n"
    "Network game. Press \"Network\". \"Create\" - wait for an opponent, \"Connect\" - "
    "join a game from the list. Games on one local network find each other by themselves. "
    "Whoever created the game fires first.\n\n"
    "Over the internet. The opponent behind a router presses \"By address\" and types the "
    "address of whoever created the game. The creator's router and firewall must let the "
    "ports 20001 (TCP) and 20000 (UDP) through.");

// The figures fit the 320 by 255 page: the text spans 7 to 313 across and ends at 231, five above
// the button, which is centred by (320 - 54) / 2 = 133. A longer text needs a taller frame, button
// position and page together.
constexpr std::array<platform::ControlTemplate, 2> RULES_CONTROLS = {{
    {platform::IDOK, platform::ControlKind::Button, QT_TRANSLATE_NOOP("RulesDialog", "OK"), 133,
     236, 54, 12},
    {ID_RULES_TEXT, platform::ControlKind::FramedStatic, RULES_TEXT, 7, 7, 306, 224},
}};

constexpr platform::DialogTemplate RULES_DIALOG = {
    0, QT_TRANSLATE_NOOP("RulesDialog", "How to play"), 320, 255, true, RULES_CONTROLS, CONTEXT};

} // namespace

CRulesDlg::CRulesDlg(QWidget* owner) : platform::Dialog(RULES_DIALOG, owner) {}
