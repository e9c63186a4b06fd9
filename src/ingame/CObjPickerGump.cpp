/*
 * Shows a menu of pictures in a sliding strip and answers the server with the entry picked. The
 * constructor paints the title into the face once, while DrawStrip repaints just the strip
 * whenever it moves. ScrollLeft and ScrollRight only start a slide; Tick carries it on, and first
 * and scrollOffset together say which part of the row shows. A double click stores a choice and
 * deletes the window, a right click deletes it without one, and in both cases the destructor sends
 * the reply.
 */
#include "ingame/CObjPickerGump.h"

#include <algorithm>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CInputControlGump.h"
#include "gump/GumpFace.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/ArtPicture.h"
#include "world/BitmapRoutines.h"
#include "world/CFontTable.h"
#include "world/CItem.h"
#include "world/CurrentHue.h"
#include "world/SpriteBlitter.h"

namespace {

constexpr int32_t kFaceArt = 2320;
constexpr int32_t kTitleFont = 1;
constexpr uint16_t kTextHue = 902;
constexpr uint32_t kLastPictureGraphic = 0x4000;
constexpr int32_t kRowHeight = 44;
// A slide eases in: its last pixels go this many at a time.
constexpr int32_t kEaseStep = 3, kEaseLength = 6;

// The picture of an entry's graphic: its own art, else the art of graphic 0; none above
// 0x4000.
ArtPicture EntryPicture(uint16_t graphic) {
    if (graphic > kLastPictureGraphic) return {};
    ArtPicture art = GetArt(kFirstStaticArt + graphic);
    return art ? art : GetArt(kFirstStaticArt);
}

// A quarter of the width without the eased part, for each tick: 46 pixels give (46 - 6) / 4 = 10.
// The floor of 1 keeps narrow or missing pictures from giving a zero or negative speed.
int32_t SlideSpeed(int32_t width) {
    return std::max(1, (width - kEaseLength) / 4);
}

}  // namespace

CObjPickerGump::CObjPickerGump(int32_t left, int32_t top, const char* menuTitle,
                               uint32_t menuSerial, uint16_t id,
                               const std::vector<ObjPickerEntry>& offered)
    : serial(menuSerial), menuId(id) {
    name = "objpicker gump";
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    std::strncpy(title, menuTitle ? menuTitle : "", kTitleSize - 1);
    // Entries past kMaxEntries are dropped, and count, not the offered size, bounds the later
    // loops and lookups.
    count = std::min(static_cast<int32_t>(offered.size()), kMaxEntries);
    entries.assign(offered.begin(), offered.begin() + count);
    for (ObjPickerEntry& e : entries) {
        // An entry without a text of its own is shown under its item name.
        if (e.text.empty()) e.text = GetItemName(e.graphic, false);
        // The name field shows the whole text: it holds this many characters.
        if (e.text.size() > CInputControlGump::kMaxText) e.text.resize(CInputControlGump::kMaxText);
    }

    AllocateFrames(1);
    frames[0].picture = ArtFace(kFaceArt);
    SizeToFace(*this, *frames[0].picture);
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kTitleFont, title, &w, &h, &baseline);
    Bitmap16& face = *frames[0].picture;
    DrawLineInto(face, 39, baseline + 18, kTitleFont, kTextHue, title,
                 Rect{0, 0, face.width, face.height});

    nameField = new CInputControlGump(39, 103, this, 218, 16, CInputControlGump::kText,
                                      CInputControlGump::kMaxText, kTitleFont, kTextHue, false,
                                      false, false);
    nameField->locked = 1;
    nameField->AddToParent(this);
    DrawStrip();
    leftButton =
        new CButtonGump(22, 61, 35, 79, this, CButtonGump::kAutoRepeat, 0, ObjPickerScrollLeft, 0);
    leftButton->AddToParent(this);
    rightButton = new CButtonGump(261, 61, 274, 79, this, CButtonGump::kAutoRepeat, 0,
                                  ObjPickerScrollRight, 0);
    rightButton->AddToParent(this);
}

