// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

// A connection to this address is refused at once, and no one can put a bus there.
constexpr char NoBus[] = "unix:path=/dev/null";

}  // namespace

void PrepareSession()
{
    if (Environment("XDG_RUNTIME_DIR").empty()) {
        for (const std::string& candidate : {"/run/user/" + std::to_string(geteuid()), Environment("HOME")}) {
            if (IsPrivateDirectory(candidate)) {
                setenv("XDG_RUNTIME_DIR", candidate.c_str(), 1);
                break;
            }
        }
    }
    if (Environment("DBUS_SESSION_BUS_ADDRESS").empty()) {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty() || !IsSocket(runtime + "/bus")) setenv("DBUS_SESSION_BUS_ADDRESS", NoBus, 1);
    }
}

}  // namespace toolkit::detail
