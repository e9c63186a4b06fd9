// The appearance screen's colours and its dressed figure.
#include "gump/CCharCreationGump.h"

#include <algorithm>

#include "gump/CInputControlGump.h"
#include "gump/CThumbGump.h"
#include "gump/GumpFace.h"
#include "ingame/CHues.h"
#include "world/CurrentHue.h"
#include "world/GumpBlitter.h"
#include "world/TileData.h"

namespace {

// The constructor passes the same art number to the base class; DrawPreview repaints that
// background, so the two must change together.
constexpr int32_t kFrameArt = 1260;
constexpr int32_t kBodyArt = 12;        // + sex
constexpr int32_t kPedestalArt = 1263;  // + sex
constexpr int32_t kPedestalX = 177, kPedestalY = 221;
constexpr int32_t kFigureX = 124, kFigureY = -40;
// The worn arts of the figure: a body's clothes are 10000 apart between male and female.
constexpr int32_t kFemaleArtStep = 10000;
// Added to an item's animation number: animation 700 is art 50700 on a male and 60700 on a female.
constexpr int32_t kMaleWornBase = 50000, kFemaleWornBase = 60000;
constexpr int32_t kUnderwearArt = 50434, kShoesArt = 50480;
constexpr int32_t kBeltArt = 50622;
// The female shirt is not the male one plus 10000, which would be 60431, so it has its own
// constant.
constexpr int32_t kMaleShirtArt = 50431, kFemaleShirtArt = 60449;
// skinhue.txt's last group runs up to its colour 55.
constexpr int32_t kLastSkinColour = 55;
// The first two are the sliders' highest steps, not counts: shades run 0 to 7 and groups 0 to 5.
// Eight shades fill a group of 8 exactly, so no shade reaches into the next group.
constexpr int32_t kHairShades = 7, kHairGroups = 5, kHairGroupSize = 8;

void DrawHued(Bitmap16& frame, int32_t art, int32_t hueEntry) {
    SetCurrentHue(hueEntry);
    DrawArtInto(frame, art, BlitRowHued, kFigureX, kFigureY);
}

// The art of a hair or beard item as a body of the sex wears it.
int32_t WornArt(int32_t style, int32_t wornBase) {
    return GetTileDataItem(style).animation + wornBase;
}

// A width or height of 0 is taken to mean that the art is missing.
bool HasArt(int32_t art) {
    int32_t width = 0, height = 0;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    return width > 0 && height > 0;
}

int32_t HairHue(int32_t group, int32_t shade) {
    // Group 2, shade 3 gives 3 + 16 + 1101 = 1120; the highest entry is 7 + 40 + 1101 = 1148.
    return shade + kHairGroupSize * group + CCharCreationGump::kFirstHairHue;
}

}  // namespace

int32_t SkinGroupCount() {
    const int32_t count = g_Hues.Exists() ? g_Hues->skinGroupCount : 0;
    // At least 1, so that group 0 is valid without the file, and at most kMaxSkinGroups, which
    // bounds the index into the starts.
    return std::clamp(count, 1, kMaxSkinGroups);
}

int32_t SkinGroupStart(int32_t group) {
    if (!g_Hues.Exists() || g_Hues->skinGroupCount < 1) return 0;
    // The starts are kept from index 1: group 0 starts at starts[1].
    return g_Hues->skinGroupStarts[std::clamp(group, 0, SkinGroupCount() - 1) + 1];
}

int32_t SkinShadeRange(int32_t group) {
    group = std::clamp(group, 0, SkinGroupCount() - 1);
    const int32_t start = SkinGroupStart(group);
    // A group ends just before the next one starts: starts 0 and 8 give range 7. The last group
    // runs to colour 55, so a start of 48 also gives 7. Without the file the single group has
    // range 55.
    const int32_t range = group + 1 < SkinGroupCount() ? SkinGroupStart(group + 1) - start - 1
                                                       : kLastSkinColour - start;
    return std::max(range, 0);
}

