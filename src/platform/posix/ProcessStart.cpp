/*
 * Starts a child process with posix_spawnp and reports the outcome as a process id or as one of
 * two failure flags. The folder is checked and the program path made absolute before the spawn,
 * because the child changes folder before it runs the program. A started child stays a zombie
 * after its exit until it is waited for, which the second function does on a detached thread.
 */
#include "platform/posix/ProcessStart.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace posix {

namespace {

// argv[0] as a path that does not depend on the child's folder.
std::string ProgramPath(const std::string& program) {
    if (program.find('/') == std::string::npos || program[0] == '/') return program;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return program;
    return std::string(cwd) + "/" + program;
}

}  // namespace

platform::StartResult StartProgram(const std::vector<std::string>& argv,
                                   const std::string& folder) {
    platform::StartResult result{-1, false, false};
    if (argv.empty() || argv[0].empty()) {
        result.notFound = true;
        return result;
    }
    struct stat st;
    if (!folder.empty() && (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
        result.badFolder = true;
        return result;
    }

    std::string program = ProgramPath(argv[0]);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow the strings of argv, which outlive the spawn call; the list must end in
    // a null.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attr);
    if (!folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // Blocked and ignored signals would otherwise pass to the new program, so the mask is emptied
    // and each signal set back to its default.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attr, &none);
    ::posix_spawnattr_setsigdefault(&attr, &all);
    ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    // The error number is the return value, not errno.
    int error = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, args.data(), environ);
    ::posix_spawnattr_destroy(&attr);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error == 0) {
        result.process = pid;
    } else if (error == ENOENT || error == ENOTDIR) {
        // Any other error leaves process at -1 with both flags false.
        result.notFound = true;
    }
    return result;
}

void ReapWhenDone(int process) {
    // For waitpid, zero or a negative number means a group of children or any child, not one
    // process.
    if (process <= 0) return;
    std::thread([process] {
        while (::waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace posix
