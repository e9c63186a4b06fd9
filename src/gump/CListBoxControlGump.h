#pragma once
// A drop-down list of up to 100 items that opens under a list field, follows the pointer while
// it holds the mouse capture, and writes the item released on into the field.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpRef.h"

class CInputControlGump;

constexpr int32_t kMaxListBoxItems = 100;
constexpr int32_t kListBoxTextSize = 41;  // 40 characters
constexpr int32_t kListBoxRowHeight = 15;

class CListBoxControlGump : public CGump {
public:
    // Empty and hidden; visibleRows 0 shows every item, else at most that many at a time.
    CListBoxControlGump(int32_t x, int32_t y, int32_t width, CGump* parent, uint16_t font,
                        uint16_t hue, int32_t visibleRows);

    // Appends an item (refused past 100; the text cut to 40 characters), growing the box.
    void AddItem(uint32_t id, const char* text);
    // Redraws one row, or the whole picture for -1.
    void Redraw(int32_t index);

    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnLButtonUp(int32_t x, int32_t y) override;

    GumpRef<CInputControlGump> targetField;
    uint32_t scrolling = 0;
    int32_t count = 0;
    int32_t hoverItem = -1;
    int32_t visibleRows = 0;
    int32_t firstShown = 0;
    uint32_t ids[kMaxListBoxItems] = {};
    char texts[kMaxListBoxItems][kListBoxTextSize] = {};
    uint16_t font = 0, hue = 0;
    int32_t pointerY = 0;  // the last local pointer row, for scrolling while held outside

private:
    struct Edges {
        int32_t left, right, top, bottom;
    };
    static Edges EdgeSizes();
    int32_t ShownRows() const;
    // Fills a row's band, highlights it under the pointer and draws its text.
    void DrawRow(int32_t index, const Edges& edges, int32_t baseline);
    void DrawArrows(const Edges& edges);
    void KeepOnScreen();
};
