// Whether the X display named in DISPLAY is there to connect to.
#ifndef XDISPLAYPROBE_H
#define XDISPLAYPROBE_H

#include <QByteArray>

namespace purgex {

// Connects where libxcb would for `display` ("[HOST]:NUMBER[.SCREEN]"): with no host, or
// "unix", the server's local socket (the abstract one, then the one in /tmp/.X11-unix); with a
// host given by number or as "localhost", TCP port 6000 + NUMBER. True once a connection is
// taken within `timeoutMs`. Nothing is sent: a display left behind by a session that has
// ended (a stale DISPLAY in a terminal multiplexer) takes no connection at all. A host by
// any other name is not looked up, and counts as not there.
bool xDisplayTakesConnections(const QByteArray &display, int timeoutMs);

} // namespace purgex

#endif // XDISPLAYPROBE_H
