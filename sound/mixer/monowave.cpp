/*
 * Walks the chunks of a RIFF WAVE file in memory and returns the samples of the data chunk,
 * provided a matching format chunk came before it. Bounds are checked before the helpers read, as
 * they check none themselves.
 */
#include "monowave.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t CHUNK_HEADER = 8;
constexpr std::size_t FORMAT_SIZE = 16;
constexpr std::uint16_t FORMAT_PCM = 1;

// Starts from the highest byte, as the lowest is stored first: 0x22 0x56 gives 0x5622, or 22050.
std::uint32_t Little(std::span<const unsigned char> bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
        value = value << 8 | bytes[at + i];
    }
    return value;
}

bool Tagged(std::span<const unsigned char> bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

bool IsMonoPcm16(std::span<const unsigned char> format, int rate) {
    // The size is tested first, since the fields read after it reach up to byte 15.
    return format.size() >= FORMAT_SIZE && Little(format, 0, 2) == FORMAT_PCM &&
           Little(format, 2, 2) == 1 && Little(format, 4, 4) == static_cast<std::uint32_t>(rate) &&
           Little(format, 14, 2) == 16;
}

} // namespace

std::optional<std::vector<std::int16_t>> ReadMonoWave(std::span<const unsigned char> file,
                                                      int rate) {
    if (file.size() < 12 || !Tagged(file, 0, "RIFF") || !Tagged(file, 8, "WAVE")) {
        return std::nullopt;
    }
    bool formatRead = false;
    // Chunks follow one another, each padded to an even length.
    for (std::size_t at = 12; file.size() - at >= CHUNK_HEADER;) {
        const std::size_t size = Little(file, at + 4, 4);
        const std::size_t body = at + CHUNK_HEADER;
        // Compared with what remains, as adding a huge size to body could overflow where size_t is
        // 32 bits wide.
        if (size > file.size() - body) {
            return std::nullopt;
        }
        const std::span<const unsigned char> chunk = file.subspan(body, size);
        if (Tagged(file, at, "fmt ")) {
            if (!IsMonoPcm16(chunk, rate)) {
                return std::nullopt;
            }
            formatRead = true;
        } else if (Tagged(file, at, "data")) {
            if (!formatRead) {
                return std::nullopt;
            }
            // An odd last byte is dropped: 5 bytes make 2 samples.
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<std::int16_t>(Little(chunk, 2 * i, 2));
            }
            return samples;
        }
        at = body + size + (size & 1);
        // When the padding byte is absent at the end, at lies one past the size, and the loop's
        // unsigned subtraction would wrap round.
        if (at > file.size()) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}
