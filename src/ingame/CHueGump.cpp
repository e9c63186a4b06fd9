/*
 * Paints a hue picker into its own frame bitmap and turns swatch clicks, drags, slider moves and
 * arrow buttons into one hue number. The hue and the shade change together: inside the grid, hue
 * is 2 + 5 * cell + shade, and each handler that changes them repaints the whole frame through
 * DrawHueSwatches. The choice is delivered when the window is destroyed: a dye picker sends it to
 * the server, an options picker writes it into the options window unless it was cancelled.
 */
#include "ingame/CHueGump.h"

#include <algorithm>

#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CTextEntryGump.h"
#include "gump/CThumbGump.h"
#include "gump/GumpFace.h"
#include "ingame/CClientCfgGump.h"
#include "ingame/CHues.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/ArtPicture.h"
#include "world/CFontTable.h"
#include "world/CurrentHue.h"
#include "world/PixelFormat.h"
#include "world/RowPainters.h"
#include "world/SpriteBlitter.h"

namespace {

constexpr int32_t kFrameArt = 2310;
// Right and bottom are inclusive: 34 + 20 * 8 - 1 = 193 and 34 + 10 * 8 - 1 = 113. PickAt relies
// on this to keep its column below 20 and its row below 10.
constexpr int32_t kSwatchLeft = 34, kSwatchTop = 34, kSwatchRight = 193, kSwatchBottom = 113;
constexpr int32_t kCell = 8, kColumns = 20, kRows = 10, kShades = 5;
constexpr int32_t kFirstHue = 2, kLastHue = kFirstHue + kColumns * kRows * kShades - 1;  // 1001
constexpr int32_t kSwatchColour = 16;
constexpr uint16_t kMarkerPixel = 0x7FFF;
constexpr Rect kPreview{200, 50, 254, 100};
constexpr int32_t kPreviewFont = 3;
constexpr int32_t kDragCursor = 17;
constexpr uint16_t kDyeHue = 3;
constexpr int32_t kDyeShade = 1;

// The preview rectangle within the frame's picture.
Rect PreviewClip(const Bitmap16& frame) {
    // The clip is cut to the picture's size, so a picture smaller than the layout gives an empty
    // clip, which both preview painters test before drawing.
    return Rect{kPreview.left, kPreview.top, std::min<int32_t>(kPreview.right, frame.width),
                std::min<int32_t>(kPreview.bottom, frame.height)};
}

// The hue table holds 5-5-5 colours while the frame holds pixels in the screen's layout, so a
// table colour passes through here before it is stored in the frame.
uint16_t ScreenPixel(uint16_t p) {
    return ScreenPixelFormat() == PixelFormat::Rgb565 ? To565(p) : p;
}

// A hue outside the grid is shown at its nearest swatch.
int32_t ShownHue(int32_t hue) {
    // This affects only what is displayed: hue 0 is marked at 2 and hue 1200 at 1001, while the
    // hue member keeps its value.
    return std::clamp(hue, kFirstHue, kLastHue);
}

}  // namespace

// The starting shade is the hue's place within its group of five: hue 238 gives (238 - 2) % 5 = 1.
CHueGump::CHueGump(int32_t left, int32_t top, const char* text, uint16_t startHue)
    : sampleText(text ? text : ""),
      hue(startHue),
      shade((ShownHue(startHue) - kFirstHue) % kShades) {
    x = left;
    y = top;
    Build();
}

CHueGump::CHueGump(uint32_t dyeSerial, uint16_t echoValue, uint16_t objectGraphic)
    : dyeMode(1),
      serial(dyeSerial),
      echo(echoValue),
      graphic(objectGraphic),
      hue(kDyeHue),
      shade(kDyeShade) {
    // Build sets width and height from the face, so the centring has to come after it.
    Build();
    x = (640 - width) / 2;
    y = (480 - height) / 2;
}

void CHueGump::Build() {
    name = "hue gump";
    AllocateFrames(1);
    auto face = ArtFace(kFrameArt);
    SizeToFace(*this, *face);
    // The face is measured before it is moved into the frame, and it must be in the frame before
    // DrawHueSwatches, which returns at once without a picture.
    frames[0].picture = std::move(face);
    DrawHueSwatches();
    shadeThumb = new CThumbGump(38, 142, false, 186, this, 2117);
    shadeThumb->hoverArt = 2118;
    shadeThumb->SetThumbPosition(shade, kShades - 1);
    shadeThumb->AddToParent(this);
    const struct {
        int32_t x1, x2;
        CButtonGump::Callback callback;
    } arrows[] = {{26, 39, ShadeDown}, {184, 197, ShadeUp}};
    for (const auto& a : arrows)
        (new CButtonGump(a.x1, 142, a.x2, 158, this, CButtonGump::kAutoRepeat, 0, a.callback, 0))
            ->AddToParent(this);
    // OK only destroys the window; the destructor is what hands over the hue.
    auto* ok = new CButtonGump(208, 138, this, CButtonGump::kPush, 0, DeleteThis, 2311, 2312, 0);
    ok->hoverArt = 2313;
    ok->AddToParent(this);
}

