// Bytes of a record of games of any content through its reader: whatever it
// takes for a record is one that the writer would write, and that reads back
// as it was, byte for byte; a record of the first version is written in the
// second and reads back as the same games.
#include "gamerecord.h"
#include "require.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<GameRecords> read = DecodeGameRecords(bytes);
    if (!read) {
        return 0;
    }
    Require(read->size() <= RECORD_MOST_GAMES);
    const std::string written = EncodeGameRecords(*read);
    if (bytes.starts_with("kelvora games 1\n")) {
        Require(written.size() <= RECORD_FILE_MOST_BYTES);
        Require(DecodeGameRecords(written) == read);
    } else {
        Require(written == bytes);
    }
    return 0;
}
