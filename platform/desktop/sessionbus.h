#pragma once
// The desktop session bus at program start.
//
// Where no session bus is announced (no address in the environment, no bus socket in the
// runtime folder) the D-Bus library tries to start one with its launcher "dbus-launch" when
// the program's first window appears. Where the launcher is not installed that attempt can
// only fail, yet it forks the whole program on the way and stalls that first window.

namespace zp::desktop {

// Call before the application object is built. Only when no bus is announced and no
// launcher is installed, marks the session bus as absent for this program's own
// connection (an address the library refuses at once) and returns true.
bool skipFutileSessionBusLaunch();

// Call once the first window is up: clears the mark again when `skipped`, so that the
// programs started from this one see the environment as it was.
void restoreSessionBusAddress(bool skipped);

} // namespace zp::desktop
