// Bytes of a record of games of any content through its reader: whatever it
// takes for a record is one that the writer would write, and that reads back
// as it was, byte for byte.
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
    Require(EncodeGameRecords(*read) == bytes);
    return 0;
}
