// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs tell the platform of the session before it starts: a runtime directory
// when none fit is named, and a bus that refuses when there is no session bus, only one that
// starts a bus, or one that does not answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <pwd.h>

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/detail/Session.h"

namespace {

// The variables the preparation reads and writes, put back as they were after each test.
class Session : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const char* name : Names) kept_[Index(name)] = Get(name);
    }
    void TearDown() override
    {
        for (const char* name : Names) Set(name, kept_[Index(name)]);
    }

    static std::optional<std::string> Get(const char* name)
    {
        const char* value = std::getenv(name);
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    }
    static void Set(const char* name, const std::optional<std::string>& value)
    {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // A new directory inside the test's own, with these permissions.
    std::string Directory(const char* name, mode_t mode)
    {
        const std::string path = dir_.path().toStdString() + "/" + name;
        EXPECT_EQ(mkdir(path.c_str(), mode), 0);
        EXPECT_EQ(chmod(path.c_str(), mode), 0);
        return path;
    }
    // The runtime directory a login would have named, when this machine has one.
    static std::optional<std::string> LoginRuntime()
    {
        const std::string path = "/run/user/" + std::to_string(geteuid());
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
            (status.st_mode & 07777) != 0700)
            return std::nullopt;
        return path;
    }

    QTemporaryDir dir_;

private:
    static constexpr const char* Names[] = {"HOME", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                                            "WAYLAND_DISPLAY"};
    static constexpr int Count = sizeof(Names) / sizeof(Names[0]);
    static int Index(const char* name)
    {
        for (int i = 0; i < Count; ++i)
            if (std::strcmp(Names[i], name) == 0) return i;
        return 0;
    }
    std::optional<std::string> kept_[Count];
};

// A socket listening at this path (or this abstract name, after a '@'), as a session bus's
// is. Left alone, it takes connections and never answers, as a stopped daemon's does; with
// Answer(), it answers the first line of each conversation as a bus does, or hangs up.
struct Bus {
    explicit Bus(const std::string& name) : fd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const bool abstract = name[0] == '@';
        std::memcpy(address.sun_path, name.c_str(), name.size());
        if (abstract) address.sun_path[0] = '\0';
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + (abstract ? 0 : 1));
        ok = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, 4) == 0;
    }
    ~Bus()
    {
        if (fd >= 0) shutdown(fd, SHUT_RDWR);
        if (server.joinable()) server.join();
        if (fd >= 0) close(fd);
    }
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // Answers the first connection with `reply` once its first lines came (or hangs up at
    // once when `reply` is empty), keeping what it was told in `heard`; then hangs up, or
    // with `stay`, says nothing more until the other end hangs up.
    void Answer(std::string reply, bool stay = false)
    {
        server = std::thread([this, reply = std::move(reply), stay] {
            const int client = accept(fd, nullptr, nullptr);
            if (client < 0) return;
            if (!reply.empty()) {
                char buffer[256];
                std::string text;
                while (text.find("BEGIN\r\n") == std::string::npos) {
                    const ssize_t n = read(client, buffer, sizeof(buffer));
                    if (n <= 0) break;
                    text.append(buffer, static_cast<std::size_t>(n));
                }
                heard = text;
                [[maybe_unused]] const ssize_t written = write(client, reply.data(), reply.size());
                while (stay && read(client, buffer, sizeof(buffer)) > 0) {
                }
            }
            close(client);
        });
    }

    int fd;
    bool ok = false;
    std::thread server;
    std::string heard;
};

// What connecting to a D-Bus "unix:path=" address gives: 0, or the error.
int Connect(const std::string& address)
{
    const std::string prefix = "unix:path=";
    if (address.rfind(prefix, 0) != 0) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    std::strncpy(to.sun_path, address.c_str() + prefix.size(), sizeof(to.sun_path) - 1);
    const int result = connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof(to)) == 0 ? 0 : errno;
    close(fd);
    return result;
}

// A real session bus listening at `listen`, for as long as the object lives; `address` is
// empty when dbus-daemon could not start.
struct RealBus {
    explicit RealBus(const std::string& listen)
    {
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--nosyslog"), QStringLiteral("--print-address"),
                                                      QStringLiteral("--address=") + QString::fromStdString(listen)});
        if (daemon.waitForStarted(10000) && daemon.waitForReadyRead(30000))
            address = daemon.readLine().trimmed().toStdString();
    }
    ~RealBus()
    {
        daemon.kill();
        daemon.waitForFinished(10000);
    }
    RealBus(const RealBus&) = delete;
    RealBus& operator=(const RealBus&) = delete;
    QProcess daemon;
    std::string address;
};

