#include "art.h"

namespace artgen {

QString ArtPath(const char* folder, int id, const char* extension, int scale) {
    if (scale == 1) {
        return QString("%1/%2.%3").arg(folder).arg(id).arg(extension);
    }
    // Going through QString compares the letters; == on two char pointers would compare addresses.
    const QString stored = QString(extension) == "bmp" ? "png" : extension;
    return QString("%1/%2@%3x.%4").arg(folder).arg(id).arg(scale).arg(stored);
}

} // namespace artgen
