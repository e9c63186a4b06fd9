/*
 * Keeps one pending target request in a global: arming replaces mode, type and callback together,
 * while clearing resets only the mode and leaves the other two.
 */
#include "world/TargetCursor.h"

#include "net/TargetResponse.h"
#include "shell/CApp.h"

TargetCursor g_TargetCursor;

void ArmTarget(uint32_t targetType, TargetCallback callback) {
    g_TargetCursor = {1, targetType, callback};
}

void ClearTargetMode() {
    g_TargetCursor.targetMode = 0;
}

void ArmServerTarget(uint32_t targetType, uint32_t targetId) {
    g_App->targetId = targetId;
    ArmTarget(targetType, SendTargetResponse);
}