TEST_F(Session, WithoutARuntimeDirectoryAPrivateHomeIsNamedUnlessALoginOneExists)
{
    const std::string home = Directory("home", 0700);
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    toolkit::detail::PrepareSession();
    EXPECT_EQ(Get("XDG_RUNTIME_DIR"), LoginRuntime().value_or(home));
}

// Named instead of a HOME that does not fit: the account's home, when only the user may enter it.
std::optional<std::string> PrivateAccountHome()
{
    const passwd* account = getpwuid(geteuid());
    if (account == nullptr) return std::nullopt;
    const std::string home = account->pw_dir;
    struct stat status {};
    const bool privateHome = lstat(home.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                             status.st_uid == geteuid() && (status.st_mode & 07777) == 0700;
    return privateHome ? std::optional(home) : std::nullopt;
}

TEST_F(Session, AHomeOthersMayEnterOrALinkIsNeverNamed)
{
    const std::string open = Directory("open", 0755);
    const std::string grouped = Directory("grouped", 0770);
    const std::string link = dir_.path().toStdString() + "/link";
    ASSERT_EQ(symlink(Directory("private", 0700).c_str(), link.c_str()), 0);
    for (const std::string& home : {open, grouped, link}) {
        SCOPED_TRACE(home);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        toolkit::detail::PrepareSession();
        EXPECT_EQ(Get("XDG_RUNTIME_DIR"), LoginRuntime() ? LoginRuntime() : PrivateAccountHome());
    }
}

TEST_F(Session, ANamedPrivateRuntimeDirectoryAndANamedBusStayAsTheyAre)
{
    const std::string runtime = Directory("runtime", 0700);
    const std::string address = "unix:path=" + dir_.path().toStdString() + "/elsewhere";
    const RealBus bus(address);
    if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon is needed (package dbus)";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    EXPECT_EQ(toolkit::detail::PrepareSession(), std::nullopt);
    EXPECT_EQ(Get("XDG_RUNTIME_DIR"), runtime);
    EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), address);
    EXPECT_EQ(Get("WAYLAND_DISPLAY"), "wayland-0");
}

// Qt would warn and make a directory of its own for each of these (or make the missing one).
TEST_F(Session, ARuntimeDirectoryQtWouldNotTakeAsItIsCountsAsMissing)
{
    const std::string home = Directory("home", 0700);
    const std::string file = dir_.path().toStdString() + "/file";
    ASSERT_EQ(close(open(file.c_str(), O_CREAT | O_WRONLY, 0600)), 0);
    const std::string missing = dir_.path().toStdString() + "/missing";
    const std::string link = dir_.path().toStdString() + "/link";
    ASSERT_EQ(symlink(Directory("private", 0700).c_str(), link.c_str()), 0);
    for (const std::string& named : {file, missing, Directory("open", 0755), link}) {
        SCOPED_TRACE(named);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", named.c_str(), 1);
        toolkit::detail::PrepareSession();
        EXPECT_EQ(Get("XDG_RUNTIME_DIR"), LoginRuntime().value_or(home));
        struct stat status {};
        EXPECT_NE(lstat(missing.c_str(), &status), 0) << "made " << missing;
    }
}

TEST_F(Session, WithoutHomeTheAccountsHomeIsNamedWhenPrivate)
{
    unsetenv("HOME");
    unsetenv("XDG_RUNTIME_DIR");
    toolkit::detail::PrepareSession();
    EXPECT_EQ(Get("XDG_RUNTIME_DIR"), LoginRuntime() ? LoginRuntime() : PrivateAccountHome());
}

// The sockets a session put in the directory it named are still found once another is named.
TEST_F(Session, AReplacedRuntimeDirectoryKeepsItsWaylandAndBusSockets)
{
    const std::string open = Directory("open", 0755);
    const Bus bus(open + "/bus");
    ASSERT_TRUE(bus.ok);
    setenv("HOME", Directory("home", 0700).c_str(), 1);
    setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
    setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    toolkit::detail::PrepareSession(std::chrono::milliseconds(100));
    EXPECT_EQ(Get("WAYLAND_DISPLAY"), open + "/wayland-1");
    // The bus never answers: it was found, tried and given up.
    EXPECT_EQ(Connect(Get("DBUS_SESSION_BUS_ADDRESS").value_or("")), ECONNREFUSED);
    setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
    setenv("WAYLAND_DISPLAY", "/elsewhere/wayland-2", 1);
    toolkit::detail::PrepareSession(std::chrono::milliseconds(100));
    EXPECT_EQ(Get("WAYLAND_DISPLAY"), "/elsewhere/wayland-2");
}

