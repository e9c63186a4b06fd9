#pragma once
// The target cursor: armed by the server's target requests (or by an input field or a scroll
// command with a callback of its own) and answered by whatever the player picks next in the
// world view, a container or the paperdoll; the answer or a cancel disarms it. The id of the
// server's request is the application's targetId, which goes back with the answer.
#include <cstdint>

class CRenderObj;

using TargetCallback = void (*)(CRenderObj* picked);

struct TargetCursor {
    uint32_t targetMode = 0;  // 1 while armed
    uint32_t targetType = 0;  // 1 asks for a place (land may be picked), anything else an object
    TargetCallback targetCallback = nullptr;
};

extern TargetCursor g_TargetCursor;

inline bool IsTargetArmed() {
    return g_TargetCursor.targetMode != 0;
}
// Arms the cursor for a request of that type, answered through callback.
void ArmTarget(uint32_t targetType, TargetCallback callback);
void ClearTargetMode();
// The server's target request: its id is kept for the answer, which SendTargetResponse sends.
void ArmServerTarget(uint32_t targetType, uint32_t targetId);
