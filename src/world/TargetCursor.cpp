#include "world/TargetCursor.h"

#include "net/TargetResponse.h"
#include "shell/CApp.h"
#include "world/CItem.h"

TargetCursor g_TargetCursor;

namespace {

// What the answer reads of a picked render object.
class PickedTarget final : public TargetObject {
public:
    explicit PickedTarget(const CRenderObj& picked) : picked_(picked) {}
    bool IsLand() const override { return picked_.IsLand(); }
    bool IsDynamic() const override { return picked_.IsDynamic(); }
    uint32_t Serial() const override { return Item() ? Item()->serial : 0; }
    int16_t X() const override { return picked_.x; }
    int16_t Y() const override { return picked_.y; }
    int16_t Z() const override { return picked_.z; }
    uint16_t Graphic() const override {
        return picked_.IsObject() ? static_cast<const CObject&>(picked_).graphic : 0;
    }

private:
    const CItem* Item() const {
        return picked_.IsObject() && picked_.IsDynamic() ? static_cast<const CItem*>(&picked_)
                                                         : nullptr;
    }
    const CRenderObj& picked_;
};

}  // namespace

void ArmTarget(uint32_t targetType, TargetCallback callback) {
    g_TargetCursor = {1, targetType, callback};
}

void ClearTargetMode() {
    g_TargetCursor.targetMode = 0;
}

void ArmServerTarget(uint32_t targetType, uint32_t targetId) {
    g_App->targetId = targetId;
    ArmTarget(targetType, SendTargetResponseFor);
}

void SendTargetResponseFor(CRenderObj* picked) {
    if (!picked) return;
    PickedTarget target(*picked);
    SendTargetResponse(&target);
}
