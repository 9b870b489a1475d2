// Bytes of a "Fleets.txt" of any content through the history's reader: a
// history read holds at most its bound of whole fleets and reads back as it
// was written, and the hard level learns habits from it whenever it holds a
// fleet; whatever else is no history, never a part of one.
#include "fleethabits.h"
#include "fleethistory.h"
#include "require.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto history = ReadFleetHistory(bytes);
    if (!history) {
        Require(DecodeFleetHistory(bytes).fleets.empty());
        return 0;
    }
    Require(history->fleets.size() <= HISTORY_FLEETS);
    const std::string written = EncodeFleetHistory(*history);
    Require(written.size() <= HISTORY_FILE_MOST_BYTES);
    const auto reread = ReadFleetHistory(written);
    Require(reread && reread->fleets == history->fleets);
    Require(LearnFleetHabits(*history).has_value() == !history->fleets.empty());
    return 0;
}
