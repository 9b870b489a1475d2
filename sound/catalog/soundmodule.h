// The sound player lives in a module of its own, kelvora_sound.so, which
// links Qt Multimedia and through it the sound server's libraries: the game
// loads it when the first game starts, so that none of them is loaded, nor
// costs time and memory, at start-up. The module has one entry point, which
// makes a player that the caller owns; the module stays loaded for the
// rest of the run.
#pragma once

#include "sounds.h"

#define KELVORA_SOUND_MODULE_ENTRY KelvoraNewSoundPlayer

constexpr const char* SOUND_MODULE_FILE = "kelvora_sound.so";
constexpr const char* SOUND_MODULE_ENTRY_NAME = "KelvoraNewSoundPlayer";

using NewSoundPlayer = ISoundPlayer* (*)();
