#pragma once
// The third creation screen: sex, skin colour, hair and beard with their colours, shown on a
// dressed figure that is redrawn with every change.
#include <cstdint>

#include "gump/CCreationScreenGump.h"

class CButtonGump;
class CInputControlGump;
class CThumbGump;

class CCharCreationGump : public CCreationScreenGump {
public:
    CCharCreationGump();
    ~CCharCreationGump() override;

    // Draws the background and the figure into the frame; nothing without the body art.
    void DrawPreview();

    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    void OnChildChanged(CGump* control) override;
    void OnEnter() override;
    void OnEscape() override;
    bool IsCharCreationGump() override { return true; }

    CButtonGump* hairButton = nullptr;
    CButtonGump* beardButton = nullptr;
    CInputControlGump* hairField = nullptr;   // value: the style's item id, 0 none
    CInputControlGump* beardField = nullptr;  // value: the style's item id, 0 none
    CInputControlGump* sexHolder = nullptr;   // hidden; value 0 male, 1 female
    CThumbGump* skinGroupSlider = nullptr;
    CThumbGump* skinShadeSlider = nullptr;
    CThumbGump* hairShadeSlider = nullptr;
    CThumbGump* beardShadeSlider = nullptr;
    CThumbGump* hairGroupSlider = nullptr;
    CThumbGump* beardGroupSlider = nullptr;
    int32_t skinGroup = 0, skinShade = 0;
    int32_t hairGroup = 0, beardGroup = 0, hairShade = 0, beardShade = 0;
    // Hue-table entries: the hue number minus 1.
    int32_t skinHue = kFirstSkinHue, hairHue = kFirstHairHue, beardHue = kFirstHairHue;

    static constexpr int32_t kFirstSkinHue = 1001;
    static constexpr int32_t kFirstHairHue = 1101;

private:
    void ShowBeardSliders(bool shown);
    void ShowHairSliders(bool shown);
};

void CharCreationToggle(CGump* screen);
void PickHairStyle(CGump* screen);
void PickBeardStyle(CGump* screen);
void CharCreationNext(CGump* screen);
void CharCreationBack(CGump* screen);

// The skills screen with its side picture shown, or made, stored and linked at top level.
void ShowInitSkillGump();

// The skin colours come in the groups of skinhue.txt; without the file they are one group.
int32_t SkinGroupCount();
// The first colour of a group (0 to count - 1), counted from entry 1001.
int32_t SkinGroupStart(int32_t group);
// The highest shade of a group; 0 when the group holds one colour or none.
int32_t SkinShadeRange(int32_t group);
// A slider's step of 0 to span for position out of range; 0 on an empty track.
int32_t SliderStep(int32_t span, int32_t position, int32_t range);
