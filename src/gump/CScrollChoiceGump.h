#pragma once
// A modal list, centred on the screen, from which the player picks one entry with the mouse.
// This form is the login server list: the choice is sent to the login server.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpRef.h"

constexpr int32_t kMaxChoices = 100;
constexpr int32_t kChoiceTextSize = 80;  // 79 characters
constexpr int32_t kServerChoiceArt = 1226;

class CScrollChoiceGump : public CGump {
public:
    // The login server list: no target field; cancelled until a choice is made.
    CScrollChoiceGump(CGump* opener, int32_t art);
    ~CScrollChoiceGump() override;

    // Appends an entry; entries past kMaxChoices are dropped and texts cut to 79 characters.
    void AddChoice(uint32_t id, const char* text, uint16_t hue);
    // Draws the art and the entries into the picture.
    void Redraw();

    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseLeave() override;
    void OnIdle() override;

    // The scroll hot spots' callbacks, called with the list.
    static void ScrollUp(CGump* list);
    static void ScrollDown(CGump* list);

    int32_t art = 0;
    uint32_t buttonDown = 0;
    int32_t pressX = 0, pressY = 0;
    int32_t textLeft = 0, textTop = 0, textRight = 0, textBottom = 0;
    int32_t firstShown = 0;
    int32_t count = 0;
    int32_t idleCount = 0;
    uint32_t ids[kMaxChoices] = {};
    uint16_t hues[kMaxChoices] = {};
    char texts[kMaxChoices][kChoiceTextSize] = {};
    GumpRef<> opener;
    uint32_t cancelled = 1;

private:
    // Line height and baseline of font 5; false without the font.
    static bool LineMetrics(int32_t& lineHeight, int32_t& baseline);
    // The entry under a local point, or -1.
    int32_t EntryAt(int32_t x, int32_t y) const;
    // Takes the entry under the pressed point, then the list deletes itself.
    void Choose();
};

// The entry under the pointer in the one choice list that exists, -1 when none.
extern int32_t g_ChoiceUnderPointer;
