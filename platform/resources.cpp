#include "platform/resources.h"

#include <QFile>
#include <QGuiApplication>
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

// The picture of the scale asked for where there is one, else the natural
// size; the larger one carries its scale as its device pixel ratio.
QImage LoadPicture(const char* kind, int id, const char* suffix, int scale) {
    if (scale > 1) {
        QImage larger(ResourcePath(kind, id, suffix, scale));
        if (!larger.isNull()) {
            larger.setDevicePixelRatio(scale);
            return larger;
        }
    }
    return QImage(ResourcePath(kind, id, suffix, 1));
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
    // The language's own picture first, at the scale asked for, then at the
    // natural size; then the game's own.
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const QByteArray inLanguage = (language + QStringLiteral("/image")).toLatin1();
    QFile file;
    for (const char* kind : {inLanguage.constData(), "image"}) {
        for (const int tried : {scale, 1}) {
            file.setFileName(ResourcePath(kind, id, "jpg", tried));
            if (file.exists()) {
                return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll())
                                                      : std::nullopt;
            }
        }
    }
    return std::nullopt;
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
