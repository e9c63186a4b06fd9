/*
 * Shows a mobile's body and worn items as a window and turns clicks on them into naming, using and
 * dragging. Redraw paints background, title and figure into frame 0; Draw and HitTest then read
 * that frame or the minimised one, so a change in what is worn needs a Redraw to show. One layer
 * table serves both sides: PaintFigure walks it forwards and LayerAtPoint backwards. The
 * markedLayer field is shared too: a press stores the layer to drag from in it, and painting reads
 * it as the place for the dragged item's preview.
 */
#include "ingame/CPaperdollGump.h"

#include <cstdio>

#include "gump/CBarkGump.h"
#include "gump/CButtonGump.h"
#include "gump/CCharDialogGump.h"
#include "gump/CDragGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "gump/GumpWalk.h"
#include "ingame/PaperdollCallbacks.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CurrentHue.h"
#include "world/GumpBlitter.h"
#include "world/TargetCursor.h"
#include "world/TileData.h"

// The values index CMobile::layers, and a later entry is painted over an earlier one. Moving an
// entry changes both what covers what and which item a click finds first.
const uint8_t PaperdollLayerOrder[kPaperdollLayerCount] = {
    20, 5, 4, 3, 24, 13, 17, 8, 9, 14, 15, 19, 7, 23, 22, 12, 10, 11, 16, 18, 6, 1, 2, 21, 25};

namespace {

constexpr int32_t kOwnBackground = 2000;
constexpr int32_t kMinimisedArt = 2030;
constexpr int32_t kGuideArt = 2002;
constexpr int32_t kGuideX = 27, kGuideY = 196;
constexpr int32_t kFigureX = 8, kFigureY = 19;
constexpr int32_t kMaleBodyArt = 12, kFemaleBodyArt = 13;
constexpr int32_t kMaleArtBase = 50000, kFemaleArtBase = 60000;
constexpr uint32_t kLastAnimation = 0xFFF6;
constexpr uint32_t kTileFlagGreyHue = 0x40000;
constexpr int32_t kBackpackLayer = 21;
constexpr int32_t kHairLayer = 11, kBeardLayer = 16;
constexpr int32_t kFont = 1;
constexpr uint16_t kHue = 902;
constexpr int32_t kTitleX = 39, kTitleWrap = 186, kTitleLineHeight = 13;
constexpr uint16_t kDeadHue = 946;
constexpr uint16_t kBarkFont = 3;
constexpr uint16_t kDeathShroudGraphic = 0x33;
constexpr uint32_t kItemSerialBit = 0x40000000;
constexpr int32_t kButtonX = 185;

bool HumanBody(uint16_t body) {
    return body >= 400 && body <= 403;
}

bool FemaleBody(uint16_t body) {
    return body == 401 || body == 403;
}

// The signed offset is added before the lookup, so graphic 100 with offset 2 reads the tile data
// of 102.
uint32_t AnimationOf(uint16_t graphic, int8_t frameOffset) {
    return GetTileDataItem(graphic + frameOffset).animation;
}

// A worn layer that painting passes over while a layer covering it holds an item.
bool Covered(const CMobile& mobile, int32_t layer) {
    if (layer == 3 || layer == 4) return mobile.layers[24] != nullptr;
    if (layer == 13 || layer == 19) return mobile.layers[22] != nullptr;
    return false;
}

// The frame picture as the figure's target.
class FramePainter : public FigurePainter {
public:
    explicit FramePainter(Bitmap16& picture) : picture_(picture) {}
    void Paint(int32_t art, int32_t x, int32_t y, const RowPainter& painter,
               int32_t hueIndex) override {
        // WornArt returns -1 for an item without a picture; skipping it here lets PaintFigure pass
        // the result on unchecked.
        if (art < 0) return;
        // The hue is shared state that the hued row painters read, so it has to be set before
        // DrawGump. With -1 the earlier hue simply stays selected.
        if (hueIndex >= 0) SetCurrentHue(hueIndex);
        DrawGump(painter, static_cast<uint32_t>(art), x, y, picture_.Pixels(), picture_.width,
                 picture_.height);
    }

private:
    // Held by reference, so the bitmap has to outlive the painter; Redraw keeps the painter as a
    // local for this reason.
    Bitmap16& picture_;
};

struct ButtonSpec {
    int32_t y;
    int32_t art;  // normal; pressed and highlighted follow
    CButtonGump::Callback callback;
};

constexpr ButtonSpec kOwnButtons[] = {
    {124, 2012, PaperdollJournal},       {151, 2015, PaperdollSkills},
    {179, 2018, PaperdollFightingStyle}, {71, 2006, PaperdollOptions},
    {44, 2031, PaperdollHelp},           {98, 2009, PaperdollQuit},
};
constexpr int32_t kStatusArt = 2027, kStatusY = 233;
constexpr int32_t kPeaceArt = 2021, kWarArt = 2024, kWarY = 205;
constexpr int32_t kFightingStyleArt = 2018;

// The three arts of a button lie side by side: 2012 brings 2013 for pressed and 2014 for the
// pointer over it.
CButtonGump* AddButton(CGump* parent, int32_t y, int32_t art, CButtonGump::Callback callback) {
    auto* button =
        new CButtonGump(kButtonX, y, parent, CButtonGump::kPush, 0, callback, art, art + 1, 0);
    button->hoverArt = art + 2;
    button->AddToParent(parent);
    return button;
}

}  // namespace

