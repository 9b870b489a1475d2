// kelvora_soundgen: makes the game's sounds anew and writes them as WAV files
// into the sound folder of a resource folder.
//
//   kelvora_soundgen <res folder>

#include "recipes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvora_soundgen <res folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sound";
    std::filesystem::create_directories(folder);
    for (const soundgen::Recipe& recipe : soundgen::Recipes()) {
        const std::vector<std::uint8_t> wav = soundgen::EncodeWav(recipe.make());
        std::ofstream file(folder / recipe.file, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(wav.data()),
                   static_cast<std::streamsize>(wav.size()));
        if (!file.flush()) {
            std::fprintf(stderr, "kelvora_soundgen: cannot write %s\n",
                         (folder / recipe.file).c_str());
            return 1;
        }
    }
    return 0;
}
