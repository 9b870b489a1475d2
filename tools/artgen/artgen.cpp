// kelvora_artgen: paints all pictures of the game's resources and writes them under a resource
// folder; optionally also a contact sheet for looking them over.
//
//   kelvora_artgen <res folder> [--sheet <png file>]

#include "art.h"
#include "lettering.h"
#include "palette.h"
#include "sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

constexpr int JPEG_QUALITY = 92;
// The larger pictures spread JPEG's faults over more pixels, so they take a stronger compression;
// their PNG files are compressed as far as zlib goes. The natural-size ones keep the settings
// their committed bytes were written with.
constexpr int LARGER_JPEG_QUALITY = 85;
constexpr int PNG_SMALLEST = 0;

bool Write(const QString& resFolder, const artgen::ArtPiece& piece) {
    const QString file = resFolder + "/" + piece.path;
    QDir().mkpath(QFileInfo(file).path());
    const bool larger = piece.path.contains('@');
    if (piece.path.endsWith(".jpg")) {
        return piece.image.save(file, nullptr, larger ? LARGER_JPEG_QUALITY : JPEG_QUALITY);
    }
    return piece.image.save(file, nullptr, larger ? PNG_SMALLEST : -1);
}

// What was written must read back at the same size; the tile must also come back exactly flat,
// since the bitmaps laid over it share its colour.
bool ReadsBack(const QString& resFolder, const artgen::ArtPiece& piece) {
    const QImage written(resFolder + "/" + piece.path);
    if (written.size() != piece.image.size()) {
        return false;
    }
    if (!piece.path.startsWith("image/171")) {
        return true;
    }
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            if (written.pixel(x, y) != artgen::ART_TILE) {
                return false;
            }
        }
    }
    return true;
}

int Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "kelvora_artgen: %s %s\n", what, qPrintable(detail));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool withSheet = args.size() == 3 && args[1] == "--sheet";
    if (args.size() != 1 && !withSheet) {
        std::fprintf(stderr, "usage: kelvora_artgen <res folder> [--sheet <png file>]\n");
        return 2;
    }
    const QString resFolder = args[0];
    if (!artgen::LoadDejaVuFonts()) {
        return Fail("cannot load the DejaVu fonts from", "/usr/share/fonts/truetype/dejavu/");
    }

    artgen::ArtPieces pieces;
    for (const int scale : artgen::ART_SCALES) {
        for (auto paint : {artgen::PaintShips, artgen::PaintMarks, artgen::PaintBackdrop,
                           artgen::PaintEmblems, artgen::PaintMenuButtons}) {
            for (artgen::ArtPiece& piece : paint(scale)) {
                pieces.push_back(std::move(piece));
            }
        }
    }
    for (const artgen::ArtPiece& piece : pieces) {
        if (!Write(resFolder, piece)) {
            return Fail("cannot write", piece.path);
        }
        if (!ReadsBack(resFolder, piece)) {
            return Fail("does not read back as painted:", piece.path);
        }
    }
    if (withSheet && !artgen::ContactSheet(resFolder, pieces).save(args[2])) {
        return Fail("cannot write", args[2]);
    }
    return 0;
}
