/*
 * Holds the replaceable hook table, which starts at and resets to ClearTargetMode.
 */
#include "net/BuilderHooks.h"

#include "world/TargetCursor.h"

namespace {

constexpr BuilderHooks kDefaultHooks = {
    .clearTargetMode = ClearTargetMode,
};

}  // namespace

BuilderHooks g_BuilderHooks = kDefaultHooks;

void ResetBuilderHooks() {
    g_BuilderHooks = kDefaultHooks;
}
