// The footsteps of people: each insertion of a mobile into a cell looks at the frame it now
// shows and sounds a step on the frames where a foot comes down.
#include "shell/CSoundSystem.h"
#include "shell/FootstepSwitch.h"
#include "world/AnimActions.h"
#include "world/CMobile.h"
#include "world/MobileDraw.h"

namespace {

constexpr uint16_t kFirstPerson = 400;
constexpr uint16_t kFirstNonBody = 1000;
constexpr int32_t kPitchSpread = 14;
constexpr int32_t kPlayerStepVolume = -1000;

// The step sound of an action's frame; 0 for none.
uint32_t StepSound(int32_t action, int32_t frame) {
    if ((action >= 0 && action <= 7) || action == 23)
        return frame == 1 ? 299 : frame == 6 ? 300 : 0;
    if (action == 24) return frame == 1 ? 297 : frame == 3 ? 298 : 0;
    return 0;
}

}  // namespace

int32_t CMobile::GetAnimFrame() {
    return actionPlaying ? animation.currentFrame : -1;
}

void CMobile::ChooseAnimation() {
    if (graphic >= kFirstNonBody || (statusFlags & kStatusHidden)) return;
    if (graphic < kFirstPerson || !g_FootstepSoundOn || !g_SoundSystem.Exists()) return;
    const BodyView view = ViewOfBody(*this);
    AnimChoice choice =
        ChooseFootstepAction(graphic, view.counter, GetAnimFrame(),
                             animation.action + animation.repetition, view.running, *this);
    const uint32_t sound = StepSound(choice.action, choice.frame);
    if (!sound) return;
    if (view.player)
        g_SoundSystem->PlaySound(sound, 0, kPlayerStepVolume, false, kPitchSpread, true);
    else
        g_SoundSystem->PlaySoundAt(sound, x, y, 1.0f, false, kPitchSpread, true);
}
