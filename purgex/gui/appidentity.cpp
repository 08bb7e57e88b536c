#include "gui/appidentity.h"

#include <QGuiApplication>
#include <QIcon>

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
    // The theme's icon where the package put it there, else our own copy of it.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("purgex"), QIcon(QStringLiteral(":/icons/purgex.svg"))));
    if (option == QLatin1String("--empty-trash"))
        QGuiApplication::setDesktopFileName(QStringLiteral("purgex-empty-trash"));
    else if (option == QLatin1String("--wipe-free-space"))
        QGuiApplication::setDesktopFileName(QStringLiteral("purgex-wipe-free-space"));
    else
        QGuiApplication::setDesktopFileName(QStringLiteral("purgex"));
}

} // namespace purgex
