// The game's sounds are read from WAV files of 16-bit mono PCM at one rate;
// whatever else a file holds, or a file cut short, is read as no sound.
#include "case_name.h"
#include "monowave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first, as WAV files keep their numbers: 300 is 0x012c and goes out as 2c
// 01.
void PutLittle(Bytes& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// The declared size is given apart from the body, so that a case can state a size that is not
// true. The tag must have at least four characters, as exactly four are copied.
Bytes Chunk(const char* tag, const Bytes& body, std::uint32_t declared) {
    Bytes chunk(tag, tag + 4);
    PutLittle(chunk, declared, 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    // RIFF chunks begin at even places, so an odd body gets a zero after it that the declared size
    // leaves out: three bytes declare 3 but take up 4.
    if (body.size() % 2 == 1) {
        chunk.push_back(0);
    }
    return chunk;
}

Bytes Chunk(const char* tag, const Bytes& body) {
    return Chunk(tag, body, static_cast<std::uint32_t>(body.size()));
}

// Lays out the 16 bytes of a PCM format chunk. The last three numbers are bytes a second, bytes a
// frame and bits a sample: mono at 22050 with 16 bits gives 44100, 2 and 16.
Bytes Format(int format, int channels, int rate, int bits) {
    Bytes body;
    PutLittle(body, format, 2);
    PutLittle(body, channels, 2);
    PutLittle(body, rate, 4);
    PutLittle(body, rate * channels * bits / 8, 4);
    PutLittle(body, channels * bits / 8, 2);
    PutLittle(body, bits, 2);
    return body;
}

// 1, -2 and 300 as 16-bit little-endian samples.
const Bytes SAMPLES = {0x01, 0x00, 0xfe, 0xff, 0x2c, 0x01};

// The size in the header counts WAVE and the chunks but not the eight bytes before them. The good
// mono file declares 4 + 24 + 14 = 42 and is 50 bytes long.
Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& chunk : chunks) {
        body.insert(body.end(), chunk.begin(), chunk.end());
    }
    Bytes file = {'R', 'I', 'F', 'F'};
    PutLittle(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

struct WaveCase {
    const char* name;
    Bytes file;
    bool read;
};

// Must stand above CASES, as SAMPLES does: objects in one file are initialised from top to bottom,
// and the cases copy both.
const Bytes MONO = Chunk("fmt ", Format(1, 1, 22050, 16));

// Most refused cases differ from the good file in one respect. The size 0xffffffff would wrap
// round to 0 in 32 bits if one were added for padding, so it tries the reader's bounds arithmetic.
const WaveCase CASES[] = {
    {"MonoPcm", Riff({MONO, Chunk("data", SAMPLES)}), true},
    {"AnOddChunkBeforeTheData",
     Riff({MONO, Chunk("LIST", {'a', 'b', 'c'}), Chunk("data", SAMPLES)}), true},
    {"AnotherRate", Riff({Chunk("fmt ", Format(1, 1, 44100, 16)), Chunk("data", SAMPLES)}), false},
    {"Stereo", Riff({Chunk("fmt ", Format(1, 2, 22050, 16)), Chunk("data", SAMPLES)}), false},
    {"EightBits", Riff({Chunk("fmt ", Format(1, 1, 22050, 8)), Chunk("data", SAMPLES)}), false},
    {"FloatSamples", Riff({Chunk("fmt ", Format(3, 1, 22050, 16)), Chunk("data", SAMPLES)}), false},
    {"DataBeforeItsFormat", Riff({Chunk("data", SAMPLES), MONO}), false},
    {"NoData", Riff({MONO}), false},
    {"DataLongerThanTheFile", Riff({MONO, Chunk("data", SAMPLES, 4000)}), false},
    {"ADeclaredSizeNearTheLimit", Riff({MONO, Chunk("LIST", {}, 0xffffffffU)}), false},
    {"NotRiff", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
    {"CutInTheHeader", Bytes{'R', 'I', 'F', 'F'}, false},
};

class MonoWaveTest : public testing::TestWithParam<WaveCase> {};

TEST_P(MonoWaveTest, ReadsOnlyMonoPcmAtTheRate) {
    const auto samples = ReadMonoWave(GetParam().file, 22050);
    // Stops here on a mismatch; the samples are compared only where the file was meant to be read.
    ASSERT_EQ(samples.has_value(), GetParam().read);
    if (samples) {
        EXPECT_EQ(*samples, (std::vector<std::int16_t>{1, -2, 300}));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MonoWaveTest, testing::ValuesIn(CASES), CaseName());

// Every prefix of a good file is read as no sound, never past its end.
TEST(MonoWaveCutTest, EveryPrefixOfAFileIsNoSound) {
    const Bytes file = Riff({MONO, Chunk("data", SAMPLES)});
    // Stops one byte short of the full length, since the whole file is a good one. The longest
    // prefix lacks just the last byte of the last sample.
    for (std::size_t size = 0; size < file.size(); ++size) {
        // A copy of exactly this size, so that the bytes cut off do not lie behind it in the same
        // buffer.
        const std::vector<unsigned char> prefix(file.begin(),
                                                file.begin() + static_cast<long>(size));
        EXPECT_FALSE(ReadMonoWave(prefix, 22050).has_value()) << size;
    }
}

} // namespace
