#pragma once
// What the appearance and city screens share: a front-end screen between two side pictures
// that are shown and hidden with it, hidden while a choice list is open and deleted with it.
#include <cstdint>

#include "gump/CFrontEndGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpRef.h"

class CScrollChoiceGump;

class CCreationScreenGump : public CFrontEndGump {
public:
    ~CCreationScreenGump() override;

    // Shows or hides the screen with its two side pictures.
    void SetShown(bool shown);
    void OnChoiceMade() override;

    GumpRef<> leftPicture, rightPicture;

protected:
    // The screen of the art at (x, y); the side pictures of art 1261 and 1262 at their points,
    // at top level.
    CCreationScreenGump(int32_t x, int32_t y, int32_t art, int32_t leftX, int32_t leftY,
                        int32_t rightX, int32_t rightY);
};

// A choice list of a creation screen drawn, linked at top level and made the modal gump.
void ShowChoiceList(CScrollChoiceGump* list);

// Shows the screen that pointer holds with its side pictures, or makes one, stores it in
// pointer and links it at top level with its side pictures in front of it.
template <class Screen>
void ShowCreationScreen(GumpRef<>& pointer) {
    if (auto* screen = static_cast<Screen*>(pointer.Get())) {
        screen->SetShown(true);
        return;
    }
    auto* screen = new Screen;
    pointer = screen;
    screen->AddToParent(nullptr);
    for (CGump* side : {screen->leftPicture.Get(), screen->rightPicture.Get()})
        if (side) side->BringToFront(false);
}
