// The champions table where the disk says no. A "Data.dat" that may only be
// read (its mode, a read-only file system) is shown, and a won row is told
// that it cannot be kept; a disk too full for a won row says so, naming the
// folder, keeps the row in the panel for the run, leaves the file as it was,
// and writes it when the game is left, once there is room again.
//
// The cases that need a file system of their own run when
// small_disk_test.sh has made a small tmpfs their TMPDIR, in a mount
// namespace of its own (as root); elsewhere they are skipped.
#include "game_ends.h"
#include "main_window_fixture.h"

#include <QDir>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using Strings = std::vector<std::string>;

const ChampionRows KEPT_ROWS = {{"\xC8\xE2\xE0\xED 77", 77}, {"\xCB\xE5\xED\xE0 50", 50}};
const Strings KEPT_ROWS_SHOWN = {"Иван 77", "Лена 50"};

bool OnASmallDiskOfItsOwn() {
    return std::getenv("KELVORA_SMALL_DISK") != nullptr;
}

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Here() {
    return QDir::currentPath().toStdString();
}

class TableStorageTest : public MainWindowFixture {
protected:
    // A fresh main window on the table as it now lies.
    void Reopen() {
        if (!m_dialog->IsDestroyed()) {
            m_dialog->DestroyWindow();
        }
        m_dialog = std::make_unique<CKelvoraDlg>(testsupport::QuietNetwork());
        m_dialog->OnInitDialog();
    }

    // A game won with a rating of 7 * 100 / 9, and the name typed.
    void WinAndName(const char* name) {
        testsupport::WinAgainstTheComputer(*m_dialog, 7, 9);
        TakeShown();
        m_dialog->InsertChampion(name);
    }

    Strings Panel() const {
        Strings rows;
        for (int i = 0; i < m_dialog->ChampionsList().Count(); ++i) {
            rows.push_back(m_dialog->ChampionsList().Line(i).toStdString());
        }
        return rows;
    }
};

// This directory, bound onto itself read-only while the object lives.
class ReadOnlyHere {
public:
    ReadOnlyHere() : m_path(Here()) {
        m_bound =
            mount(m_path.c_str(), m_path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
            mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        // The working directory is taken again, so it lies on the read-only mount.
        EXPECT_EQ(chdir(m_path.c_str()), 0);
    }
    ~ReadOnlyHere() {
        EXPECT_EQ(chdir("/"), 0);
        umount2(m_path.c_str(), MNT_DETACH);
        EXPECT_EQ(chdir(m_path.c_str()), 0);
    }
    bool Bound() const { return m_bound; }

private:
    std::string m_path;
    bool m_bound = false;
};

TEST_F(TableStorageTest, AFileThatMayOnlyBeReadIsShownAndAWonRowIsToldItCannotBeKept) {
    const std::string told = "Файл таблицы чемпионов в папке «" + Here() +
                             "» можно только читать. Результат не сохранён.";
    m_dialog->DestroyWindow(); // lets go of the file
    std::ofstream(CHAMPIONS_FILE_NAME, std::ios::binary) << EncodeChampions(KEPT_ROWS);
    const std::string kept = Bytes(CHAMPIONS_FILE_NAME);

    struct Way {
        const char* name;
        bool byMode; // else by a read-only mount
        bool possible;
        const char* otherwise;
    };
    const Way ways[] = {
        {"mode 0444", true, geteuid() != 0, "root may write whatever the mode"},
        {"read-only file system", false, OnASmallDiskOfItsOwn(), "needs a mount namespace"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (!way.possible) {
            std::cout << "[ SKIPPED  ] " << way.name << ": " << way.otherwise << "\n";
            continue;
        }
        std::optional<ReadOnlyHere> readOnly;
        if (way.byMode) {
            std::filesystem::permissions(CHAMPIONS_FILE_NAME, std::filesystem::perms(0444));
        } else {
            readOnly.emplace();
            ASSERT_TRUE(readOnly->Bound());
        }
        Reopen();
        EXPECT_EQ(Panel(), KEPT_ROWS_SHOWN);
        WinAndName("\xCF\xB8\xF2\xF0");
        EXPECT_EQ(TakeShown(), Strings{told});
        EXPECT_EQ(Panel(), KEPT_ROWS_SHOWN);
        m_dialog->DestroyWindow();
        EXPECT_EQ(Bytes(CHAMPIONS_FILE_NAME), kept);
        if (way.byMode) {
            std::filesystem::permissions(CHAMPIONS_FILE_NAME, std::filesystem::perms(0644));
        }
    }
}

// Fills the file system of the working directory to the last byte.
void FillTheDisk() {
    const int filler = open("filler", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0);
    const std::string chunk(4096, 'x');
    // Bounded by the size of the small disk.
    for (int i = 0; i < 1 << 16; ++i) {
        if (write(filler, chunk.data(), chunk.size()) < 0) {
            EXPECT_EQ(errno, ENOSPC);
            break;
        }
    }
    close(filler);
}

TEST_F(TableStorageTest, AFullDiskSaysSoKeepsTheRowForTheRunAndWritesItWhenLeaving) {
    if (!OnASmallDiskOfItsOwn()) {
        GTEST_SKIP() << "needs a small disk of its own: small_disk_test.sh runs it as root";
    }
    // The window holds an empty table file, made at start-up.
    ASSERT_EQ(Bytes(CHAMPIONS_FILE_NAME), "");
    FillTheDisk();
    WinAndName("\xC8\xE2\xE0\xED");
    EXPECT_EQ(TakeShown(),
              Strings{"Не удалось записать таблицу чемпионов в папку «" + Here() +
                      "». Результат виден до выхода из игры; при выходе запись будет повторена."});
    EXPECT_EQ(Panel(), Strings{"Иван 77"});
    EXPECT_EQ(Bytes(CHAMPIONS_FILE_NAME), "");

    std::filesystem::remove("filler");
    Reopen();
    EXPECT_EQ(Panel(), Strings{"Иван 77"});
    EXPECT_TRUE(TakeShown().empty());
}

} // namespace
