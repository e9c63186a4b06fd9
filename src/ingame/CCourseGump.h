#pragma once
// A map item's window: a picture of the world (art 5021, drawn from multimap.rle for the
// server's world rectangle) or a map picture from the gump art, with the item's course over
// it, a chain of at most 50 numbered pins joined by lines. In edit mode, which the server
// grants, a click adds a pin (or inserts one into the leg next to it), a long press drags a
// pin, a drop outside the window removes it; each change goes to the server, whose own changes
// come back the same way.
#include <cstdint>
#include <memory>

#include "gump/CGump.h"
#include "ingame/MovableClicks.h"
#include "ingame/MultiMap.h"

class CButtonGump;
class CMapItem;

constexpr int32_t kWorldMapArt = 5021;
constexpr int32_t kMaxCoursePins = 50;
// Where the map picture lies in the window: pins on the wire are relative to it.
constexpr int32_t kCourseMapLeft = 24, kCourseMapTop = 31;

class CCourseGump : public CGump {
public:
    // The window of the map item at (x, y); the item's map gump becomes this gump. The picture
    // size is held to what the screen can show.
    CCourseGump(int32_t x, int32_t y, int32_t art, CMapItem* map, const WorldPictureArea& area);
    // Asks to leave edit mode when it is on (not while gumps are torn down).
    ~CCourseGump() override;

    // Redraws frame 0: the map, the legs, the pins and the faint pin.
    void RenderMap();
    // Edit mode: appends a pin, or inserts one at the middle of the leg next to the point.
    void AddPin(int32_t x, int32_t y);
    // Edit mode: the selected pin leaves the list and hangs on the pointer with rubber bands to
    // its neighbours.
    void BeginPinDrag(int32_t x, int32_t y);

    // The server's commands (x, y relative to the map picture): 1 to 5 change the pins (a pin
    // being dragged goes back first, and its drag ends), 7 turns edit mode on (n 1) or off, 8
    // tells that editing was refused.
    void OnServerPlot(uint8_t command, uint8_t n, uint16_t x, uint16_t y);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    bool IsCourseGump() override { return true; }

    CMapItem* Map() const;
    // MsgMapPlot for this map; nothing without a connection.
    void SendPlot(uint8_t command, int32_t pin, int32_t x, int32_t y) const;

    struct Point {
        int32_t x = 0, y = 0;
    };

    MovableClicks clicks;
    int32_t selectedPin = -1;  // the pin under the last press in edit mode, by its index
    int32_t dragIndex = -1;    // while a pin is dragged: the index it left
    Point heldPin;             // the dragged pin's place before the drag
    int32_t skipFrom = -1;     // the leg from this pin to the next is not drawn (skipSegment)
    uint32_t bandDrawn = 0;
    uint32_t skipSegment = 0;
    uint32_t ghostShown = 0;
    uint32_t editMode = 0;
    int16_t ghostX = 0, ghostY = 0;
    int32_t bandX = 0, bandY = 0;
    uint8_t neighbourCount = 0;
    Point neighbours[2];
    uint32_t neighbourLabels[2] = {};
    std::unique_ptr<Bitmap16> backup;
    CButtonGump* clearButton = nullptr;
    CButtonGump* editButton = nullptr;
    int32_t art = 0;
    WorldPictureArea area;
    LandCounts worldPicture;  // art 5021: the land counts of multimap.rle for the area

private:
    // The index of the last pin whose art box holds the point, or -1.
    int32_t PinAt(int32_t x, int32_t y) const;
    // The leg (1-based: from pin k - 1 to pin k) nearest the point within 10 pixels, or 0; with
    // inBox the point must also lie in the leg's box widened by 9.
    int32_t NearestLeg(int32_t x, int32_t y, bool inBox, Point& middle) const;
    void DrawBand(int32_t x, int32_t y);
    void EraseBand();
    void HideGhost();
    void DropPin(int32_t x, int32_t y);
    // The dragged pin goes back where it was and the drag ends.
    void CancelPinDrag();
    void ClearDrag();
    void SetEditMode(bool on);
    bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// A pin's picture (art 5020) centred on (x, y) and its number, 16 pixels per digit to its left.
void DrawCoursePin(Bitmap16& picture, int32_t x, int32_t y, int32_t number);

// The buttons: ask for edit mode (the button changes only on the server's answer), and
// remove every pin.
void CourseEditToggle(CGump* gump);
void CourseClearPins(CGump* gump);
