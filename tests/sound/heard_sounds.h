// Where a recording of the game's sound output holds each sound asked for,
// whole and in its turn. The recording is the exact sum of the sounds played
// (a null sink at their own format gives back what it is sent), and each
// sound begins at least a shot's lead after the one before it: so the first
// loud sample after the last sound found is where the next one begins. A
// sound is heard when the recording there is that sound for the length of a
// lead (its first few milliseconds may be missing, as a sound server drops
// them from a stream that starts); it is then taken out of the recording, so
// that the next one shows.
#pragma once

#include "sounds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// For each sound asked for, in order, the sample where the recording holds
// it, or nothing where it was not heard.
std::vector<std::optional<std::size_t>> WhereHeard(const std::vector<std::int16_t>& recording,
                                                   const std::vector<Sound>& asked,
                                                   const SoundSamples& sounds, int rate);
