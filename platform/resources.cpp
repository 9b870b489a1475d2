#include "platform/resources.h"

#include <QFile>
#include <QPixmap>

namespace platform {

namespace {

QString ResourcePath(const char* kind, int id, const char* suffix) {
    return QStringLiteral(":/%1/%2.%3").arg(QLatin1String(kind)).arg(id).arg(QLatin1String(suffix));
}

} // namespace

QImage LoadBitmapResource(int id) {
    return QImage(ResourcePath("bitmap", id, "bmp"));
}

std::optional<QByteArray> LoadImageResource(int id) {
    QFile file(ResourcePath("image", id, "jpg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

QCursor LoadCursorResource(int id) {
    const QImage picture(ResourcePath("cursor", id, "png"));
    if (picture.isNull()) {
        return QCursor();
    }
    // The picture carries its hot spot as the text "x,y"; without it the
    // hot spot is the middle.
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
    return QCursor(QPixmap::fromImage(picture), x, y);
}

QIcon LoadIconResource(int id) {
    const QPixmap picture(ResourcePath("icon", id, "png"));
    return picture.isNull() ? QIcon() : QIcon(picture);
}

} // namespace platform
