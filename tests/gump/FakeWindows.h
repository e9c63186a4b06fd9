#pragma once
// Stand-ins for the window classes that the gump factory and the desktop file create: each
// answers its kind's type query, keeps what its creator was given and records its resizes.
#include <cstdint>
#include <string>
#include <vector>

#include "GumpTestKit.h"
#include "gump/GumpFactory.h"
#include "world/CPlayer.h"
#include "world/ObjectLists.h"

class FakeWindow : public TestGump {
public:
    FakeWindow(WindowKind kind, const WindowPlacement& p)
        : TestGump(p.x, p.y, 20, 10, KindsOf(kind), 1, KindName(kind)), kind(kind), given(p) {
        owner = p.owner;
        minimised = p.minimised;
    }
    bool IsTextGump() override { return kind == WindowKind::Text; }
    bool IsClientCfgGump() override { return kind == WindowKind::Options; }
    void Resize(int32_t w, int32_t h) override {
        g_Calls.push_back(label + " resize " + std::to_string(w) + "x" + std::to_string(h));
        width = w;
        height = h;
    }

    static uint32_t KindsOf(WindowKind kind) {
        switch (kind) {
            case WindowKind::Status:
                return kStatus;
            default:
                return 0;
        }
    }
    static std::string KindName(WindowKind kind) {
        static const char* const names[] = {"text", "status", "options"};
        return names[static_cast<int>(kind)];
    }

    WindowKind kind;
    WindowPlacement given;
};

// A creator of a fake window; each made window is counted in g_Calls as "make <kind>". The
// options window takes its manager slot, as their classes do.
template <WindowKind kKind>
CGump* MakeFakeWindow(const WindowPlacement& p) {
    g_Calls.push_back("make " + FakeWindow::KindName(kKind));
    auto* window = new FakeWindow(kKind, p);
    if (kKind == WindowKind::Options) g_GumpManager->clientCfgGump = window;
    return window;
}

inline void RegisterFakeWindows() {
    g_WindowCreators = WindowCreators{};
    RegisterWindowCreator(WindowKind::Text, MakeFakeWindow<WindowKind::Text>);
    RegisterWindowCreator(WindowKind::Status, MakeFakeWindow<WindowKind::Status>);
    RegisterWindowCreator(WindowKind::Options, MakeFakeWindow<WindowKind::Options>);
}

inline FakeWindow* AsWindow(CGump* g) {
    return static_cast<FakeWindow*>(g);
}

// The player's mobile, made for a test and released after it.
inline void MakePlayer(uint32_t serial, uint16_t body = 400) {
    g_Player = new CPlayer(serial, body, 0);
}
inline void ReleaseWorldObjects() {
    for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 100000; ++guard)
        g_ObjectLists.newestObject->Release();
    g_ObjectLists = ObjectLists{};
    g_Player = nullptr;
}