CHueGump::~CHueGump() {
    // A right click does not close a dye picker, so its cancel flag plays no part here: the
    // current hue is sent on destruction whenever a connection exists.
    if (dyeMode && g_App.Exists() && g_App->connection) {
        uint8_t msg[9];
        CProtocol::BuildMsgHuePicker(msg, serial, echo, hue);
        g_App->connection->SendMsg(msg);
    }
    CGumpManager* manager = CGumpManager::Live();
    auto* options = manager ? static_cast<CClientCfgGump*>(manager->clientCfgGump.Get()) : nullptr;
    // Neither constructor sets the speech and emote flags. With both at zero the choice is stored
    // nowhere.
    if (options && !cancelled && (speechFlag || emoteFlag)) {
        if (speechFlag) options->speechColour = hue;
        if (emoteFlag) options->emoteColour = hue;
        options->DrawColorSamples();
    }
    // The flag is static and so shared by all pickers; left set, it would make the next options
    // picker drop its choice.
    cancelled = 0;
}

void CHueGump::DrawHueSwatches() {
    Bitmap16* frame = frames[0].picture.get();
    if (!frame) return;
    // The frame is rebuilt from the bare art each time, because the preview is drawn over it and
    // an earlier preview would otherwise remain underneath.
    std::fill_n(frame->Pixels(), frame->PixelCount(), uint16_t{0});
    DrawArtInto(*frame, kFrameArt, BlitRowTransparent, 0, 0);
    auto put = [frame](int32_t px, int32_t py, uint16_t colour) {
        if (px >= 0 && py >= 0 && px < frame->width && py < frame->height)
            frame->Pixels()[py * frame->width + px] = colour;
    };
    for (int32_t r = 0; r < kRows; ++r) {
        for (int32_t c = 0; c < kColumns; ++c) {
            const int32_t k = r * kColumns + c;
            // Hues count from 1 and table entries from 0, so the entry is the hue less one: cell 7
            // at shade 2 is hue 39, entry 38.
            const HueEntry* entry =
                g_Hues.Exists() ? g_Hues->Entry(kShades * k + shade + 1) : nullptr;
            const uint16_t colour = ScreenPixel(entry ? entry->colours[kSwatchColour] : 0);
            for (int32_t py = 0; py < kCell; ++py)
                for (int32_t px = 0; px < kCell; ++px)
                    put(kSwatchLeft + c * kCell + px, kSwatchTop + r * kCell + py, colour);
        }
    }
    // A row spans 100 hues and a cell five. Hue 238 gives shown 236: column 36 / 5 = 7 and row 2,
    // so the marker's centre is at x 34 + 56 + 4 = 94, y 34 + 16 + 4 = 54.
    const int32_t shown = ShownHue(hue) - kFirstHue;
    const int32_t cx = kSwatchLeft + (shown % 100) / kShades * kCell + 4;
    const int32_t cy = kSwatchTop + shown / 100 * kCell + 4;
    const uint16_t marker = ScreenPixel(kMarkerPixel);
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        put(cx + dx, cy + dy, marker);
    if (dyeMode)
        DrawPreviewArt(*frame);
    else
        DrawPreviewText(*frame);
}

void CHueGump::DrawPreviewText(Bitmap16& frame) {
    const Rect clip = PreviewClip(frame);
    if (!g_FontTable.Exists() || sampleText.empty() || clip.IsEmpty()) return;
    const int32_t wrap = kPreview.right - kPreview.left;
    int32_t w = 0, h = 0, baseline = 0;
    g_FontTable->GetWrappedTextExtent(kPreviewFont, sampleText.c_str(), wrap, &w, &h, &baseline, 0);
    // Centres the text block vertically: a height of 20 gives (100 - 20 - 50) / 2 + 50 = 65.
    const int32_t top = (kPreview.bottom - h - kPreview.top) / 2 + kPreview.top;
    g_FontTable->DrawTextWrapped(kPreview.left, top + std::max(baseline, 0), kPreviewFont, hue,
                                 sampleText.c_str(), wrap, frame.Pixels(), frame.width, clip, 0, 0);
}

