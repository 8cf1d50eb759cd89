// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Session.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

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

// The account's home directory, for when HOME is unset.
std::string AccountHome()
{
    const passwd* account = getpwuid(geteuid());
    return account == nullptr || account->pw_dir == nullptr ? std::string() : std::string(account->pw_dir);
}

// A connection to this address is refused at once, and no one can put a bus there.
constexpr char NoBus[] = "unix:path=/dev/null";

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(const std::string& value)
{
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 && HexValue(value[i + 2]) >= 0) {
            plain += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
            i += 2;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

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

std::string Key(const BusEntry& entry, const char* key)
{
    for (const auto& [name, value] : entry.keys)
        if (name == key) return value;
    return {};
}

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A file descriptor closed when it goes out of scope.
struct Socket {
    int fd = -1;
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket()
    {
        if (fd >= 0) close(fd);
    }
};

enum class Reach { Connected, Refused, Busy };

// Connects without blocking: a daemon that stopped accepting leaves its backlog full, and a
// blocking connect would wait for it as long as D-Bus would.
Reach ConnectUnix(Socket& socket_, const std::string& name, bool abstract, Clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t room = sizeof(address.sun_path) - (abstract ? 1 : 0) - 1;
    if (name.empty() || name.size() > room) return Reach::Refused;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), name.data(), name.size());
    // A path ends with its terminating zero; an abstract name starts with one.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
    for (;;) {
        socket_.fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket_.fd < 0) return Reach::Refused;
        if (connect(socket_.fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return Reach::Connected;
        if (errno != EAGAIN && errno != EINPROGRESS) return Reach::Refused;
        close(socket_.fd);
        socket_.fd = -1;
        if (MillisecondsLeft(deadline) == 0) return Reach::Busy;
        const timespec pause{0, 5'000'000};
        nanosleep(&pause, nullptr);
    }
}

