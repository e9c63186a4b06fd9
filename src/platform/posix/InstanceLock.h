#pragma once
// Single-instance locks by name: an flock on a file in $XDG_RUNTIME_DIR (else /tmp, with the
// user id in the file name so that users do not block each other).
#include <string>

namespace posix {

// The lock file of a name; characters other than letters, digits, '.', '-' and '_' become '_'.
std::string InstanceLockPath(const std::string& name);

// Takes the lock on the file for the life of the process; true when this process holds it
// already, false when another process holds it. A lock file that cannot be opened at all
// counts as free: the lock only keeps a second copy away and must not stop the first.
bool AcquireInstanceLock(const std::string& path);

// Whether another process holds the lock on the file now.
bool IsInstanceLockHeldElsewhere(const std::string& path);

}  // namespace posix
