// Bytes of a "Data.dat" of any content through the champions table's reader:
// every rating read lies in 0..100, and a table that was read and written
// again reads back as it was written.
#include "champions.h"
#include "require.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChampionRows read = DecodeChampions({reinterpret_cast<const char*>(data), size});
    for (const ChampionRow& row : read) {
        Require(row.rating >= 0 && row.rating <= 100);
    }
    const ChampionRows reread = DecodeChampions(EncodeChampions(read));
    Require(reread.size() == read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        Require(reread[i].rating == read[i].rating);
    }
    Require(DecodeChampions(EncodeChampions(reread)) == reread);
    return 0;
}
