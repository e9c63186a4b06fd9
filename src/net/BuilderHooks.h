#pragma once
// Where the answers that send reach a part that is not built yet. Each hook stands for the
// function or field named beside it; the defaults are safe until that part plugs its own in.

struct BuilderHooks {
    // The target cursor's targetMode := 0. Default: nothing.
    void (*clearTargetMode)();
};

extern BuilderHooks g_BuilderHooks;

// Every hook back to its default.
void ResetBuilderHooks();
