// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the platform finds of the user's session when it starts; used only inside the toolkit.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace toolkit::detail {

// Run before the platform starts, while the program has no other thread. Returns what the
// user should be told in one line (after the program's name), or nothing.
//
// Qt looks in the user's runtime directory while it starts, only to learn whether it runs in
// a Flatpak sandbox (which always names that directory). Where nothing names it, or what is
// named is not a directory only this user may enter (a file, a missing path, a directory
// others may read), Qt prints a warning and makes a directory (the missing one, or one in
// the temporary directory): the runtime directory a login session would have named
// (/run/user/UID) is named instead, or else the home directory (HOME, or else the account's)
// when only the user can enter it, as root's is. Either is only looked in.
// The sockets a session put in a directory named but not taken are still found: Wayland's
// through a full WAYLAND_DISPLAY, the bus through its address.
//
// Qt's accessibility hands D-Bus (libdbus) the session bus's address, AT_SPI_BUS_ADDRESS or
// the address the session bus gives, and waits for D-Bus without a limit before any window:
// for a bus that takes the connection and then is silent, or says what no bus says, or
// never stops talking; D-Bus also runs the program an `unixexec:` address names, starts a bus
// that outlives the program for an `autolaunch:` one (or for none at all, on X11), and makes
// a key ring under the home directory for a bus that asks for one. So D-Bus is handed only
// what sd-bus got through first, within the limit: the entry of the session bus (named, or
// the runtime directory's `bus`) that authenticated this user and greeted back, after saying
// where the accessibility bus is (or that none runs), and that accessibility bus greeting
// back too, as the one the X server's root window names (AT_SPI_BUS), which Qt also takes. Only Unix sockets and TCP to numeric addresses are tried. Otherwise the session
// bus is named as one that refuses every connection: accessibility stays off, nothing is
// started or written, and the line returned says which bus failed, unless none was there.
//
// The limit is far more than any bus takes on a busy machine, and short enough that the
// window still opens promptly.
inline constexpr std::chrono::milliseconds BusAnswerLimit{2000};
std::optional<std::string> PrepareSession(std::chrono::milliseconds limit = BusAnswerLimit);

// The same in two halves, so that the program's own set-up runs while the buses answer: the
// runtime directory and the addresses are settled when it is made, and the buses asked on a
// thread of its own, which touches no environment variable; Finish waits for it (at most
// the limit for each bus), settles the addresses D-Bus is handed and returns the line to say.
class SessionPreparation {
public:
    explicit SessionPreparation(std::chrono::milliseconds limit = BusAnswerLimit);
    ~SessionPreparation();
    SessionPreparation(const SessionPreparation&) = delete;
    SessionPreparation& operator=(const SessionPreparation&) = delete;
    std::optional<std::string> Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// What asking the bus at an address to begin a conversation gives, as D-Bus begins it
// (authenticating as this user, greeting it) and, with `askAccessibility`, asking it where
// the accessibility bus is (as Qt does, but without having D-Bus start the bus's launcher):
// it answered all within the limit, on `entry` (where the accessibility bus is, when it
// said); it took the connection and stayed silent past the limit; it answered what is not a
// bus's answer, refused or hung up; or nothing could be reached (no entry D-Bus may be
// handed, each refused).
enum class BusAnswer { Answers, Silent, Fails, None };
struct BusProbe {
    BusAnswer answer = BusAnswer::None;
    std::string entry;
    std::string accessibility;
};
BusProbe ProbeBus(const std::string& address, std::chrono::milliseconds limit, bool askAccessibility = false);

}  // namespace toolkit::detail
