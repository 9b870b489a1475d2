#include "windowicon.h"

#include "firstframe.h"
#include "identity.h"
#include "resources.h"
#include "window.h"

#include <QIcon>
#include <QList>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int ID_ICON = 128;
// A panel or a task switcher shows a window's icon at 64 pixels at most; a
// larger drawing is decoded for nothing (the theme's go up to 512).
constexpr int LARGEST_SHOWN = 64;

// The sizes go in smallest first: Qt hands an icon's sizes to the X window
// system in the icon's order and stops at the first one it finds too big, and
// a theme keeps them in no order.
QIcon WindowIcon(qreal ratio) {
    const QIcon themed = QIcon::fromTheme(APPLICATION_ID);
    if (themed.isNull()) {
        return platform::LoadIconResource(ID_ICON);
    }
    QList<QSize> sizes = themed.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QIcon icon;
    for (const QSize& size : sizes) {
        if (size.width() <= LARGEST_SHOWN * ratio) {
            icon.addPixmap(themed.pixmap(size));
        }
    }
    return icon;
}

} // namespace

void SetIconAfterFirstFrame(QWidget& window) {
    if (!platform::OnWayland()) {
        platform::AfterFirstFrame(
            window, [&window] { window.setWindowIcon(WindowIcon(window.devicePixelRatioF())); });
    }
}