int32_t WornArt(uint32_t animation, bool femaleBody) {
    // Animation 0 and numbers from 0xFFF6 up name no picture, and -1 tells the callers to skip the
    // item.
    if (animation == 0 || animation >= kLastAnimation) return -1;
    if (femaleBody) {
        // A width still 0 after the size query means the female picture does not exist. Animation
        // 500 then gives 50500 instead of 60500.
        int32_t w = 0, h = 0;
        GetGumpSize(animation + kFemaleArtBase, &w, &h);
        if (w != 0) return static_cast<int32_t>(animation) + kFemaleArtBase;
    }
    return static_cast<int32_t>(animation) + kMaleArtBase;
}

CPaperdollGump::CPaperdollGump(int32_t left, int32_t top, CGump* /*parent*/, CRenderObj* object,
                               int32_t, int32_t, int32_t, const char* text, uint8_t warFlag) {
    name = "paperdoll gump";
    owner = object;
    gumpArtId = kOwnBackground;
    x = restoreX = left;
    y = restoreY = top;
    DesktopRecord record;
    CGumpManager* manager = CGumpManager::Live();
    // A record taken here replaces the position and may start the window minimised, while restoreX
    // and restoreY keep the position passed in.
    if (manager && manager->pendingRestore && manager->TakePendingRecord(0, object, record)) {
        x = record.x;
        y = record.y;
        minimised = record.minimised ? 1 : 0;
    }
    if (object && object->IsMobile()) static_cast<CMobile*>(object)->openGump = this;
    // Redraw and AddButtons both branch on this flag, so it is set before either runs. A null
    // object gives 0.
    own = object && object == static_cast<CRenderObj*>(g_Player) ? 1 : 0;
    // The text is cut to 59 characters plus the terminator; a null text leaves the title empty.
    if (text) std::snprintf(title, sizeof title, "%s", text);

    GetGumpSize(kOwnBackground, &width, &height);
    stride = width;
    // Frame 0 is a canvas that Redraw fills again and again, frame 1 a fixed picture. Both must
    // exist before Redraw, which returns at once without the first.
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    frames[1].picture = ArtFace(kMinimisedArt);
    minimisedWidth = frames[1].picture->width;
    minimisedHeight = frames[1].picture->height;
    Redraw();
    AddButtons(warFlag);
}

void CPaperdollGump::AddButtons(uint8_t warFlag) {
    AddButton(this, kStatusY, kStatusArt, PaperdollStatus);
    // Another mobile's paperdoll ends with the status button alone, so its warButton stays null;
    // ShowWarMode tests for that.
    if (!own) return;
    warButton = AddButton(this, kWarY, warFlag ? kWarArt : kPeaceArt, PaperdollWarPeace);
    for (const ButtonSpec& spec : kOwnButtons) {
        CButtonGump* button = AddButton(this, spec.y, spec.art, spec.callback);
        // The fighting-style window opens from elsewhere; its button is shown but takes no click.
        if (spec.art == kFightingStyleArt) button->disabled = 1;
    }
    auto* hotSpot =
        new CButtonGump(223, 258, 245, 280, this, CButtonGump::kPush, 0, CGump::Minimize, 0);
    hotSpot->AddToParent(this);
}

CPaperdollGump::~CPaperdollGump() {
    if (CGumpManager* manager = CGumpManager::Live()) {
        for (GumpWalk walk(manager->head); CGump* g = walk.Next();)
            if (g->IsBarkGump() && static_cast<CBarkGump*>(g)->attachedGump.Get() == this) delete g;
    }
}

CMobile* CPaperdollGump::Mobile() const {
    return owner && owner->IsMobile() ? static_cast<CMobile*>(owner) : nullptr;
}

CItem* CPaperdollGump::ItemOfLayer(int32_t layer) const {
    const CMobile* mobile = Mobile();
    return mobile ? mobile->LayerItem(layer) : nullptr;
}