CObjPickerGump::~CObjPickerGump() {
    // At exit the connection is gone before the windows: nothing is sent then.
    if (!g_App.Exists() || !g_App->connection) return;
    uint16_t graphic = 0, hue = 0;
    // chosen counts from 1, and 0 stands for no choice; graphic and hue then go out as 0 too.
    if (chosen > 0 && chosen <= count) {
        graphic = entries[chosen - 1].graphic;
        hue = entries[chosen - 1].hue;
    }
    uint8_t msg[MsgTable[MsgItemMenuChoice].length];
    CProtocol::BuildMsgItemMenuChoice(msg, serial, menuId, chosen, graphic, hue);
    g_App->connection->SendMsg(msg);
}

// An index out of range and a graphic without a picture both give 0, which Tick takes as a slide
// that is already over.
int32_t CObjPickerGump::EntryWidth(int32_t index) const {
    if (index < 0 || index >= count) return 0;
    return EntryPicture(entries[index].graphic).Width();
}

void CObjPickerGump::DrawStrip() {
    Bitmap16& face = *frames[0].picture;
    FillBitmapRect(strip.left, strip.top, strip.right, strip.bottom, CDisplay::MakeColor16(8, 8, 8),
                   face);
    const Rect clip{strip.left, strip.top, strip.right + 1, strip.bottom + 1};
    Rect held;
    if (!RectsIntersect(clip, Rect{0, 0, face.width, face.height})) return;
    // The strip is cut to the face as well, so the blitter gets a clip that lies within the
    // picture it writes to.
    ClipRect(clip, Rect{0, 0, face.width, face.height}, held);
    SetBlitTarget(face.Pixels(), face.width);
    const PixelFormat format = ScreenPixelFormat();
    // During a slide the first picture starts left of the strip by scrollOffset pixels, and the
    // clip hides that part.
    int32_t px = strip.left - (scrolling ? scrollOffset : 0);
    for (int32_t i = first; px <= strip.right && i < count; ++i) {
        const ArtPicture art = EntryPicture(entries[i].graphic);
        if (!art) continue;
        const int32_t h = art.Height();
        // Pictures lower than the strip are centred in a 44 pixel row: one 20 high starts 12
        // pixels down. Taller ones start at the top and are clipped.
        const int32_t py =
            strip.top + h < strip.bottom ? strip.top + (kRowHeight - h) / 2 : strip.top;
        const RowPainter* painter = &BlitRowCopy;
        // Hue 0 means uncoloured, so entry hues count from 1 and the table index is one less.
        if (entries[i].hue != 0) {
            // Through the hue table's bounded lookup: a number past the table draws plain.
            SetCurrentHue(entries[i].hue - 1);
            painter = &BlitRowHuedOpaque;
        }
        // The art's 5-5-5 colours written in the picture's own layout.
        const RowPaintFn paint = painter->For(format);
        BlitRleSprite(RowPainter{paint, paint}, art, held, px, py);
        px += art.Width();
    }
}

int32_t CObjPickerGump::EntryAt(int32_t px, int32_t py) const {
    if (scrolling || px < strip.left || px > strip.right || py < strip.top || py > strip.bottom)
        return -1;
    int32_t d = px - strip.left, i = first;
    // Walks the pictures from first, taking each width off the distance until it turns negative.
    // With widths 44 and 30, a point 50 pixels in leaves 6, then -24, so it lies in the second
    // picture, first + 1. A distance left over after the last entry gives -1.
    for (; d >= 1 && i < count; ++i) d -= EntryWidth(i);
    return d < 0 ? i - 1 : -1;
}

void CObjPickerGump::Choose(int32_t px, int32_t py) {
    const int32_t entry = EntryAt(px, py);
    if (entry < 0) return;
    chosen = static_cast<uint16_t>(entry + 1);
    // This deletes the window, and the destructor sends the stored choice, so chosen is set before
    // it and no member may be touched after it.
    OnRButtonUp(px, py);
}

