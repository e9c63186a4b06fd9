#include "net/BuilderHooks.h"

namespace {

void DoNothing() {}

constexpr BuilderHooks kDefaultHooks = {
    .clearTargetMode = DoNothing,
};

}  // namespace

BuilderHooks g_BuilderHooks = kDefaultHooks;

void ResetBuilderHooks() {
    g_BuilderHooks = kDefaultHooks;
}
