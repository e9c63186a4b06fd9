#pragma once
// A scrolling column of editable rows (text fields) that always ends in one empty row for a new
// entry; the mobile-list form holds picked mobiles instead of typed texts.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpRef.h"

class CButtonGump;
class CInputControlGump;

constexpr int32_t kMaxEditListRows = 100;

class CEditListGump : public CGump {
public:
    struct Row {
        CInputControlGump* control;
        Row* next;
        Row* prev;
    };

    // The text-list form.
    CEditListGump(int32_t x, int32_t y, int32_t width, int32_t height, int32_t backgroundArt,
                  int32_t maxRows, int32_t maxTextLength);
    // The mobile-list form: rows are picked, not typed, and the empty last row shows "(new)".
    CEditListGump(int32_t x, int32_t y, int32_t width, int32_t height, int32_t backgroundArt,
                  int32_t maxRows);
    ~CEditListGump() override;

    // Appends a row; refused once the list holds maxRows (or 100) rows.
    void AddRow(const char* text, int32_t value);
    void RemoveRow(Row* row);
    // The scroll buttons' callbacks, called with the list.
    static void ScrollUp(CGump* list);
    static void ScrollDown(CGump* list);
    // The end of an edit when the list loses the keyboard focus: the marked row is unmarked.
    void FinishEdit();

    void OnChildChanged(CGump* control) override;
    void OnTab() override;
    void OnChildClick(CGump* control) override;
    void OnKey(int32_t code) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    bool IsEditListGump() override { return true; }

    GumpRef<CButtonGump> upButton, downButton;
    uint32_t buttonDown = 0;
    int32_t pressX = 0, pressY = 0;
    uint32_t mobileList = 0;
    Row* firstRow = nullptr;
    Row* lastRow = nullptr;
    Row* topRow = nullptr;
    Row* selectedRow = nullptr;
    uint16_t savedHue = 0;
    int32_t rowCount = 0;
    int32_t maxRows = 0;
    int32_t scrollRow = 0;
    int32_t maxTextLength = 0;

private:
    Row* RowOf(const CGump* control) const;
    int32_t RowHeight() const;
    // Every row moved down by dy pixels, then shown only when it lies inside the list.
    void MoveRows(int32_t dy);
    void UpdateButtonArts();
    void Mark(Row* row);
    void Unmark();
};