std::string Hex(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : text) {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

// A D-Bus method call without arguments, little-endian, as its wire format lays it out: the
// fixed header, the header fields (each aligned to 8: code, type signature, value), padding
// to 8, and no body.
std::string MethodCall(std::uint32_t serial, std::uint8_t flags, const char* destination, const char* path,
                       const char* interface, const char* member)
{
    std::string bytes{'l', 1, static_cast<char>(flags), 1};
    const auto align = [&bytes](std::size_t n) {
        while (bytes.size() % n != 0) bytes += '\0';
    };
    const auto u32 = [&bytes, &align](std::uint32_t value) {
        align(4);
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    u32(0);  // the body's length
    u32(serial);
    u32(0);  // the fields' length, written below
    const std::pair<char, std::pair<char, const char*>> fields[] = {
        {1, {'o', path}}, {2, {'s', interface}}, {3, {'s', member}}, {6, {'s', destination}}};
    for (const auto& [code, typed] : fields) {
        align(8);
        bytes += code;
        bytes += '\1';
        bytes += typed.first;
        bytes += '\0';
        u32(static_cast<std::uint32_t>(std::strlen(typed.second)));
        bytes += typed.second;
        bytes += '\0';
    }
    const auto length = static_cast<std::uint32_t>(bytes.size() - 16);
    for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<char>(length >> (8 * i));
    align(8);
    return bytes;
}

// What a message says that the probe needs: its type, the call it answers, and its body's
// first string when its signature starts with one.
struct Reply {
    int type = 0;
    std::uint32_t replyTo = 0;
    std::string text;
};

// The first whole message at the start of `in`, taken out of it; nothing while it is not
// all there. `broken` tells a message no parser could read.
std::optional<Reply> TakeMessage(std::string& in, bool& broken)
{
    if (in.size() < 16) return std::nullopt;
    const bool little = in[0] == 'l';
    const auto u32 = [&in, little](std::size_t at) -> std::uint32_t {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(in[at + (little ? i : 3 - i)]);
            value |= static_cast<std::uint32_t>(byte) << (8 * i);
        }
        return value;
    };
    const std::uint32_t body = u32(4);
    const std::uint32_t fields = u32(12);
    if ((in[0] != 'l' && in[0] != 'B') || body > (1u << 27) || fields > (1u << 26)) {
        broken = true;
        return std::nullopt;
    }
    const std::size_t fieldsEnd = 16 + fields;
    const std::size_t bodyStart = (fieldsEnd + 7) / 8 * 8;
    if (in.size() < bodyStart + body) return std::nullopt;
    Reply reply;
    reply.type = static_cast<std::uint8_t>(in[1]);
    std::string signature;
    std::size_t at = 16;
    while (at < fieldsEnd) {
        at = (at + 7) / 8 * 8;
        if (at + 4 > fieldsEnd) break;
        const char code = in[at];
        const std::size_t typeLength = static_cast<std::uint8_t>(in[at + 1]);
        if (typeLength != 1) break;
        const char type = in[at + 2];
        at += 4;
        if (type == 'u') {
            at = (at + 3) / 4 * 4;
            if (at + 4 > fieldsEnd) break;
            if (code == 5) reply.replyTo = u32(at);
            at += 4;
        } else if (type == 's' || type == 'o') {
            at = (at + 3) / 4 * 4;
            if (at + 4 > fieldsEnd) break;
            at += 4 + u32(at) + 1;
        } else if (type == 'g') {
            if (at >= fieldsEnd) break;
            const std::size_t length = static_cast<std::uint8_t>(in[at]);
            if (code == 8 && at + 1 + length <= fieldsEnd) signature = in.substr(at + 1, length);
            at += 1 + length + 1;
        } else {
            break;  // no other type is sent in the fields of a reply
        }
    }
    if (signature.rfind('s', 0) == 0 && body >= 5) {
        const std::uint32_t length = u32(bodyStart);
        if (length <= body - 5) reply.text = in.substr(bodyStart + 4, length);
    }
    in.erase(0, bodyStart + body);
    return reply;
}

struct Heard {
    bool answered = false;
    std::string accessibility;
};

// Starts a conversation as D-Bus does: the credentials byte, the request to authenticate as
// this user, then the greeting every client sends (and, when asked, the question of where
// the accessibility bus is, sent so that D-Bus does not start its launcher), all at once.
// Nothing when it was all sent; otherwise whether the bus answered (it hung up: D-Bus fails
// at once) or is silent (it took nothing before the deadline).
std::optional<bool> Tell(int fd, Clock::time_point deadline, bool askAccessibility)
{
    constexpr std::uint8_t NoAutoStart = 2;
    std::string out(1, '\0');
    out += "AUTH EXTERNAL " + Hex(std::to_string(geteuid())) + "\r\nBEGIN\r\n";
    out += MethodCall(1, 0, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello");
    if (askAccessibility)
        out += MethodCall(2, NoAutoStart, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    std::size_t sent = 0;
    while (sent < out.size()) {
        const ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return true;
        pollfd ready{fd, POLLOUT, 0};
        if (poll(&ready, 1, MillisecondsLeft(deadline)) == 0) return false;
    }
    return std::nullopt;
}

// What the bus says back before the deadline. A bus answers when it accepts the user and
// greets back, or when it refuses or hangs up, which end D-Bus's wait as well; it is silent
// when the deadline passes first.
Heard Hear(int fd, Clock::time_point deadline, bool askAccessibility)
{
    std::string in;
    bool authenticated = false;
    bool greeted = false;
    Heard heard;
    for (;;) {
        if (!authenticated) {
            const std::size_t end = in.find("\r\n");
            if (end != std::string::npos) {
                if (in.rfind("OK ", 0) != 0) return {true, {}};
                authenticated = true;
                in.erase(0, end + 2);
            }
        }
        bool broken = false;
        while (authenticated) {
            const std::optional<Reply> reply = TakeMessage(in, broken);
            if (!reply) break;
            if (reply->replyTo == 1) greeted = true;
            if (reply->replyTo == 2) {
                if (reply->type == 2) heard.accessibility = reply->text;
                askAccessibility = false;
            }
        }
        heard.answered = greeted || broken;
        if (broken || (greeted && !askAccessibility)) return heard;
        pollfd ready{fd, POLLIN, 0};
        const int events = poll(&ready, 1, MillisecondsLeft(deadline));
        // A bus that greets and then cannot say where accessibility is holds nothing: Qt asks
        // that without waiting.
        if (events == 0) return heard;
        if (events < 0) {
            if (errno == EINTR) continue;
            return {true, {}};
        }
        char buffer[4096];
        const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            return {true, heard.accessibility};
        }
        in.append(buffer, static_cast<std::size_t>(n));
    }
}

// A bus being asked: connected and told, its answer still to hear, unless asking it already
// decided (nothing to connect to, a transport not probed, a full backlog, a hang-up).
struct Asking {
    Socket socket_;
    Clock::time_point deadline;
    bool accessibility = false;
    std::optional<BusAnswer> decided;
};

void Ask(Asking& asking, const std::string& address, std::chrono::milliseconds limit, bool accessibility)
{
    asking.deadline = Clock::now() + limit;
    asking.accessibility = accessibility;
    for (const BusEntry& entry : ParseBusAddress(address)) {
        if (entry.transport != "unix") {
            asking.decided = BusAnswer::NotProbed;
            return;
        }
        // D-Bus takes a path before an abstract name; "dir", "tmpdir" and "runtime" only
        // say where a bus listens, and a client cannot connect to them.
        const std::string path = Key(entry, "path");
        const std::string abstract = Key(entry, "abstract");
        if (path.empty() && abstract.empty()) continue;
        switch (ConnectUnix(asking.socket_, path.empty() ? abstract : path, path.empty(), asking.deadline)) {
        case Reach::Refused: continue;
        case Reach::Busy: asking.decided = BusAnswer::Silent; return;
        case Reach::Connected:
            if (const std::optional<bool> answered = Tell(asking.socket_.fd, asking.deadline, accessibility))
                asking.decided = *answered ? BusAnswer::Answers : BusAnswer::Silent;
            return;
        }
    }
    asking.decided = BusAnswer::Unreachable;
}

BusAnswer Hear(Asking& asking, std::string* accessibility)
{
    if (accessibility != nullptr) accessibility->clear();
    if (asking.decided) return *asking.decided;
    const Heard heard = Hear(asking.socket_.fd, asking.deadline, asking.accessibility);
    if (accessibility != nullptr) *accessibility = heard.accessibility;
    return heard.answered ? BusAnswer::Answers : BusAnswer::Silent;
}

}  // namespace

std::vector<BusEntry> ParseBusAddress(const std::string& address)
{
    std::vector<BusEntry> entries;
    std::size_t start = 0;
    while (start <= address.size()) {
        std::size_t end = address.find(';', start);
        if (end == std::string::npos) end = address.size();
        const std::string text = address.substr(start, end - start);
        const std::size_t colon = text.find(':');
        if (colon != std::string::npos && colon > 0) {
            BusEntry entry{text.substr(0, colon), {}};
            std::size_t key = colon + 1;
            while (key < text.size()) {
                std::size_t next = text.find(',', key);
                if (next == std::string::npos) next = text.size();
                const std::string pair = text.substr(key, next - key);
                const std::size_t equals = pair.find('=');
                if (equals != std::string::npos)
                    entry.keys.emplace_back(pair.substr(0, equals), Unescape(pair.substr(equals + 1)));
                key = next + 1;
            }
            entries.push_back(std::move(entry));
        }
        start = end + 1;
    }
    return entries;
}

std::string WithoutAutolaunch(const std::string& address)
{
    // The other entries are kept as they were written, even one D-Bus would refuse.
    std::string kept;
    bool dropped = false;
    std::size_t start = 0;
    while (start <= address.size()) {
        std::size_t end = address.find(';', start);
        if (end == std::string::npos) end = address.size();
        const std::string text = address.substr(start, end - start);
        if (text.rfind("autolaunch:", 0) == 0) {
            dropped = true;
        } else if (!text.empty()) {
            if (!kept.empty()) kept += ';';
            kept += text;
        }
        start = end + 1;
    }
    return dropped ? kept : address;
}

BusAnswer ProbeBus(const std::string& address, std::chrono::milliseconds limit, std::string* accessibility)
{
    Asking asking;
    Ask(asking, address, limit, accessibility != nullptr);
    return Hear(asking, accessibility);
}

struct SessionPreparation::State {
    Asking session;
    Asking accessibility;
    bool sessionAsked = false;
    bool accessibilityAsked = false;
    std::chrono::milliseconds limit{};
};

SessionPreparation::SessionPreparation(std::chrono::milliseconds limit) : state_(std::make_unique<State>())
{
    state_->limit = limit;
    const std::string named = Environment("XDG_RUNTIME_DIR");
    if (!IsPrivateDirectory(named)) {
        std::string home = Environment("HOME");
        if (home.empty()) home = AccountHome();
        std::string chosen;
        for (const std::string& candidate : {"/run/user/" + std::to_string(geteuid()), home}) {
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
    const std::string asked = Environment("DBUS_SESSION_BUS_ADDRESS");
    std::string session = WithoutAutolaunch(asked);
    if (asked.empty() && !runtime.empty() && IsSocket(runtime + "/bus"))
        session = "unix:path=" + Escape(runtime + "/bus");
    const std::string accessibility = Environment("AT_SPI_BUS_ADDRESS");
    const std::string a11y = WithoutAutolaunch(accessibility);
    if (a11y.empty()) {
        unsetenv("AT_SPI_BUS_ADDRESS");
    } else if (a11y != accessibility) {
        setenv("AT_SPI_BUS_ADDRESS", a11y.c_str(), 1);
    }

    if (session.empty()) {
        setenv("DBUS_SESSION_BUS_ADDRESS", NoBus, 1);
    } else if (!asked.empty() && session != asked) {
        setenv("DBUS_SESSION_BUS_ADDRESS", session.c_str(), 1);
    }
    // Both buses are asked now and heard in Finish, so that what the program does meanwhile
    // hides their answers' delay.
    if (!session.empty()) {
        Ask(state_->session, session, limit, a11y.empty());
        state_->sessionAsked = true;
    }
    if (!a11y.empty()) {
        Ask(state_->accessibility, a11y, limit, false);
        state_->accessibilityAsked = true;
    }
}

SessionPreparation::~SessionPreparation() = default;

std::optional<std::string> SessionPreparation::Finish()
{
    if (!state_) return std::nullopt;
    // A silent bus counts as none: the accessibility bus is then not looked for through the
    // session bus either, which would only give the same address again. Qt takes the
    // accessibility bus from AT_SPI_BUS_ADDRESS, or else from the session bus (or the X
    // server, which gives the same address).
    const char* silent = nullptr;
    std::string found;
    if (state_->sessionAsked && Hear(state_->session, &found) == BusAnswer::Silent) {
        silent = "le bus de session D-Bus ne répond pas";
    } else if (state_->accessibilityAsked && Hear(state_->accessibility, nullptr) == BusAnswer::Silent) {
        silent = "le bus d'accessibilité (AT_SPI_BUS_ADDRESS) ne répond pas";
    } else if (!found.empty() && ProbeBus(WithoutAutolaunch(found), state_->limit) == BusAnswer::Silent) {
        silent = "le bus d'accessibilité (AT-SPI) ne répond pas";
    }
    state_.reset();
    if (silent == nullptr) return std::nullopt;
    unsetenv("AT_SPI_BUS_ADDRESS");
    setenv("DBUS_SESSION_BUS_ADDRESS", NoBus, 1);
    return std::string(silent) + " : le programme continue sans lui, sans accessibilité.";
}

std::optional<std::string> PrepareSession(std::chrono::milliseconds limit)
{
    return SessionPreparation(limit).Finish();
}

}  // namespace toolkit::detail
