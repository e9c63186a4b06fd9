#pragma once
// Where the answers that send reach the target cursor; the tests of the answers plug in their
// own recorder.

struct BuilderHooks {
    // The target cursor's targetMode := 0 (ClearTargetMode).
    void (*clearTargetMode)();
};

extern BuilderHooks g_BuilderHooks;

// Every hook back to its default.
void ResetBuilderHooks();
