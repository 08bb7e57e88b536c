#include "gui/appidentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QSize>

// The icon is embedded in the library: linked in only once something asks for it. Outside any
// namespace, as Qt's macro must be.
static void loadIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace purgex {

void setUpIdentity(const QString &option)
{
    loadIcons();
    // The theme's icon where the package put it there and Qt can draw it, else our own copies of
    // it: purgex.svg drawn at each size (convert -density D purgex.svg -resize NxN), which need
    // no SVG plugin of Qt's.
    QIcon own;
    for (const int size : {16, 22, 32, 48, 64, 128, 256})
        own.addFile(QStringLiteral(":/icons/purgex-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("purgex"), own));
    if (option == QLatin1String("--empty-trash"))
        QGuiApplication::setDesktopFileName(QStringLiteral("purgex-empty-trash"));
    else if (option == QLatin1String("--wipe-free-space"))
        QGuiApplication::setDesktopFileName(QStringLiteral("purgex-wipe-free-space"));
    else
        QGuiApplication::setDesktopFileName(QStringLiteral("purgex"));
}

} // namespace purgex
