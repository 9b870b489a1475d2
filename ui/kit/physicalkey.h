// The letter keys of the game work by where they lie on the keyboard, not by
// the letter the active layout gives them: with a Russian layout the key
// that gives "ф" is still A. PhysicalKey names a key event by the Latin
// letter of its physical key on a standard (QWERTY) keyboard, read from the
// key's native code; keys that are no letter keys keep Qt's name.
#pragma once

class QKeyEvent;

namespace platform {

// Qt::Key_A to Qt::Key_Z for a letter key by its place on the keyboard;
// otherwise event.key(). Without a native code (a synthesised event) a
// Latin letter is taken as it is.
int PhysicalKey(const QKeyEvent& event);

// The Latin letter key at a native scan code of the X and Wayland keyboards
// (evdev code + 8), or 0 when that key is no letter key.
int LetterAtScanCode(unsigned scanCode);

} // namespace platform
