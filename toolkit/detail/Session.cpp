// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Session.h"

#include <arpa/inet.h>
#include <pwd.h>
#include <sys/stat.h>
#include <systemd/sd-bus.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace toolkit::detail {

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// What Qt accepts as a runtime directory without changing it: a directory (not a link to
// one) of this user that only they may read, write and enter.
bool IsPrivateDirectory(const std::string& path)
{
    struct stat status {};
    if (path.empty() || lstat(path.c_str(), &status) != 0) return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 07777) == 0700;
}

bool IsSocket(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid();
}

// The account's home directory, whatever HOME says.
std::string AccountHome()
{
    const passwd* account = getpwuid(geteuid());
    return account == nullptr || account->pw_dir == nullptr ? std::string() : std::string(account->pw_dir);
}

// A connection to this address is refused at once, and no one can put a bus there.
constexpr char NoBus[] = "unix:path=/dev/null";

// Every byte but those D-Bus leaves plain is written %XX.
std::string Escape(const std::string& value)
{
    static const char digits[] = "0123456789abcdef";
    std::string escaped;
    for (const char c : value) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || std::strchr("-_/.\\*", c) != nullptr) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += digits[static_cast<unsigned char>(c) >> 4];
            escaped += digits[static_cast<unsigned char>(c) & 15];
        }
    }
    return escaped;
}

