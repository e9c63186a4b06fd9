#pragma once
// The windows that the gump factory opens by gump id and that the desktop file reopens. Each
// window class puts its creator into its slot when it is built; an empty slot gives no window.
// The status, paperdoll, stack and container windows are made by the factory itself.
#include <cstdint>

class CGump;
class CRenderObj;

enum class WindowKind : uint8_t {
    Text,       // CTextGump, the journal (gump id 7)
    Status,     // CStatusGump (8)
    Options,    // CClientCfgGump (5000)
    Count
};

// What a creator is given; each class takes the fields its constructor names.
struct WindowPlacement {
    CRenderObj* owner = nullptr;
    int32_t id = 0;  // the gump id: the container art
    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;  // the size of the id's art
    uint32_t minimised = 0;         // the status gump's
};

// Makes the window, not linked; null when it cannot.
using WindowCreator = CGump* (*)(const WindowPlacement& placement);

struct WindowCreators {
    WindowCreator create[static_cast<int>(WindowKind::Count)] = {};
};

extern WindowCreators g_WindowCreators;

inline void RegisterWindowCreator(WindowKind kind, WindowCreator creator) {
    g_WindowCreators.create[static_cast<int>(kind)] = creator;
}
// The registered creator's window, or null when the kind has none yet.
CGump* CreateWindow(WindowKind kind, const WindowPlacement& placement);

// Gump ids with a meaning of their own to the factory.
constexpr int32_t kTextGumpId = 7;
constexpr int32_t kStatusGumpId = 8;
constexpr int32_t kPaperdollGumpId = 10;
constexpr int32_t kShopGumpId = 48;
constexpr int32_t kStackGumpId = 49;
constexpr int32_t kClientCfgGumpId = 5000;
constexpr int32_t kSmallRadarGumpId = 5010;
constexpr int32_t kLargeRadarGumpId = 5011;
