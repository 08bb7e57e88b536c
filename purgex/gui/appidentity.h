// Who purgex's windows say they are: its own icon on each, and the desktop entry they belong to,
// by which a dock or a Wayland compositor names them.
#ifndef APPIDENTITY_H
#define APPIDENTITY_H

#include <QString>

namespace purgex {

// The entry of the launcher that starts purgex with `option` (--empty-trash, --wipe-free-space),
// else purgex's own name.
void setUpIdentity(const QString &option);

} // namespace purgex

#endif // APPIDENTITY_H
