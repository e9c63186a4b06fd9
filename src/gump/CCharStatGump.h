#pragma once
// The first creation screen: the new character's name and password and its three stats, set
// with sliders or from a profession, always 10 to 45 each and 65 together.
#include <cstdint>
#include <memory>

#include "gump/CGump.h"
#include "gump/GumpRef.h"

class CInputControlGump;
class CThumbGump;

class CCharStatGump : public CGump {
public:
    CCharStatGump();
    ~CCharStatGump() override;

    // The profession's stats (and skills, when the skills screen exists); other ids do nothing.
    void ApplyProfession(uint32_t id);

    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    void OnChildChanged(CGump* control) override;
    void OnTab() override;
    void OnChildClick(CGump* control) override;
    void OnEnter() override;
    void OnEscape() override;
    void OnChoiceMade() override;
    bool IsCharStatGump() override { return true; }
    bool IsTransparent() override { return false; }
    bool ClosesOnEscape() override { return false; }

    CInputControlGump* nameField = nullptr;
    CInputControlGump* passwordField = nullptr;
    CInputControlGump* statFields[3] = {};  // strength, dexterity, intelligence
    CThumbGump* statSliders[3] = {};
    CInputControlGump* derivedFields[3] = {};  // strength, intelligence, dexterity
    std::unique_ptr<CInputControlGump> professionHolder;
    GumpRef<> sidePicture;

private:
    void ShowDerived();
};

void PickProfession(CGump* screen);
void CharStatNext(CGump* screen);
void CharStatBack(CGump* screen);
