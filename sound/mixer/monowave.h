// The samples of a WAV file holding 16-bit mono PCM at a given rate, the form
// of the game's embedded sounds. Anything else (another format, rate or
// channel count, a chunk that runs past the end) is no sound at all, so a
// damaged resource is silence and never a read out of bounds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

std::optional<std::vector<std::int16_t>> ReadMonoWave(std::span<const unsigned char> file,
                                                      int rate);
