#pragma once
// The contents of one container object (a bag, a chest, a corpse, a backpack): the container's
// gump art with every contained item's art drawn at its place inside. The player clicks an item
// for its name, double-clicks it to use it, drags it out and drops dragged items into the
// container or onto an item in it. The picture is drawn into the frame when the contents change.
#include <cstdint>
#include <vector>

#include "gump/CGump.h"
#include "ingame/ItemClicks.h"

class CItem;
class CTradeGump;

class CContainerGump : public CGump, private ItemClickClient {
public:
    // The gump of art gumpArt, width x height, showing the owner's contents; plays the art's
    // opening sound. Art 60 also gets its minimised face (art 80) and a minimise hot spot. The
    // parent is not used: the caller links the gump.
    CContainerGump(int32_t x, int32_t y, CGump* parent, CRenderObj* owner, int32_t frameCount,
                   int32_t width, int32_t height, int32_t gumpArt);
    ~CContainerGump() override;

    // Redraws the art and the items inside the rectangle (frame pixels, right and bottom
    // inclusive), the items one pixel beyond it.
    void DrawContents(const Rect& area);
    // Redraws the box of one item's art, unless single-item redraws are suspended.
    void RedrawItem(CItem* item);
    // The top-most contained item with a non-zero art pixel at the gump point; null when none.
    CItem* ItemAt(int32_t x, int32_t y) const;
    // Drops the dragged item at the gump point; false when the drop is refused (nothing sent).
    bool DropItem(int32_t x, int32_t y);

    // While a contents message places its items the container gumps are drawn once at its end.
    static void SuspendRedraws(bool suspended) { redrawsSuspended_ = suspended; }

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void Tick() override;
    bool AcceptsDrop() override { return true; }
    bool IsContainerGump() override { return true; }

    // The pressed item's serial, 0 when the press hit none; a serial, since the item may go
    // before the button is released.
    uint32_t pressedSerial = 0;
    CTradeGump* trade = nullptr;  // the trade gump that holds this gump as a child
    ItemClicks clicks;
    uint32_t animationCounter = 0;
    uint32_t animationPhase = 0;

private:
    bool HasPressed() const override { return pressedSerial != 0; }
    void PickUp() override;
    void SingleClick(int32_t x, int32_t y) override;
    void DoubleClick(int32_t x, int32_t y) override;
    void MoveWindow(int32_t dx, int32_t dy) override;

    CItem* PressedItem() const;
    // The partner's side of a trade, where nothing is taken or dropped.
    bool OnPartnersSide() const;
    // The window that moves and comes to the front: the trade gump around this one, or this.
    CGump* Window();

    std::vector<uint16_t> scratch_;  // the 5-6-5 mode's sprite picture, kept between draws

    static inline bool redrawsSuspended_ = false;
};

// The sounds of a container art as it opens and closes; -1 for none.
int32_t ContainerOpenSound(int32_t gumpArt);
int32_t ContainerCloseSound(int32_t gumpArt);
// Hair and beard, which lie in corpses but never show in a container.
bool IsHairOrBeard(const CItem& item);
