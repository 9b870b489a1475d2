// The game's sounds as the program embeds them (":/sound/<name>.wav"), read
// as 16-bit mono samples at SOUND_RATE in the order of Sound. A resource
// that is missing or in another format is an empty sound: silence.
#pragma once

#include "sounds.h"

SoundSamples EmbeddedSounds();
