// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the platform finds of the user's session when it starts; used only inside the toolkit.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace toolkit::detail {

// Run before the platform starts, while the program has no other thread. Returns what the
// user should be told in one line (after the program's name), or nothing.
//
// Qt looks in the user's runtime directory while it starts, only to learn whether it runs in
// a Flatpak sandbox (which always names that directory). Where nothing names it, or what is
// named is not a directory only this user may enter (a file, a missing path, a directory
// others may read), Qt prints a warning and makes a directory (the missing one, or one in
// the temporary directory): the runtime directory a login session would have named
// (/run/user/UID) is named instead, or else the home directory (HOME, or the account's when
// HOME is unset) when only the user can enter it, as root's is. Either is only looked in.
// The sockets a session put in a directory named but not taken are still found: Wayland's
// through a full WAYLAND_DISPLAY, the bus through its address.
//
// Without a session bus (none named, none at the runtime directory's `bus`), Qt's
// accessibility would ask D-Bus for one, and D-Bus on X11 starts a bus of its own that
// outlives the program and writes under the home directory; an `autolaunch:` address asks
// for the same. The bus is named as one that refuses every connection instead: accessibility
// stays off and nothing is started.
//
// A bus that takes the connection but never answers (a stopped or hung daemon, a socket that
// is no bus) would hold Qt, and the window, for ever: the session bus and the accessibility
// bus (named by AT_SPI_BUS_ADDRESS, or else the one the session bus gives) are each asked to
// start a conversation first, and one that has not answered within the limit counts as no
// bus, said in the line returned.
//
// The limit is far more than any bus takes on a busy machine, and short enough that the
// window still opens promptly.
inline constexpr std::chrono::milliseconds BusAnswerLimit{2000};
std::optional<std::string> PrepareSession(std::chrono::milliseconds limit = BusAnswerLimit);

// The same in two halves, so that the program's own set-up runs while the buses answer: the
// runtime directory and the addresses are settled, and the buses asked, when it is made;
// Finish hears them (waiting at most the limit for each) and returns the line to say.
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

// One entry of a D-Bus address ("unix:path=/run/user/1000/bus,guid=..."): its transport and
// its keys with their values unescaped (%2C is ",").
struct BusEntry {
    std::string transport;
    std::vector<std::pair<std::string, std::string>> keys;
};

// The entries of a D-Bus address, in the order D-Bus tries them; an entry without a
// transport is dropped, as D-Bus refuses it.
std::vector<BusEntry> ParseBusAddress(const std::string& address);

// The address without its `autolaunch:` entries, those that start a bus; empty when nothing
// else is left.
std::string WithoutAutolaunch(const std::string& address);

// What asking the bus at an address to begin a conversation gives (authenticating as this
// user and greeting it, as every D-Bus client does first): it answered (or refused, or closed
// the connection, which end D-Bus's wait as well), it took the connection and stayed silent
// past the limit, no entry could be reached, or the first entry D-Bus would try beyond
// those refused uses a transport that is not probed (tcp, ...) and is left to D-Bus. Given
// `accessibility`, it also asks the bus where the accessibility bus is, as Qt does, but
// without having D-Bus start the bus's launcher when it does not run, and puts the address
// there (empty when there is none or no answer).
enum class BusAnswer { Answers, Silent, Unreachable, NotProbed };
BusAnswer ProbeBus(const std::string& address, std::chrono::milliseconds limit, std::string* accessibility = nullptr);

}  // namespace toolkit::detail
