#pragma once
// What the first creation screens call in the appearance screen, which plugs itself in later.
// The default shows the appearance screen when one exists and answers whether it did.
#include <cstdint>

struct CreationHooks {
    // Shows the appearance screen and its two side pictures, or creates it, stores it as the
    // gump manager's appearance pointer, adds it at top level and brings its side pictures to
    // the front.
    bool (*showAppearance)() = nullptr;
};

extern CreationHooks g_CreationHooks;
