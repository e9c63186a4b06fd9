#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string standardError;
};

// Runs the built program in folder with only the given environment, and collects what it
// writes to standard error. A run that hangs is killed after a generous while.
ProgramRun RunVeldrun(const std::string& folder, std::vector<std::string> environment) {
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(keep))
            environment.push_back(std::string(keep) + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string exe = VN_VELDRUN_EXE;
    char* argv[] = {exe.data(), nullptr};

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execve(exe.c_str(), argv, envp.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    ProgramRun run;
    pollfd readable = {pipeFds[0], POLLIN, 0};
    char chunk[4096];
    while (::poll(&readable, 1, 120000) > 0) {
        ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
        if (n <= 0) break;
        run.standardError.append(chunk, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    ::kill(pid, SIGKILL);  // no effect once it has ended
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

// Nothing installed: no settings at all, or settings naming an empty program folder.
TEST(VeldrunExecutable, WithNothingInstalledShowsTheErrorAndExitsWithOne) {
    struct Case {
        bool exePath;
        const char* message;
    };
    const Case cases[] = {
        {false,
         "Veldrun does not appear to be installed correctly on your system.\n\nPlease re-install "
         "VN by running the Welcome.exe program located on your VN CD-ROM"},
        {true, "Failed to open 'map0.mul' from HD using a maximum install."},
    };
    for (const Case& c : cases) {
        TempFolder home;
        if (c.exePath) {
            home.Write("veldrun/registry.cfg", "ExePath=" + home.File("program/veldrun") + "\n");
            home.Write("program/.keep", "");
        }
        // The single-instance locks live in the run's own folder: other runs of the program on
        // this machine, tests among them, must not refuse this one.
        ProgramRun run =
            RunVeldrun(home.Path(), {"HOME=" + home.Path(), "XDG_CONFIG_HOME=" + home.Path(),
                                     "XDG_RUNTIME_DIR=" + home.Path(), "SDL_VIDEODRIVER=dummy",
                                     "SDL_AUDIODRIVER=dummy"});
        EXPECT_EQ(run.exitCode, 1) << run.standardError;
        EXPECT_NE(run.standardError.find(c.message), std::string::npos) << run.standardError;
    }
}

}  // namespace
