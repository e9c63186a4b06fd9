/*
 * Starts real programs through posix::StartProgram and checks both the reported result and what
 * the child sees. A failed start has process -1 and one flag telling a missing program from an
 * unusable folder; a successful one gives a process id that the test must wait for.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix/ProcessStart.h"
#include "support/TempFolder.h"

namespace {

// Returns the exit code, or -1 if the wait fails or a signal ended the child, so a crash can't
// pass for exit code 0.
int WaitFor(int process) {
    int status = 0;
    if (::waitpid(process, &status, 0) != process) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StartProgram, MissingProgramIsNotFound) {
    // A full path, a bare name and an empty name must fail alike.
    for (const char* program : {"/nonexistent/veldrun-setup", "veldrun-no-such-program", ""}) {
        platform::StartResult r = posix::StartProgram({program, "splash"}, "");
        EXPECT_EQ(r.process, -1) << program;
        EXPECT_TRUE(r.notFound) << program;
        EXPECT_FALSE(r.badFolder) << program;
    }
    EXPECT_TRUE(posix::StartProgram({}, "").notFound);
}

TEST(StartProgram, MissingFolderIsABadFolder) {
    TempFolder dir;
    dir.Write("file", "x");
    for (const std::string& folder : {dir.File("missing"), dir.File("file")}) {
        platform::StartResult r = posix::StartProgram({"/bin/true"}, folder);
        EXPECT_EQ(r.process, -1) << folder;
        EXPECT_TRUE(r.badFolder) << folder;
        EXPECT_FALSE(r.notFound) << folder;
    }
}

TEST(StartProgram, PassesArgumentsUnchangedInTheFolder) {
    TempFolder dir;
    // The "sh" after the script becomes $0, so "$@" starts at "two words". The relative out.txt
    // lands in the given folder only if the child runs there.
    platform::StartResult r =
        posix::StartProgram({"/bin/sh", "-c", "printf '%s\\n' \"$@\" > out.txt", "sh", "two words",
                             "a;b", "$HOME", "*", "'q'", ""},
                            dir.Path());
    ASSERT_GT(r.process, 0);
    EXPECT_FALSE(r.badFolder);
    EXPECT_FALSE(r.notFound);
    EXPECT_EQ(WaitFor(r.process), 0);
    EXPECT_EQ(dir.Read("out.txt"), "two words\na;b\n$HOME\n*\n'q'\n\n");
}

TEST(StartProgram, ChildGetsNoDescriptorOfOurs) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);  // without close-on-exec
    // The shell exits with 1 if the pipe's write end is open in it.
    std::string test = "[ -e /proc/self/fd/" + std::to_string(fds[1]) + " ] && exit 1; exit 0";
    platform::StartResult r = posix::StartProgram({"/bin/sh", "-c", test}, "");
    ASSERT_GT(r.process, 0);
    EXPECT_EQ(WaitFor(r.process), 0);
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace
