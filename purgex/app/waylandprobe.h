
namespace purgex {

// Whether the Wayland display that Qt would connect to answers at all.
#ifndef WAYLANDPROBE_H
#define WAYLANDPROBE_H

// Connects as libwayland-client does (WAYLAND_DISPLAY, absolute or in XDG_RUNTIME_DIR;
// "wayland-0" when unset) and asks for one round trip: true when the display answers within
// `timeoutMs`. A display that takes the connection and never answers would otherwise hold the
// toolkit's start for good. A connection handed over in WAYLAND_SOCKET is not ours to try: true.
bool waylandDisplayAnswers(int timeoutMs);

} // namespace purgex

#endif // WAYLANDPROBE_H
