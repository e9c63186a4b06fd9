#pragma once
// The second creation screen: three different starting skills with values of 0 to 50 that
// always sum to 100.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpRef.h"

class CInputControlGump;
class CThumbGump;

class CInitSkillGump : public CGump {
public:
    CInitSkillGump();
    ~CInitSkillGump() override;

    // Shows or hides the screen with its side picture.
    void SetShown(bool shown);
    // The three skills and values, sliders placed.
    void SetSkills(const uint8_t skills[3], const uint8_t values[3]);

    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    void OnEnter() override;
    void OnEscape() override;
    void OnChoiceMade() override;
    bool IsTransparent() override { return false; }
    bool ClosesOnEscape() override { return false; }

    CInputControlGump* skillFields[3] = {};
    CInputControlGump* skillValueFields[3] = {};
    CThumbGump* skillSliders[3] = {};
    GumpRef<> sidePicture;
};

void PickSkill1(CGump* screen);
void PickSkill2(CGump* screen);
void PickSkill3(CGump* screen);
void InitSkillNext(CGump* screen);
void InitSkillBack(CGump* screen);