TEST_F(Session, WithoutABusTheNamedOneRefusesEveryConnection)
{
    setenv("XDG_RUNTIME_DIR", Directory("runtime", 0700).c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    toolkit::detail::PrepareSession();
    const std::optional<std::string> address = Get("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(address);
    EXPECT_EQ(Connect(*address), ECONNREFUSED) << *address;
}

TEST_F(Session, ABusInTheRuntimeDirectoryIsFoundAndNamed)
{
    const std::string runtime = Directory("runtime", 0700);
    const RealBus bus("unix:path=" + runtime + "/bus");
    if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon is needed (package dbus)";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(toolkit::detail::PrepareSession(std::chrono::seconds(30)), std::nullopt);
    EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + runtime + "/bus");
}

// A bus that takes the connection and says nothing, named either way, is given up with one
// line, and the accessibility bus with it.
TEST_F(Session, ASilentBusCountsAsNoneAndIsSaidOnce)
{
    const std::string silentPath = dir_.path().toStdString() + "/silent";
    const Bus silent(silentPath);
    ASSERT_TRUE(silent.ok);
    const std::string address = "unix:path=" + silentPath;
    struct Case {
        const char* session;  // nullptr: none named
        const char* accessibility;
        const char* said;
    };
    for (const Case& c : {Case{address.c_str(), nullptr, "le bus de session D-Bus ne répond pas"},
                          Case{address.c_str(), "unix:path=/dev/null", "le bus de session D-Bus ne répond pas"},
                          Case{nullptr, address.c_str(), "le bus d'accessibilité (AT_SPI_BUS_ADDRESS) ne répond pas"},
                          Case{"unix:path=/dev/null", address.c_str(), "le bus d'accessibilité"}}) {
        SCOPED_TRACE(std::string(c.session ? c.session : "-") + " " + (c.accessibility ? c.accessibility : "-"));
        setenv("XDG_RUNTIME_DIR", Directory("runtime", 0700).c_str(), 1);
        Set("DBUS_SESSION_BUS_ADDRESS", c.session ? std::optional<std::string>(c.session) : std::nullopt);
        Set("AT_SPI_BUS_ADDRESS", c.accessibility ? std::optional<std::string>(c.accessibility) : std::nullopt);
        const std::optional<std::string> said = toolkit::detail::PrepareSession(std::chrono::milliseconds(100));
        ASSERT_TRUE(said);
        EXPECT_EQ(said->rfind(c.said, 0), 0u) << *said;
        EXPECT_EQ(said->find('\n'), std::string::npos);
        EXPECT_EQ(Connect(Get("DBUS_SESSION_BUS_ADDRESS").value_or("")), ECONNREFUSED);
        EXPECT_EQ(Get("AT_SPI_BUS_ADDRESS"), std::nullopt);
        rmdir((dir_.path().toStdString() + "/runtime").c_str());
    }
}

// D-Bus would run a program, start a bus or look a name up for an entry of these transports:
// it is handed none of them, only the entries a bus answered on.
TEST_F(Session, EntriesThatRunProgramsOrLookNamesUpAreNeverHandedToDBus)
{
    const RealBus bus("unix:path=" + dir_.path().toStdString() + "/bus");
    if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon is needed (package dbus)";
    const std::string touched = dir_.path().toStdString() + "/touched";
    const std::string run = "unixexec:path=/bin/sh,argv1=-c,argv2=touch%20" + touched;
    const std::string machine = "x-machine-exec:path=/bin/sh,argv1=-c,argv2=touch%20" + touched;
    setenv("XDG_RUNTIME_DIR", Directory("runtime", 0700).c_str(), 1);
    const std::string real = "unix:path=" + dir_.path().toStdString() + "/bus";
    struct Case {
        std::string address;
        std::optional<std::string> handed;  // nothing: the session bus counts as none
    };
    for (const Case& c : {Case{"autolaunch:", std::nullopt}, Case{"autolaunch:scope=*user", std::nullopt},
                          Case{run, std::nullopt}, Case{machine, std::nullopt},
                          Case{"tcp:host=localhost,port=1", std::nullopt},
                          Case{"unix:path=/dev/null,guid=1;autolaunch:", std::nullopt},
                          Case{run + ";" + real, real}, Case{"autolaunch:;tcp:host=localhost,port=1;" + real, real}}) {
        SCOPED_TRACE(c.address);
        for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"}) {
            SCOPED_TRACE(variable);
            setenv("DBUS_SESSION_BUS_ADDRESS", variable[0] == 'D' ? c.address.c_str() : real.c_str(), 1);
            setenv("AT_SPI_BUS_ADDRESS", variable[0] == 'A' ? c.address.c_str() : real.c_str(), 1);
            EXPECT_EQ(toolkit::detail::PrepareSession(std::chrono::seconds(30)), std::nullopt);
            const std::optional<std::string> handed = Get(variable);
            if (c.handed) {
                EXPECT_EQ(handed, c.handed);
            } else if (variable[0] == 'D') {
                EXPECT_EQ(Connect(handed.value_or("")), ECONNREFUSED);
            } else {
                EXPECT_EQ(handed, std::nullopt);
            }
        }
    }
    struct stat status {};
    EXPECT_NE(stat(touched.c_str(), &status), 0) << "a program ran";
}

