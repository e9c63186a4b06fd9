#pragma once
// A mobile dressed in what it wears: the body, every worn item's picture in a fixed layer order
// and the mobile's title. The player's own paperdoll has a column of buttons that open the other
// windows, switch war and peace and ask to quit. Items are clicked for their names,
// double-clicked to use them and dragged off; a wearable item dragged over the paperdoll shows
// translucently on its layer.
#include <cstdint>

#include "gump/CGump.h"
#include "ingame/ItemClicks.h"
#include "world/RowPainters.h"

class CButtonGump;
class CItem;
class CMobile;

// Layers painted back to front.
constexpr int32_t kPaperdollLayerCount = 25;
extern const uint8_t PaperdollLayerOrder[kPaperdollLayerCount];

// Where the figure's pictures go: one gump art at a point through a painter, with the hue-table
// index the hued painters use (-1: none).
class FigurePainter {
public:
    virtual ~FigurePainter() = default;
    virtual void Paint(int32_t art, int32_t x, int32_t y, const RowPainter& painter,
                       int32_t hueIndex) = 0;
};

class CPaperdollGump : public CGump, private ItemClickClient {
public:
    static constexpr int32_t kTitleSize = 60;

    // Owner's paperdoll at (x, y), or where the pending desktop layout of the player's one
    // says; frame count, width and height are the art's and not used.
    CPaperdollGump(int32_t x, int32_t y, CGump* parent, CRenderObj* owner, int32_t frameCount,
                   int32_t width, int32_t height, const char* title, uint8_t warFlag);
    // Its item-name barks go with it.
    ~CPaperdollGump() override;

    // Repaints the dressed figure into frame 0.
    void Redraw();
    // Paints the figure's pictures (background, frame, body, layers, the dragged item's
    // preview) in their order.
    void PaintFigure(FigurePainter& painter) const;
    // The top-most worn layer with a non-zero pixel of its art at the point; -1 when none.
    int32_t LayerAtPoint(int32_t x, int32_t y, bool includeBackpack) const;
    // The layer that a dragged wearable item would go to (-1 clears it).
    void SetMarkedLayer(int32_t layer) { markedLayer = layer; }
    // The war button shows the arts of the war state.
    void ShowWarMode(bool war);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    bool AcceptsDrop() override { return true; }
    bool IsPaperdollGump() override { return true; }
    bool ClosesOnEscape() override { return true; }

    CButtonGump* warButton = nullptr;
    int32_t markedLayer = -1;
    uint32_t own = 0;
    char title[kTitleSize] = {};
    ItemClicks clicks;

private:
    bool HasPressed() const override { return markedLayer != -1; }
    void PickUp() override;
    void SingleClick(int32_t x, int32_t y) override;
    void DoubleClick(int32_t x, int32_t y) override;
    void MoveWindow(int32_t dx, int32_t dy) override { MoveBy(dx, dy, true); }

    CMobile* Mobile() const;
    // The worn item of a layer that the point found; null for -1.
    CItem* ItemOfLayer(int32_t layer) const;
    // The point lies on the own paperdoll's guide picture.
    bool OnGuide(int32_t x, int32_t y) const;
    void AddButtons(uint8_t warFlag);
};

// The gump art of a worn picture for animation number A: A + 50000, or on a female body
// A + 60000 when that art exists; -1 for an animation number that names no picture.
int32_t WornArt(uint32_t animation, bool femaleBody);