void CPaperdollGump::ShowWarMode(bool war) {
    if (!warButton) return;
    // War selects arts 2024 to 2026 and peace 2021 to 2023; all three fields change together so
    // that no state of the button shows the other mode.
    const int32_t art = war ? kWarArt : kPeaceArt;
    warButton->gumpArtId = art;
    warButton->pressedArt = art + 1;
    warButton->hoverArt = art + 2;
}

// Works through the abstract painter, so the same order of pictures can go to a target other than
// frame 0. Guide, body and layers follow each other from back to front.
void CPaperdollGump::PaintFigure(FigurePainter& painter) const {
    const CMobile* mobile = Mobile();
    if (!mobile) return;
    if (own) painter.Paint(kGuideArt, kGuideX, kGuideY, BlitRowTransparent, -1);
    const uint16_t body = mobile->graphic;
    if (HumanBody(body)) {
        const int32_t art = FemaleBody(body) ? kFemaleBodyArt : kMaleBodyArt;
        // Hue 0 means unhued, so the table index is the hue less one. The mask drops the top bit:
        // hue 0x83EA gives index 0x03E9.
        if (mobile->hue != 0)
            painter.Paint(art, kFigureX, kFigureY, BlitRowHueGrey, (mobile->hue - 1) & 0x7FFF);
        else
            painter.Paint(art, kFigureX, kFigureY, BlitRowTransparent, -1);
    }
    for (uint8_t layer : PaperdollLayerOrder) {
        // A body outside 400 to 403 has no figure to dress, so of its layers the backpack alone is
        // painted.
        if (!HumanBody(body) && layer != kBackpackLayer) continue;
        // A covered layer counts as empty here, which means the preview below can still appear on
        // it when it is the marked one.
        const CItem* item = Covered(*mobile, layer) ? nullptr : mobile->layers[layer];
        if (item) {
            const int32_t art =
                WornArt(AnimationOf(item->graphic, item->frameOffset), FemaleBody(body));
            const bool grey = item->GetTileFlags() & kTileFlagGreyHue;
            if (item->hue == 0)
                painter.Paint(art, kFigureX, kFigureY, BlitRowTransparent, -1);
            else
                painter.Paint(art, kFigureX, kFigureY, grey ? BlitRowHueGrey : BlitRowHued,
                              item->hue - 1);
        } else if (layer == markedLayer && g_World.Exists()) {
            // The dragged item is no longer in the layer, so its graphic, hue and flags come from
            // the world's drag record.
            const DragRecord& drag = g_World->drag;
            const int32_t art =
                WornArt(AnimationOf(drag.graphic, static_cast<int8_t>(drag.frameOffset)), false);
            if (drag.hue == 0)
                painter.Paint(art, kFigureX, kFigureY, BlitRowBlend, -1);
            else
                painter.Paint(
                    art, kFigureX, kFigureY,
                    (drag.tileFlags & kTileFlagGreyHue) ? BlitRowHueGreyBlend : BlitRowHuedBlend,
                    drag.hue - 1);
        }
    }
}

void CPaperdollGump::Redraw() {
    if (!frames || !frames[0].picture) return;
    Bitmap16& picture = *frames[0].picture;
    // The background is painted transparently, so without this clearing the pixels it skips would
    // keep parts of the earlier picture.
    std::fill_n(picture.Pixels(), picture.PixelCount(), uint16_t{0});
    FramePainter painter(picture);
    painter.Paint(own ? kOwnBackground : kOwnBackground + 1, 0, 0, BlitRowTransparent, -1);
    // Drawn before the figure, so that figure pixels reaching the title lie on top of it.
    if (g_FontTable.Exists())
        g_FontTable->DrawTextWrapped(
            kTitleX, own ? 264 : 263, kFont, kHue, title, kTitleWrap, picture.Pixels(),
            picture.width, Rect{0, 0, picture.width, picture.height - 22}, 0, kTitleLineHeight);
    PaintFigure(painter);
    if (CMobile* mobile = Mobile()) mobile->Invalidate();
}

int32_t CPaperdollGump::LayerAtPoint(int32_t px, int32_t py, bool includeBackpack) const {
    // The figure starts at (8, 19), so points left of or above it would give negative picture
    // coordinates. The minimised window shows no figure to hit.
    if (minimised || px < kFigureX || py < kFigureY) return -1;
    const CMobile* mobile = Mobile();
    if (!mobile) return -1;
    // Clicks test the 50000 pictures and every layer, covered or not.
    for (int32_t i = kPaperdollLayerCount - 1; i >= 0; --i) {
        const int32_t layer = PaperdollLayerOrder[i];
        const CItem* item = mobile->layers[layer];
        if (!item || layer == kHairLayer || layer == kBeardLayer) continue;
        // A press passes false, so the backpack cannot be dragged off; clicks pass true, so it can
        // still be named and opened.
        if (layer == kBackpackLayer && !includeBackpack) continue;
        const int32_t art = WornArt(AnimationOf(item->graphic, item->frameOffset), false);
        // The point is moved into the picture: (50, 100) tests pixel (42, 81). A zero pixel lets
        // the search go on to the item beneath.
        if (art >= 0 && GetGumpPixel(static_cast<uint32_t>(art), px - kFigureX, py - kFigureY))
            return layer;
    }
    return -1;
}