void CObjPickerGump::ScrollLeft() {
    // A held button repeats its call; those that come during a slide are dropped, so pictures pass
    // one at a time.
    if (scrolling || first == 0) return;
    // The entry coming in becomes first at once, shifted almost wholly out of the strip, and the
    // offset then shrinks. At width 46 it goes from 45 through 35, 25, 15, 5 and 2 to -1, which
    // ends the slide.
    --first;
    scrolling = 1;
    slidingRight = 0;
    const int32_t w = EntryWidth(first);
    scrollOffset = w - 1;
    scrollSpeed = -SlideSpeed(w);
    DrawStrip();
}

void CObjPickerGump::ScrollRight() {
    // The last entry can become the leftmost one, but the strip never slides past it.
    if (scrolling || first + 1 >= count) return;
    scrolling = 1;
    slidingRight = 1;
    // The entry going out stays first until the slide ends. At width 46 the offset goes from 1
    // through 11, 21, 31, 41 and 44 to 47, where Tick moves first on.
    scrollOffset = 1;
    scrollSpeed = SlideSpeed(EntryWidth(first));
    DrawStrip();
}

void CObjPickerGump::Tick() {
    if (!scrolling) return;
    const int32_t w = EntryWidth(first);
    int32_t step = scrollSpeed;
    if (slidingRight && scrollOffset >= w - kEaseLength) step = kEaseStep;
    if (!slidingRight && scrollOffset < kEaseLength + 1) step = -kEaseStep;
    scrollOffset += step;
    if (slidingRight && (w == 0 || scrollOffset >= w - 1)) {
        scrolling = 0;
        ++first;
    } else if (!slidingRight && (w == 0 || scrollOffset < 1)) {
        scrolling = 0;
    }
    // Drawn after scrolling is cleared, the last picture of a slide ignores scrollOffset, so an
    // overshoot such as 47 or -1 does not show.
    DrawStrip();
}

void CObjPickerGump::Draw(const Rect& clip) {
    Rect part;
    if (DrawFace(*this, frames[0].picture.get(), clip, part)) DrawChildren(*this, clip);
}

bool CObjPickerGump::HitTest(int32_t localX, int32_t localY) {
    return FacePixelHit(frames[0].picture.get(), localX, localY);
}

void CObjPickerGump::OnLButtonDown(int32_t localX, int32_t localY) {
    clicks.Press(*this, localX, localY);
}

void CObjPickerGump::OnLButtonUp(int32_t localX, int32_t localY) {
    const bool doubleClick = clicks.ReleaseIsDoubleClick();
    ReleaseMouseCapture(this);
    // Choose comes last because it may delete the window.
    if (doubleClick) Choose(localX, localY);
}

void CObjPickerGump::OnRButtonUp(int32_t, int32_t) {
    ReleaseMouseCapture(this);
    delete this;
}

void CObjPickerGump::OnMouseOver(int32_t localX, int32_t localY) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
    if (scrolling || localX < strip.left || localX > strip.right || localY < strip.top ||
        localY > strip.bottom)
        return;
    const int32_t entry = EntryAt(localX, localY);
    // The name is rendered again only when the pointer reaches another entry; -1, off the
    // pictures, clears it.
    if (entry == hovered) return;
    hovered = entry;
    nameField->SetText(entry >= 0 ? entries[entry].text.c_str() : "");
    nameField->RenderText();
}

void CObjPickerGump::OnMouseMove(int32_t localX, int32_t localY) {
    clicks.MoveStartsDrag(*this, localX, localY);
    if (clicks.pressed) MoveBy(localX - grabX, localY - grabY, true);
}

void CObjPickerGump::OnIdle() {
    clicks.FirstClickExpired();
}

// Only the menu makes these hot spots: their parent is always one.
void ObjPickerScrollLeft(CGump* gump) {
    if (gump) static_cast<CObjPickerGump*>(gump)->ScrollLeft();
}

void ObjPickerScrollRight(CGump* gump) {
    if (gump) static_cast<CObjPickerGump*>(gump)->ScrollRight();
}
