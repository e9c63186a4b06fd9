/*
 * Holds single-instance locks as exclusive flocks on files, and probes whether another process has
 * one. A flock belongs to the opened file, so a second open in this process would clash with its
 * own lock; both lock functions therefore look in g_held first. The mutex covers that map and the
 * system calls around it.
 */
#include "platform/posix/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>

namespace posix {

namespace {

std::mutex g_lock;
// Lock files held, by path; the descriptors stay open until the process ends.
std::map<std::string, int> g_held;

bool IsHeldHere(const std::string& path) {
    return g_held.count(path) != 0;
}

}  // namespace

std::string InstanceLockPath(const std::string& name) {
    std::string safe = name;
    for (char& c : safe) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '-' || c == '_';
        // "My App:1" becomes "My_App_1", and no slash is left to lead into another folder.
        if (!plain) c = '_';
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/veldrun-" + safe + ".lock";
    return "/tmp/veldrun-" + std::to_string(::getuid()) + "-" + safe + ".lock";
}

bool AcquireInstanceLock(const std::string& path) {
    std::lock_guard<std::mutex> guard(g_lock);
    if (IsHeldHere(path)) return true;
    // No following of links: in /tmp another user could plant one.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        bool held = errno == EWOULDBLOCK;
        ::close(fd);
        // Only EWOULDBLOCK means another holder; after other errors the lock counts as free,
        // though nothing is entered in g_held.
        return !held;
    }
    // The descriptor is kept open on purpose, as closing it would give up the lock.
    g_held[path] = fd;
    return true;
}

bool IsInstanceLockHeldElsewhere(const std::string& path) {
    std::lock_guard<std::mutex> guard(g_lock);
    if (IsHeldHere(path)) return false;
    // Opened without O_CREAT, so probing leaves no file behind.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    int result;
    while ((result = ::flock(fd, LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    bool held = result != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // also drops the probe's own shared lock
    return held;
}

}  // namespace posix