void CPaperdollGump::Draw(const Rect& clip) {
    DrawPanel(*this, frames[minimised ? 1 : 0].picture.get(), clip);
}

bool CPaperdollGump::HitTest(int32_t px, int32_t py) {
    return FacePixelHit(frames[minimised ? 1 : 0].picture.get(), px, py);
}

void CPaperdollGump::OnMouseOver(int32_t, int32_t) {
    ShowItemWindowCursor();
}

void CPaperdollGump::OnLButtonDown(int32_t px, int32_t py) {
    if (!clicks.PressInFront(*this, px, py)) return;
    markedLayer = LayerAtPoint(px, py, false);
}

void CPaperdollGump::OnMouseMove(int32_t px, int32_t py) {
    clicks.Move(*this, *this, px, py);
}

void CPaperdollGump::OnIdle() {
    clicks.Idle(*this, *this);
}

void CPaperdollGump::OnLButtonUp(int32_t px, int32_t py) {
    // HasPressed answers from markedLayer, so the mark is cleared after the click helper has
    // handled the release.
    if (clicks.ReleaseAndLetGo(*this, *this, px, py)) markedLayer = -1;
}

void CPaperdollGump::OnRButtonUp(int32_t, int32_t) {
    // The capture is given up first, so that the mouse does not keep a pointer to a deleted
    // window.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CPaperdollGump::PickUp() {
    CItem* item = ItemOfLayer(markedLayer);
    if (!item || !own || PlayerIsDead() || !g_World.Exists()) return;
    // The window may be gone when BeginDrag returns. The reference shows that, and no member may
    // be touched before it is tested.
    GumpRef<> self(this);
    BeginDrag(item, 0);
    if (!self) return;
    if (CGump* dragGump = g_World->dragGump; dragGump && dragGump->IsDragGump())
        static_cast<CDragGump*>(dragGump)->targetPaperdoll = this;
    // The vacated layer shows the dragged item's preview.
    Redraw();
    // Ending the press leaves markedLayer set, so later repaints keep the preview until the mark
    // is cleared.
    clicks.EndPress();
}

bool CPaperdollGump::OnGuide(int32_t px, int32_t py) const {
    if (!own) return false;
    int32_t w = 0, h = 0;
    GetGumpSize(kGuideArt, &w, &h);
    // Tests the guide's whole rectangle, edges included, and not its pixels.
    return px >= kGuideX && px <= kGuideX + w && py >= kGuideY && py <= kGuideY + h;
}

void CPaperdollGump::SingleClick(int32_t px, int32_t py) {
    // Worn items are tried first, so one lying over the guide wins the click.
    const int32_t layer = LayerAtPoint(px, py, true);
    if (CItem* item = ItemOfLayer(layer)) {
        SingleClickItem(*item);
        return;
    }
    // The guide names the backpack; nothing to name without one.
    if (layer == -1 && OnGuide(px, py) && g_Player)
        if (CItem* backpack = g_Player->layers[kBackpackLayer])
            CBarkGump::Create(backpack, "VN Guide", kDeadHue, kBarkFont, this);
}

void CPaperdollGump::DoubleClick(int32_t px, int32_t py) {
    if (IsTargetArmed()) return;
    // LayerAtPoint finds nothing on a minimised window, so a double click there can only mean
    // opening it again.
    if (minimised) return CGump::Restore(this);
    const int32_t layer = LayerAtPoint(px, py, true);
    if (CItem* item = ItemOfLayer(layer)) {
        // It is the player's own death that counts, whoever's paperdoll this is; graphic 0x33 is
        // the one item a dead player gets past this test.
        if (PlayerIsDead() && item->graphic != kDeathShroudGraphic) {
            g_Player->AddOverheadText("I am dead and cannot do that.", kDeadHue, kBarkFont,
                                      nullptr);
        } else if (item->serial & kItemSerialBit) {
            // Reached just for serials with bit 0x40000000: 0x40000012 is used, 0x12 is not.
            UseObject(item);
        }
        return;
    }
    if (layer == -1 && OnGuide(px, py)) OpenHomePage();
}
