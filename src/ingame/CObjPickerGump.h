#pragma once
// The picture menu: a row of item pictures under the server's title that the player slides
// one picture at a time, points at to see an entry's name and double-clicks to choose. However
// it closes it answers the server once, with the entry chosen or with none.
#include <cstdint>
#include <string>
#include <vector>

#include "gump/CGump.h"
#include "ingame/MovableClicks.h"
#include "shell/Rect.h"

class CButtonGump;
class CInputControlGump;

// One entry as the server offers it; an empty text shows the graphic's tile-data name.
struct ObjPickerEntry {
    uint16_t graphic = 0;
    uint16_t hue = 0;
    std::string text;
};

class CObjPickerGump : public CGump {
public:
    static constexpr int32_t kMaxEntries = 255;
    static constexpr int32_t kTitleSize = 80;

    // At (x, y); the title is cut to 79 characters and the entries to 255.
    CObjPickerGump(int32_t x, int32_t y, const char* title, uint32_t serial, uint16_t menuId,
                   const std::vector<ObjPickerEntry>& entries);
    // MsgItemMenuChoice with the chosen entry, or with 0 for none.
    ~CObjPickerGump() override;

    // Repaints the picture row into the frame.
    void DrawStrip();
    // Chooses the picture at the point and closes; nothing while sliding or off the pictures.
    void Choose(int32_t x, int32_t y);
    // The row slides one picture: to earlier entries (left) or to later ones.
    void ScrollLeft();
    void ScrollRight();
    // Width of an entry's picture; 0 for an entry without one, which takes no room.
    int32_t EntryWidth(int32_t index) const;

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    // One step of a slide.
    void Tick() override;

    MovableClicks clicks;
    uint32_t scrolling = 0;
    uint32_t slidingRight = 0;  // the slide goes to later entries
    uint32_t serial = 0;
    int32_t count = 0;
    int32_t first = 0;
    int32_t scrollOffset = 0;
    int32_t scrollSpeed = 0;  // pixels per frame, at least 1 either way
    int32_t hovered = -1;
    uint16_t chosen = 0;
    uint16_t menuId = 0;
    char title[kTitleSize] = {};
    std::vector<ObjPickerEntry> entries;
    Rect strip{40, 47, 257, 91};  // both corners inside
    CInputControlGump* nameField = nullptr;
    CButtonGump* leftButton = nullptr;
    CButtonGump* rightButton = nullptr;

private:
    // The entry under a point of the row (walking from first), or -1.
    int32_t EntryAt(int32_t x, int32_t y) const;
};

// The callbacks of the two scroll hot spots.
void ObjPickerScrollLeft(CGump* gump);
void ObjPickerScrollRight(CGump* gump);
