// How long the main window takes from its start to the first paint of the
// champions list in the open side panel, with each kind of thing that may lie
// under the name "Data.dat". Prints one line per kind, the best of a few runs.
#include "kelvoradlg.h"
#include "quiet_network.h"
#include "uithread.h"

#include <QApplication>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int RUNS = 5;
constexpr std::uintmax_t FOUR_GB = std::uintmax_t{4} << 30;

void WriteFile(const std::string& bytes) {
    std::ofstream(CHAMPIONS_FILE_NAME, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Record(const std::string& name) {
    return name + "\x0B\x05\x07\x0C" + EncodeChampions({});
}

struct Kind {
    const char* what;
    void (*make)();
};

const Kind KINDS[] = {
    {"no file",
     [] {
     }},
    {"a full table",
     [] {
         ChampionRows rows;
         for (int i = 0; i < 15; ++i) {
             InsertChampion(rows, "Admiral of the northern fleet " + std::to_string(i), 90 - i);
         }
         WriteFile(EncodeChampions(rows));
     }},
    {"a 10 MB name",
     [] {
         WriteFile(Record(std::string(10 << 20, 'x')));
     }},
    {"a link to /dev/zero",
     [] {
         std::filesystem::create_symlink("/dev/zero", CHAMPIONS_FILE_NAME);
     }},
    {"a 4 GB sparse file",
     [] {
         WriteFile("");
         std::filesystem::resize_file(CHAMPIONS_FILE_NAME, FOUR_GB);
     }},
    {"a FIFO",
     [] {
         ::mkfifo(CHAMPIONS_FILE_NAME, 0644);
     }},
};

// Starts a window, opens the side panel and shows the champions list in it,
// as the two clicks of a player would, and paints the list.
double StartToChampionsPaintMs() {
    const auto start = std::chrono::steady_clock::now();
    CKelvoraDlg window(testsupport::QuietNetwork());
    window.OnInitDialog();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(424, 10));  // the panel's caption button
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(548, 317)); // the switch strip
    if (!window.IsPanelOpen() || window.PanelShows() != PanelContent::Champions) {
        std::printf("the champions list did not open\n");
    }
    window.ChampionsList().grab();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    window.DestroyWindow();
    return took.count();
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::InitUiThread();
    char pattern[] = "/tmp/kelvora-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) {
        return EXIT_FAILURE;
    }
    for (const Kind& kind : KINDS) {
        double best = 1e300;
        for (int run = 0; run < RUNS; ++run) {
            std::filesystem::remove_all(CHAMPIONS_FILE_NAME);
            kind.make();
            best = std::min(best, StartToChampionsPaintMs());
        }
        std::printf("start to the champions list painted, %s: %.1f ms\n", kind.what, best);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(pattern);
    return EXIT_SUCCESS;
}
