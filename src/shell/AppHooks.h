#pragma once
// The call that the frame tick makes into the weather, not built yet. The member is named after
// the function it stands for; the default does nothing, and start-up's tests record the call in
// its place.

// The weather.
struct AppWorldHooks {
    void (*weatherUpdate)();  // CWeather::Update
};

extern AppWorldHooks g_AppWorldHooks;
