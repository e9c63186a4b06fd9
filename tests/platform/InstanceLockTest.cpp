/*
 * The lock that marks a running program is tested for its path, its ownership and its treatment of
 * links. The lock files lie in temporary folders, so the tests don't touch a real program's lock.
 * A rival holder is either a flock child process or a second open of the file within the test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/posix/InstanceLock.h"
#include "platform/posix/ProcessStart.h"
#include "support/TempFolder.h"

namespace {

// Whether another process can take the lock on path now: util-linux's flock exits with 7
// when it cannot.
bool OtherProcessCanLock(const std::string& path) {
    // The child runs "true" only once it has the lock, so exit code 0 means it was free; the
    // child's exit frees it again.
    platform::StartResult r = posix::StartProgram({"flock", "-n", "-E", "7", path, "true"}, "");
    int status = 0;
    // A child that can't be started or waited for also counts as unable to lock.
    if (r.process <= 0 || ::waitpid(r.process, &status, 0) != r.process) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InstanceLockPath, LivesInTheRuntimeFolderElseInTmp) {
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    std::optional<std::string> old;
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) old = v;

    ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(posix::InstanceLockPath("VnClientApp"), "/run/user/1000/veldrun-VnClientApp.lock");
    // The slash and the space become underscores, so the name can't lead into another folder.
    EXPECT_EQ(posix::InstanceLockPath("a/b c"), "/run/user/1000/veldrun-a_b_c.lock");
    ::unsetenv("XDG_RUNTIME_DIR");
    // All users share /tmp, so the user id keeps their locks apart.
    EXPECT_EQ(posix::InstanceLockPath("VnPatchApp"),
              "/tmp/veldrun-" + std::to_string(::getuid()) + "-VnPatchApp.lock");

    if (old) ::setenv("XDG_RUNTIME_DIR", old->c_str(), 1);
}

TEST(InstanceLock, HeldForTheLifeOfTheProcess) {
    TempFolder dir;
    const std::string path = dir.File("first.lock");
    EXPECT_FALSE(posix::IsInstanceLockHeldElsewhere(path));
    ASSERT_TRUE(posix::AcquireInstanceLock(path));
    EXPECT_TRUE(posix::AcquireInstanceLock(path));  // this process has it already
    // A lock held by this process does not count as held elsewhere.
    EXPECT_FALSE(posix::IsInstanceLockHeldElsewhere(path));
    EXPECT_FALSE(OtherProcessCanLock(path));
}

TEST(InstanceLock, FreeLockCanBeTakenByAnotherProcess) {
    TempFolder dir;
    const std::string path = dir.Write("free.lock", "");
    EXPECT_TRUE(OtherProcessCanLock(path));
}

// Another open of the file stands for another process: flock locks belong to the open file.
TEST(InstanceLock, RefusedWhileAnotherHolderHasIt) {
    TempFolder dir;
    const std::string path = dir.File("other.lock");
    int other = ::open(path.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_TRUE(posix::IsInstanceLockHeldElsewhere(path));
    EXPECT_FALSE(posix::AcquireInstanceLock(path));
    ::close(other);
    // Closing the only descriptor of that open file drops its lock.
    EXPECT_FALSE(posix::IsInstanceLockHeldElsewhere(path));
    EXPECT_TRUE(posix::AcquireInstanceLock(path));
}

TEST(InstanceLock, DoesNotFollowALinkPlantedInItsPlace) {
    TempFolder dir;
    const std::string path = dir.File("planted.lock");
    // The link's target doesn't exist, so an open that followed the link and created the file
    // would leave "victim" behind.
    ASSERT_EQ(::symlink(dir.File("victim").c_str(), path.c_str()), 0);
    posix::AcquireInstanceLock(path);
    EXPECT_FALSE(dir.Exists("victim"));
}

}  // namespace