int32_t SliderStep(int32_t span, int32_t position, int32_t range) {
    if (range <= 0) return 0;
    // The division rounds down: span 7 at position 50 of 100 gives 3, and at 99 still 6. Step 7 is
    // reached only at the very end of the track.
    return span * std::clamp(position, 0, range) / range;
}

void CCharCreationGump::DrawPreview() {
    const int32_t sex = sexHolder->numberValue ? 1 : 0;
    Bitmap16* frame = frames[0].picture.get();
    // Leaves before the frame is cleared, so the previous picture stays when the body art is
    // missing.
    if (!frame || !HasArt(kBodyArt + sex)) return;
    // The transparent blits leave holes untouched, so without clearing, parts of the last figure
    // would show through.
    std::fill(frame->Pixels(), frame->Pixels() + frame->PixelCount(), 0);
    DrawArtInto(*frame, kFrameArt, BlitRowTransparent, 0, 0);
    DrawArtInto(*frame, kPedestalArt + sex, BlitRowTransparent, kPedestalX, kPedestalY);

    const int32_t wornBase = sex ? kFemaleWornBase : kMaleWornBase;
    DrawHued(*frame, kBodyArt + sex, skinHue);
    DrawArtInto(*frame, kUnderwearArt + kFemaleArtStep * sex, BlitRowTransparent, kFigureX,
                kFigureY);
    if (hairField->numberValue != 0)
        DrawHued(*frame, WornArt(hairField->numberValue, wornBase), hairHue);
    // The male base serves for beards whatever the sex, since a change to female sets the beard to
    // 0.
    if (beardField->numberValue != 0)
        DrawHued(*frame, WornArt(beardField->numberValue, kMaleWornBase), beardHue);
    // Drawn last so that the clothes cover the body, hair and beard already in the frame.
    for (int32_t art :
         {kBeltArt, sex ? kFemaleShirtArt : kMaleShirtArt, kShoesArt + kFemaleArtStep * sex})
        DrawArtInto(*frame, art, BlitRowTransparent, kFigureX, kFigureY);
}

void CCharCreationGump::OnThumbMove(int32_t position, int32_t range, CGump* thumb) {
    bool changed = false;
    if (thumb == skinGroupSlider) {
        // The span is the highest group index, so a single group always gives step 0.
        const int32_t group = SliderStep(SkinGroupCount() - 1, position, range);
        changed = group != skinGroup;
        skinGroup = group;
        // A shade of a larger group would reach into the next group's colours.
        skinShade = std::min(skinShade, SkinShadeRange(group));
    } else if (thumb == skinShadeSlider) {
        const int32_t shade = SliderStep(SkinShadeRange(skinGroup), position, range);
        changed = shade != skinShade;
        skinShade = shade;
    } else {
        struct HairSlider {
            CThumbGump* slider;
            int32_t* value;
            int32_t span;
        } const sliders[] = {{hairShadeSlider, &hairShade, kHairShades},
                             {hairGroupSlider, &hairGroup, kHairGroups},
                             {beardShadeSlider, &beardShade, kHairShades},
                             {beardGroupSlider, &beardGroup, kHairGroups}};
        for (const HairSlider& s : sliders) {
            // A thumb that matches no entry leaves changed false, and nothing is redrawn.
            if (thumb != s.slider) continue;
            const int32_t value = SliderStep(s.span, position, range);
            changed = value != *s.value;
            *s.value = value;
        }
    }
    // Many thumb positions fall on the same step; the figure is redrawn only when the step
    // changes.
    if (!changed) return;
    // A group starting at 8 with shade 3 gives entry 8 + 3 + 1001 = 1012.
    skinHue = SkinGroupStart(skinGroup) + skinShade + kFirstSkinHue;
    hairHue = HairHue(hairGroup, hairShade);
    beardHue = HairHue(beardGroup, beardShade);
    DrawPreview();
}