std::vector<std::string> Entries(const std::string& address)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= address.size()) {
        std::size_t end = address.find(';', start);
        if (end == std::string::npos) end = address.size();
        if (end > start) entries.push_back(address.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

using Clock = std::chrono::steady_clock;

// A conversation with one bus, held by sd-bus: it authenticates as this user (EXTERNAL only,
// so that no key ring under the home directory is ever looked for or made) and greets the
// bus; asked, it then asks where the accessibility bus is. sd-bus bounds what it reads (an
// authentication line, a message's declared length) and hangs up on anything that is not
// D-Bus; the waits are bounded here, by the deadline.
struct Conversation {
    sd_bus* bus = nullptr;
    sd_bus_slot* question = nullptr;
    Clock::time_point deadline;
    std::string entry;
    bool replied = false;
    std::string accessibility;

    Conversation() = default;
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;
    ~Conversation() { Close(); }
    void Close()
    {
        question = sd_bus_slot_unref(question);
        // Closed without flushing: a flush would wait for a peer that does not read.
        bus = sd_bus_close_unref(bus);
    }
};

int Replied(sd_bus_message* reply, void* data, sd_bus_error*)
{
    auto& conversation = *static_cast<Conversation*>(data);
    conversation.replied = true;
    const char* address = nullptr;
    // An error (no accessibility bus runs) is an answer too.
    if (sd_bus_message_is_method_error(reply, nullptr) == 0 && sd_bus_message_read(reply, "s", &address) > 0)
        conversation.accessibility = address;
    return 0;
}

// Opens the first entry of the address that takes the connection, among those D-Bus may be
// handed: Unix sockets, and TCP to an address written in digits. Every other transport
// starts a program (unixexec:, autolaunch:, sd-bus's x-machine-exec:) or looks a name up for
// as long as the resolver takes, before any limit could apply. Nothing while the
// conversation goes on; otherwise how it already ended.
std::optional<BusAnswer> Open(Conversation& c, const std::string& address, bool askAccessibility, bool onlyUsableEntries)
{
    for (const std::string& entry : Entries(address)) {
        const std::string transport = entry.substr(0, entry.find(':'));
        bool usable = transport == "unix";
        if (transport == "tcp") {
            // The keys follow the colon, separated by commas.
            const std::string keys = ',' + entry.substr(4) + ',';
            const std::size_t at = keys.find(",host=");
            const std::string host = at == std::string::npos ? "" : keys.substr(at + 6, keys.find(',', at + 6) - at - 6);
            unsigned char number[sizeof(in6_addr)];
            usable = inet_pton(AF_INET, host.c_str(), number) == 1 || inet_pton(AF_INET6, host.c_str(), number) == 1;
        }
        if (!usable) {
            // An address Qt reads as it is would have D-Bus try this entry once those
            // before it refuse.
            if (onlyUsableEntries) return BusAnswer::Fails;
            continue;
        }
        c.Close();
        // The calls' time-out set here keeps sd-bus from reading the environment for it: the
        // conversation runs beside the program's own set-up, which changes the environment.
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(c.deadline - Clock::now()).count();
        const auto timeout = static_cast<std::uint64_t>(left > 1 ? left : 1);
        if (sd_bus_new(&c.bus) < 0 || sd_bus_set_address(c.bus, entry.c_str()) < 0 ||
            sd_bus_set_bus_client(c.bus, 1) < 0 || sd_bus_set_method_call_timeout(c.bus, timeout) < 0)
            return BusAnswer::Fails;
        const int started = sd_bus_start(c.bus);
        // A daemon that stopped accepting leaves its backlog full.
        if (started == -EAGAIN) return BusAnswer::Silent;
        if (started < 0) continue;
        c.entry = entry;
        if (!askAccessibility) return std::nullopt;
        sd_bus_message* call = nullptr;
        // Asked without having D-Bus start the accessibility bus's launcher when it does
        // not run.
        const bool asked = sd_bus_message_new_method_call(c.bus, &call, "org.a11y.Bus", "/org/a11y/bus",
                                                          "org.a11y.Bus", "GetAddress") >= 0 &&
                           sd_bus_message_set_auto_start(call, 0) >= 0 &&
                           sd_bus_call_async(c.bus, &c.question, call, Replied, &c, timeout) >= 0;
        sd_bus_message_unref(call);
        if (asked) return std::nullopt;
        return BusAnswer::Fails;
    }
    return BusAnswer::None;
}

// Waits, at most until the deadline, for the bus to greet back (and answer the question).
BusAnswer Hear(Conversation& c)
{
    for (;;) {
        const int processed = sd_bus_process(c.bus, nullptr);
        if (processed < 0) return BusAnswer::Fails;
        if (sd_bus_is_ready(c.bus) > 0 && (c.question == nullptr || c.replied)) return BusAnswer::Answers;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(c.deadline - Clock::now()).count();
        // A peer that never stops talking is heard until the deadline, not longer.
        if (left <= 0) return BusAnswer::Silent;
        if (processed > 0) continue;
        const int waited = sd_bus_wait(c.bus, static_cast<std::uint64_t>(left));
        if (waited < 0 && waited != -EINTR) return BusAnswer::Fails;
    }
}

struct Asking {
    Conversation conversation;
    std::optional<BusAnswer> ended;
};

void Ask(Asking& asking, const std::string& address, std::chrono::milliseconds limit, bool askAccessibility,
         bool onlyUsableEntries = false)
{
    asking.conversation.deadline = Clock::now() + limit;
    asking.ended = Open(asking.conversation, address, askAccessibility, onlyUsableEntries);
}

BusProbe Hear(Asking& asking)
{
    BusProbe probe{asking.ended ? *asking.ended : Hear(asking.conversation), {}, {}};
    if (probe.answer == BusAnswer::Answers) {
        probe.entry = asking.conversation.entry;
        probe.accessibility = asking.conversation.accessibility;
    }
    asking.conversation.Close();
    return probe;
}

// The accessibility bus's address the X server holds on its root window (where the bus's
// launcher also puts it), which Qt connects to as well once the session bus answered, and
// which any client of the display may set; empty without one. Not looked for when Qt would
// start on Wayland, where connecting to the X server could start one.
std::string AddressOnDisplay()
{
    const std::string platform = Environment("QT_QPA_PLATFORM");
    const std::string display = Environment("DISPLAY");
    if (display.empty() || (platform.empty() && !Environment("WAYLAND_DISPLAY").empty()) ||
        (!platform.empty() && platform.rfind("xcb", 0) != 0))
        return {};
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(display.c_str(), &screenNumber);
    std::string address;
    if (xcb_connection_has_error(x) == 0) {
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x));
        for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
        const char name[] = "AT_SPI_BUS";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof(name) - 1, name), nullptr);
        if (atom != nullptr && atom->atom != XCB_ATOM_NONE && screen.rem > 0) {
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                x, xcb_get_property(x, 0, screen.data->root, atom->atom, XCB_ATOM_STRING, 0, 4096), nullptr);
            if (property != nullptr && property->format == 8)
                address.assign(static_cast<const char*>(xcb_get_property_value(property)),
                               static_cast<std::size_t>(xcb_get_property_value_length(property)));
            std::free(property);
        }
        std::free(atom);
    }
    xcb_disconnect(x);
    return address;
}

