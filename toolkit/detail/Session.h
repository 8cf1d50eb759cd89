// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the platform finds of the user's session when it starts; used only inside the toolkit.

namespace toolkit::detail {

// Run before the platform starts, while the program has no other thread.
//
// Qt looks in the user's runtime directory while it starts, only to learn whether it runs in
// a Flatpak sandbox (which always names that directory). Where nothing names it, Qt prints a
// warning and makes a directory in /tmp: the runtime directory a login session would have
// named (/run/user/UID) is named instead, or else the home directory when only the user can
// enter it, as root's is. Either is only looked in.
//
// Without a session bus (none named, none at the runtime directory's `bus`), Qt's
// accessibility would ask D-Bus for one, and D-Bus on X11 starts a bus of its own that
// outlives the program and writes under the home directory. The bus is named as one that
// refuses every connection instead: accessibility stays off and nothing is started.
void PrepareSession();

}  // namespace toolkit::detail
