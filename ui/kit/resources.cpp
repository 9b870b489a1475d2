#include "resources.h"

#include "prefetch.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int LARGEST_ART_SCALE = 3;
// Ratios this close above a whole number count as that number, so that a
// ratio such as 2.0000001 from a computed scale factor takes the 2x art.
constexpr qreal RATIO_SLACK = 0.01;

// ":/kind/id.suffix", or for a larger copy ":/kind/id@2x.suffix"; the larger
// bitmaps are PNG files.
QString ResourcePath(const char* kind, int id, const char* suffix, int scale) {
    if (scale == 1) {
        return QStringLiteral(":/%1/%2.%3")
            .arg(QLatin1String(kind))
            .arg(id)
            .arg(QLatin1String(suffix));
    }
    const QLatin1String stored(qstrcmp(suffix, "bmp") == 0 ? "png" : suffix);
    return QStringLiteral(":/%1/%2@%3x.%4").arg(QLatin1String(kind)).arg(id).arg(scale).arg(stored);
}

// A picture in the format its suffix names, read by that format's handler
// alone: left to find the format, Qt would load and ask every image plugin
// there is, even for the formats it reads itself.
QImage ReadPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The picture of the scale asked for where there is one, else the natural
// size; the larger one carries its scale as its device pixel ratio.
QImage LoadPicture(const char* kind, int id, const char* suffix, int scale) {
    if (scale > 1) {
        QImage larger = ReadPicture(ResourcePath(kind, id, suffix, scale));
        if (!larger.isNull()) {
            larger.setDevicePixelRatio(scale);
            return larger;
        }
    }
    return ReadPicture(ResourcePath(kind, id, suffix, 1));
}

// Where an "IMAGE" resource is: the language's own picture first, at the
// scale asked for, then at the natural size; then the game's own.
std::optional<QString> ImageResourcePath(int id, int scale) {
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const QByteArray inLanguage = (language + QStringLiteral("/image")).toLatin1();
    for (const char* kind : {inLanguage.constData(), "image"}) {
        for (const int tried : {scale, 1}) {
            const QString path = ResourcePath(kind, id, "jpg", tried);
            if (QFile::exists(path)) {
                return path;
            }
        }
    }
    return std::nullopt;
}

} // namespace

int ArtScaleFor(qreal devicePixelRatio) {
    const int scale = static_cast<int>(std::ceil(devicePixelRatio - RATIO_SLACK));
    return std::clamp(scale, 1, LARGEST_ART_SCALE);
}

QImage LoadBitmapResource(int id, int scale) {
    return LoadPicture("bitmap", id, "bmp", scale);
}

std::optional<QByteArray> LoadImageResource(int id, int scale) {
    const std::optional<QString> path = ImageResourcePath(id, scale);
    if (!path) {
        return std::nullopt;
    }
    QFile file(*path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

std::optional<QImage> DecodeImageResource(int id, int scale) {
    if (std::optional<std::optional<QImage>> prefetched = TakePrefetchedImage(id, scale)) {
        return std::move(*prefetched);
    }
    return DecodeImageResourceNow(id, scale);
}

std::optional<QImage> DecodeImageResourceNow(int id, int scale) {
    const std::optional<QString> path = ImageResourcePath(id, scale);
    if (!path) {
        return std::nullopt;
    }
    return QImageReader(*path).read();
}

QCursor LoadCursorResource(int id, int scale) {
    const QImage picture = LoadPicture("cursor", id, "png", scale);
    if (picture.isNull()) {
        return QCursor();
    }
    // The picture carries its hot spot in its own pixels as the text "x,y";
    // without it the hot spot is the middle.
    const QStringList hotSpot = picture.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
    int x = -1;
    int y = -1;
    if (hotSpot.size() == 2) {
        bool xOk = false;
        bool yOk = false;
        x = hotSpot[0].trimmed().toInt(&xOk);
        y = hotSpot[1].trimmed().toInt(&yOk);
        if (!xOk || !yOk) {
            x = y = -1;
        }
    }
    // Qt takes the hot spot in the pixels of the natural size, except on X11,
    // where this Qt puts a cursor's picture on the screen pixel for pixel and
    // its hot spot as given.
    const qreal ratio = picture.devicePixelRatio();
    const bool inOwnPixels = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x >= 0 && !inOwnPixels) {
        x = qRound(x / ratio);
        y = qRound(y / ratio);
    }
    return QCursor(QPixmap::fromImage(picture), x, y);
}

QIcon LoadIconResource(int id) {
    const QPixmap picture(ResourcePath("icon", id, "png", 1));
    return picture.isNull() ? QIcon() : QIcon(picture);
}

} // namespace platform
