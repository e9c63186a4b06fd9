#pragma once
// The spellbook: a book whose pages 1 to 8 index the spells it holds by circle and whose later
// pages show one spell each, with its words, icon and reagents. A double click on a spell
// casts it and closes the book to its small picture; a spell's icon dragged out of the book
// becomes a spell icon window. The book's items are its spells, their amounts the spell numbers.
#include <cstdint>

#include "ingame/CBookGump.h"

class CContainer;
class CItem;

class CSpellbookGump : public CBookGump {
public:
    // x = y = -1 centres the book on the screen. The caller adds it.
    CSpellbookGump(int32_t x, int32_t y, CItem* owner);

    void RedrawPages() override;
    void NextSpread() override;
    void PreviousSpread() override;
    void OnPageClick(int32_t x, int32_t y) override;
    void OnPageDoubleClick(int32_t x, int32_t y) override;

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    bool AcceptsDrop() override { return true; }
    bool IsSpellbookGump() override { return true; }

    // The container position (from 0) of the spell listed on the index line under a point, or
    // -1; only on an index spread.
    int32_t IndexLineAt(int32_t x, int32_t y);
    // The spell (number - 1) whose icon on the spell spread holds the point, or -1.
    int32_t SpellIconAt(int32_t x, int32_t y);
    // The number of spells the book holds (numbers outside 1 to 64 are no spells).
    int32_t CountSpells() const;
    // The spell at a position among them, or null.
    CItem* SpellAt(int32_t position) const;

    uint16_t spellCount = 0;
    uint16_t indexPages = 8;
    // The left page on view, always odd.
    uint16_t leftPage = 1;
    uint16_t pageCount = 8;
    int32_t pressedSpell = -1;

private:
    void DrawIndexPage(Bitmap16& picture, int32_t side, int32_t circle);
    void DrawSpellPage(Bitmap16& picture, int32_t side, const CItem* spell);
    void Cast(int32_t spell);
    void TakeIcon(int32_t localX, int32_t localY);
    // The page that puts page on the left: page minus 1 when even.
    void ShowPage(int32_t page);
};

// The server asks for the spellbook of an object to be shown: the book's open window draws its
// pages again, or a new one opens centred.
void OpenSpellbookForServer(CItem* object);
