#include "shell/CApp.h"

#include <cstdlib>
#include <cstdio>
#include <cstring>

Global<CApp> g_App;

CApp::CApp() {
    std::strcpy(playerName, "VN Player");
}

CApp::~CApp() = default;

// Joins folder and name into buf, adding "/" when the folder lacks one; an empty folder gives
// the bare name. Cut to the buffer rather than overflowing it.
static char* JoinIntoBuffer(char* buf, size_t size, const char* folder, const char* name) {
    size_t n = std::strlen(folder);
    const char* sep = (n > 0 && folder[n - 1] != '/') ? "/" : "";
    std::snprintf(buf, size, "%s%s%s", folder, sep, name);
    return buf;
}

char* CApp::GetDataPath(const char* name) {
    static char path[1024];
    return JoinIntoBuffer(path, sizeof path, installFolder, name);
}

char* CApp::GetCDDataPath(const char* name) {
    static char path[1024];
    return JoinIntoBuffer(path, sizeof path, cdFolder, name);
}

int Random(int n) {
    return std::rand() % n;
}