void CHueGump::DrawPreviewArt(Bitmap16& frame) {
    const Rect clip = PreviewClip(frame);
    if (clip.IsEmpty()) return;
    ArtPicture art = GetArt(kFirstStaticArt + graphic);
    // An object without art of its own is previewed with the first static's picture.
    if (!art) art = GetArt(kFirstStaticArt);
    if (!art) return;
    // Centres the art between x 193 and the frame's right edge, then moves it 10 pixels left.
    const int32_t artX = (frame.width - art.Width() - 193) / 2 + 193 - 10;
    const int32_t artY = frame.height / 2 - art.Height() / 2;
    // The art is drawn in 5-5-5 and each of its pixels then taken in the screen's layout.
    Bitmap16 scratch(frame.width, frame.height);
    SetCurrentHue(hue - 1);
    SetBlitTarget(scratch.Pixels(), scratch.width);
    BlitRleSprite(BlitRowHued, art, clip, artX, artY);
    // A zero pixel in the scratch bitmap leaves the frame's pixel as it is, so the background
    // stays visible around the art.
    for (int32_t i = 0; i < scratch.PixelCount(); ++i)
        if (uint16_t p = scratch.Pixels()[i]) frame.Pixels()[i] = ScreenPixel(p);
}

bool CHueGump::PickAt(int32_t px, int32_t py) {
    if (px < kSwatchLeft || px > kSwatchRight || py < kSwatchTop || py > kSwatchBottom)
        return false;
    // The inverse of the marker's position: point (94, 54) is column 7, row 2, cell 47, and at
    // shade 1 the hue is 47 * 5 + 1 + 2 = 238.
    const int32_t cell = (px - kSwatchLeft) / kCell + kColumns * ((py - kSwatchTop) / kCell);
    hue = static_cast<uint16_t>(cell * kShades + shade + kFirstHue);
    DrawHueSwatches();
    return true;
}

bool CHueGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CHueGump::OnLButtonDown(int32_t localX, int32_t localY) {
    // BringToFront may end with this gump deleted; the reference then tests false and no member is
    // touched.
    GumpRef<> self(this);
    BringToFront(true);
    if (!self) return;
    held = 1;
    pressX = localX;
    pressY = localY;
    // Where the button went down decides the whole drag: from a swatch, moves keep picking hues;
    // from elsewhere, they move the window.
    picking = PickAt(localX, localY) ? 1 : 0;
    if (!picking && g_Mouse.Exists()) g_Mouse->SetCursor(kDragCursor);
}

void CHueGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (!held) return;
    if (picking) {
        PickAt(localX, localY);
        return;
    }
    if (g_Mouse.Exists()) g_Mouse->SetCursor(kDragCursor);
    // The press point is not updated, because the coordinates are local: once the window has
    // moved, the same point lies under the mouse again.
    MoveBy(localX - pressX, localY - pressY, false);
}

void CHueGump::OnLButtonUp(int32_t, int32_t) {
    held = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CHueGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    if (dyeMode) return;
    // Must be set before the delete, since the destructor reads it.
    cancelled = 1;
    delete this;
}

void CHueGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    if (range <= 0) return;
    // Taking off the old shade leaves the cell's first hue, to which the new shade is added.
    // Position 93 in a range of 186 gives 93 * 4 / 186 = 2.
    hue = static_cast<uint16_t>(hue - shade);
    shade = std::clamp(position * (kShades - 1) / range, 0, kShades - 1);
    hue = static_cast<uint16_t>(hue + shade);
    DrawHueSwatches();
}

void CHueGump::ShadeDown(CGump* gump) {
    auto* picker = static_cast<CHueGump*>(gump);
    // Stopping at the end shades keeps the hue within its cell; going further would slip into the
    // neighbouring swatch's hues.
    if (picker->shade <= 0) return;
    --picker->hue;
    --picker->shade;
    picker->DrawHueSwatches();
    picker->shadeThumb->SetThumbPosition(picker->shade, kShades - 1);
}

void CHueGump::ShadeUp(CGump* gump) {
    auto* picker = static_cast<CHueGump*>(gump);
    if (picker->shade >= kShades - 1) return;
    ++picker->hue;
    ++picker->shade;
    picker->DrawHueSwatches();
    picker->shadeThumb->SetThumbPosition(picker->shade, kShades - 1);
}
