// What the name field of the winner's dialog takes: only the characters the
// champions file's code page (Windows-1251) holds and can show, so that a
// name is stored as it was typed. Any other character is refused as it is
// typed or pasted, and the field then says which characters it takes.
#pragma once

#include <QString>

class QLineEdit;

// The characters a name may hold, in the game's language.
QString NameCharactersHint();

// Whether text holds only characters a name may hold.
bool IsStorableName(const QString& text);

// Makes field refuse what a name cannot hold and tell so.
void FilterNameField(QLineEdit& field);