// Keeps, for the line to say, that this bus failed, unless it answered or was not there.
void Failed(std::string& failed, const char* bus, BusAnswer answer)
{
    if (answer != BusAnswer::None && answer != BusAnswer::Answers)
        failed = std::string(bus) + (answer == BusAnswer::Silent ? " ne répond pas" : " ne répond pas comme un bus D-Bus");
}

// Whether the accessibility bus at an address Qt is given as it was written (by the session
// bus, by the X server) greets back: each of its entries must be one D-Bus may be handed,
// since D-Bus tries the next when one refuses.
bool Greets(const std::string& address, std::chrono::milliseconds limit, const char* bus, std::string& failed)
{
    Asking found;
    Ask(found, address, limit, false, true);
    const BusAnswer answer = Hear(found).answer;
    Failed(failed, bus, answer);
    return answer == BusAnswer::Answers;
}

// What the buses said, and which of them D-Bus may be handed.
struct Verdict {
    BusProbe session;
    BusProbe accessibility;
    std::string failed;
    bool usable = true;
};

// Asks the session bus (where the accessibility bus is, unless it is named) and the named
// accessibility bus at once, then the accessibility bus the session bus gave, each heard
// until its deadline. A bus that did not answer counts as none, and the accessibility bus
// with it: it is then not looked for through the session bus either. Qt takes the
// accessibility bus from AT_SPI_BUS_ADDRESS, or else from the session bus and the X server.
Verdict Decide(const std::string& sessionAddress, const std::string& accessibilityAddress, std::chrono::milliseconds limit)
{
    Asking session;
    Asking accessibility;
    if (!accessibilityAddress.empty()) Ask(accessibility, accessibilityAddress, limit, false);
    if (!sessionAddress.empty()) Ask(session, sessionAddress, limit, accessibilityAddress.empty());
    Verdict verdict;
    if (!sessionAddress.empty()) verdict.session = Hear(session);
    if (!accessibilityAddress.empty()) verdict.accessibility = Hear(accessibility);
    if (verdict.session.answer == BusAnswer::Silent || verdict.session.answer == BusAnswer::Fails) {
        Failed(verdict.failed, "le bus de session D-Bus", verdict.session.answer);
        verdict.usable = false;
    } else if (!accessibilityAddress.empty() && verdict.accessibility.answer != BusAnswer::Answers) {
        Failed(verdict.failed, "le bus d'accessibilité (AT_SPI_BUS_ADDRESS)", verdict.accessibility.answer);
        verdict.usable = false;
    } else if (verdict.session.answer == BusAnswer::Answers && !verdict.session.accessibility.empty()) {
        verdict.usable = Greets(verdict.session.accessibility, limit, "le bus d'accessibilité (AT-SPI)", verdict.failed);
    }
    return verdict;
}

}  // namespace

BusProbe ProbeBus(const std::string& address, std::chrono::milliseconds limit, bool askAccessibility)
{
    Asking asking;
    Ask(asking, address, limit, askAccessibility);
    return Hear(asking);
}

