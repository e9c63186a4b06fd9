#pragma once
// The last creation screen: the game server the character is made on and its starting city.
// Done fills the new-character record from every creation screen, then shows the tutorial or
// sends the character at once.
#include <cstdint>

#include "gump/CCreationScreenGump.h"

class CInputControlGump;

class CCityChoiceGump : public CCreationScreenGump {
public:
    CCityChoiceGump();
    ~CCityChoiceGump() override;

    bool IsCityChoiceGump() override { return true; }

    CInputControlGump* serverField = nullptr;
    CInputControlGump* cityField = nullptr;
};

void PickServer(CGump* screen);
void PickCity(CGump* screen);
void CityChoiceBack(CGump* screen);
void CityChoiceDone(CGump* screen);

// The new-character record of the application object from the creation screens that exist
// and the city field's text; the character goes into the lowest free slot of the list.
void FillNewCharacterRecord(const char* cityText);
