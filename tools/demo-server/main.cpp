// demo-server [--port N] [--data DIR]: a login server on 127.0.0.1:N (2593 unless given) and
// its game server on N + 1 that let any account play in the demo world. Prints "ready" once
// both listen, one line per message received, and stops cleanly on SIGINT or SIGTERM.
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "demo-server/DemoServer.h"

namespace {

std::atomic<bool> g_Stop{false};

void OnSignal(int) {
    g_Stop = true;
}

int Usage() {
    std::fprintf(stderr, "usage: demo-server [--port N] [--data DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long port = 2593;
    std::string data;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 1 || port > 65534) return Usage();
        } else if (std::strcmp(argv[i], "--data") == 0 && hasValue) {
            data = argv[++i];
        } else {
            return Usage();
        }
    }
    // The world's layout is built in; the folder is only checked, so that a script that passes
    // the wrong one hears of it.
    struct stat info {};
    if (!data.empty() && (::stat(data.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))) {
        std::fprintf(stderr, "demo-server: %s is not a folder\n", data.c_str());
        return 2;
    }

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);

    DemoServer server(static_cast<uint16_t>(port), [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    if (!server.Listening()) {
        std::fprintf(stderr, "demo-server: %s\n", server.Error().c_str());
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    server.Run(g_Stop);
    std::printf("stopped\n");
    return 0;
}