struct SessionPreparation::State {
    std::chrono::milliseconds limit{};
    Verdict verdict;
    // The conversations run beside the program's own set-up (the font set), which hides
    // their round trips; this thread reads and writes no environment variable.
    std::thread asking;
};

SessionPreparation::SessionPreparation(std::chrono::milliseconds limit) : state_(std::make_unique<State>())
{
    state_->limit = limit;
    const std::string named = Environment("XDG_RUNTIME_DIR");
    if (!IsPrivateDirectory(named)) {
        std::string chosen;
        for (const std::string& candidate :
             {"/run/user/" + std::to_string(geteuid()), Environment("HOME"), AccountHome()}) {
            if (IsPrivateDirectory(candidate)) {
                chosen = candidate;
                break;
            }
        }
        if (!named.empty()) {
            // What was named still holds the sockets the session put there: Wayland's is
            // found by its full path and the bus by its address.
            const std::string wayland = Environment("WAYLAND_DISPLAY");
            if (!wayland.empty() && wayland[0] != '/') setenv("WAYLAND_DISPLAY", (named + "/" + wayland).c_str(), 1);
            if (Environment("DBUS_SESSION_BUS_ADDRESS").empty() && IsSocket(named + "/bus"))
                setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Escape(named + "/bus")).c_str(), 1);
        }
        if (chosen.empty()) {
            unsetenv("XDG_RUNTIME_DIR");
        } else {
            setenv("XDG_RUNTIME_DIR", chosen.c_str(), 1);
        }
    }

    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    std::string session = Environment("DBUS_SESSION_BUS_ADDRESS");
    if (session.empty() && !runtime.empty() && IsSocket(runtime + "/bus"))
        session = "unix:path=" + Escape(runtime + "/bus");
    const std::string accessibility = Environment("AT_SPI_BUS_ADDRESS");
    // D-Bus is handed only the entry each bus answered on: until then it knows of none, and
    // an address that names nothing D-Bus may be handed counts as no bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", NoBus, 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    // Both buses are asked now and heard in Finish, so that what the program does meanwhile
    // hides their answers' delay. Without an accessibility bus named, the session bus is
    // asked where it is, as Qt asks.
    if (!session.empty() || !accessibility.empty())
        state_->asking = std::thread([state = state_.get(), session, accessibility, limit] {
            state->verdict = Decide(session, accessibility, limit);
        });
}

SessionPreparation::~SessionPreparation()
{
    if (state_ && state_->asking.joinable()) state_->asking.join();
}

std::optional<std::string> SessionPreparation::Finish()
{
    if (!state_) return std::nullopt;
    if (state_->asking.joinable()) state_->asking.join();
    Verdict verdict = std::move(state_->verdict);
    // The X server's root window may name the accessibility bus too, which Qt connects to
    // once the session bus answered; read here, where the environment is still.
    if (verdict.usable && verdict.session.answer == BusAnswer::Answers && verdict.accessibility.answer == BusAnswer::None) {
        const std::string shown = AddressOnDisplay();
        if (!shown.empty() && shown != verdict.session.accessibility)
            verdict.usable = Greets(shown, state_->limit, "le bus d'accessibilité (AT_SPI_BUS de l'écran X)", verdict.failed);
    }
    state_.reset();
    if (verdict.usable && verdict.session.answer == BusAnswer::Answers)
        setenv("DBUS_SESSION_BUS_ADDRESS", verdict.session.entry.c_str(), 1);
    if (verdict.usable && verdict.accessibility.answer == BusAnswer::Answers)
        setenv("AT_SPI_BUS_ADDRESS", verdict.accessibility.entry.c_str(), 1);
    if (verdict.failed.empty()) return std::nullopt;
    return verdict.failed + " : le programme continue sans lui, sans accessibilité.";
}

std::optional<std::string> PrepareSession(std::chrono::milliseconds limit)
{
    return SessionPreparation(limit).Finish();
}

}  // namespace toolkit::detail