// What each kind of socket at an address gives, the first entry that takes the connection
// deciding; only a bus that authenticates this user and greets back counts.
TEST(BusAddress, OnlyABusThatAuthenticatesAndGreetsCounts)
{
    using toolkit::detail::BusAnswer;
    using toolkit::detail::ProbeBus;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.path().toStdString();
    const std::string tag = std::to_string(getpid()) + "-" + std::to_string(std::rand());
    const RealBus real("unix:path=" + base + "/real");
    const RealBus abstract("unix:abstract=tobrel-probe-" + tag);
    if (real.address.empty() || abstract.address.empty()) GTEST_SKIP() << "dbus-daemon is needed (package dbus)";

    Bus rejecting(base + "/rejecting");
    Bus cookie(base + "/cookie");
    Bus hangingUp(base + "/hanging-up");
    Bus silent(base + "/silent");
    Bus mute(base + "/mute");
    for (const Bus* bus : {&rejecting, &cookie, &hangingUp, &silent, &mute}) ASSERT_TRUE(bus->ok);
    rejecting.Answer("REJECTED\r\n");
    cookie.Answer("REJECTED DBUS_COOKIE_SHA1 ANONYMOUS\r\n", true);
    hangingUp.Answer("");
    // Accepts the user, then never answers the greeting: D-Bus would wait for it for ever.
    mute.Answer("OK 0123456789abcdef0123456789abcdef\r\n", true);

    const std::chrono::seconds patient(30);
    const std::chrono::milliseconds brief(300);
    struct Case {
        std::string address;
        std::chrono::milliseconds limit;
        BusAnswer answer;
        std::string entry;
    };
    const std::string realEntry = "unix:path=" + base + "/real";
    for (const Case& c : {
             Case{realEntry, patient, BusAnswer::Answers, realEntry},
             Case{"unix:path=" + base + "/nothing;unix:path=/dev/null;" + realEntry, patient, BusAnswer::Answers,
                  realEntry},
             Case{"unix:abstract=tobrel-probe-" + tag, patient, BusAnswer::Answers, "unix:abstract=tobrel-probe-" + tag},
             Case{"unix:path=" + base + "/rejecting", patient, BusAnswer::Fails, ""},
             // sd-bus never offers the cookie: nothing is looked for or made under the home.
             Case{"unix:path=" + base + "/cookie", brief, BusAnswer::Silent, ""},
             Case{"unix:path=" + base + "/hanging-up", patient, BusAnswer::Fails, ""},
             Case{"unix:path=" + base + "/silent", brief, BusAnswer::Silent, ""},
             Case{"unix:path=" + base + "/mute", brief, BusAnswer::Silent, ""},
             Case{"unix:path=/dev/null;unix:path=" + base + "/silent;" + realEntry, brief, BusAnswer::Silent, ""},
             Case{"unix:path=" + base + "/nothing;unix:path=/dev/null;unix:tmpdir=/tmp", brief, BusAnswer::None, ""},
             Case{"", brief, BusAnswer::None, ""},
         }) {
        SCOPED_TRACE(c.address);
        const toolkit::detail::BusProbe probe = ProbeBus(c.address, c.limit);
        EXPECT_EQ(probe.answer, c.answer);
        EXPECT_EQ(probe.entry, c.entry);
    }
    // A bus without the accessibility bus's launcher says so at once.
    const toolkit::detail::BusProbe asked = ProbeBus(realEntry, patient, true);
    EXPECT_EQ(asked.answer, BusAnswer::Answers);
    EXPECT_EQ(asked.accessibility, "");
}

}  // namespace
