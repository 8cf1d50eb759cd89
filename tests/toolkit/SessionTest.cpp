// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs tell the platform of the session before it starts: a runtime directory
// when none is named, and a bus that refuses when there is no session bus.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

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
    static constexpr const char* Names[] = {"HOME", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"};
    static int Index(const char* name)
    {
        for (int i = 0; i < 3; ++i)
            if (std::strcmp(Names[i], name) == 0) return i;
        return 0;
    }
    std::optional<std::string> kept_[3];
};

// A socket listening at this path, as a session bus's is.
struct Bus {
    explicit Bus(const std::string& path) : fd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        ok = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && listen(fd, 1) == 0;
    }
    ~Bus()
    {
        if (fd >= 0) close(fd);
    }
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    int fd;
    bool ok = false;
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

TEST_F(Session, WithoutARuntimeDirectoryAPrivateHomeIsNamedUnlessALoginOneExists)
{
    const std::string home = Directory("home", 0700);
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    toolkit::detail::PrepareSession();
    EXPECT_EQ(Get("XDG_RUNTIME_DIR"), LoginRuntime().value_or(home));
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
        EXPECT_EQ(Get("XDG_RUNTIME_DIR"), LoginRuntime());
    }
}

TEST_F(Session, ANamedRuntimeDirectoryAndANamedBusStayAsTheyAre)
{
    setenv("XDG_RUNTIME_DIR", "/somewhere/else", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/somewhere/else/bus", 1);
    toolkit::detail::PrepareSession();
    EXPECT_EQ(Get("XDG_RUNTIME_DIR"), "/somewhere/else");
    EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/somewhere/else/bus");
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

TEST_F(Session, ABusInTheRuntimeDirectoryIsLeftForDBusToFind)
{
    const std::string runtime = Directory("runtime", 0700);
    const Bus bus(runtime + "/bus");
    ASSERT_TRUE(bus.ok);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    toolkit::detail::PrepareSession();
    EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), std::nullopt);
}

}  // namespace
