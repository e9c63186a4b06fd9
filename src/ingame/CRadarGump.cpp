/*
 * Draws the surroundings of the player as a straight map, one pixel per tile, and turns it into
 * the diamond of the frame art. Render clears frame 0 and the heights, then land, statics and
 * components fill them in that order, each later pass overdrawing where it stands at least as
 * high. Compose copies the result into the composed picture, which is what Draw shows and HitTest
 * tests while the window is not minimised. Update repeats all of this at intervals, and
 * BlinkPlayer changes the centre pixel in between.
 */
#include "ingame/CRadarGump.h"

#include <algorithm>

#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CDataFiles.h"
#include "shell/CDisplay.h"
#include "world/CObject.h"
#include "world/CWorldMap.h"
#include "world/CurrentHue.h"
#include "world/GumpBlitter.h"
#include "world/LittleEndian.h"
#include "world/ObjectLists.h"
#include "world/PixelFormat.h"

namespace {

constexpr uint32_t kMapFile = 0, kStaticsIndexFile = 1, kStaticsDataFile = 2;
// A land block is 4 header bytes and 64 cells of 3 bytes, 196 bytes in all; a static is one record
// of 7 bytes.
constexpr int32_t kBlockHeaderBytes = 4, kCellBytes = 3, kStaticBytes = 7;
constexpr uint16_t kFarOutsideId = 0x8001;
constexpr uint16_t kUnshownLandId = 2;
// The colour table holds land ids first; an object's colour sits at its graphic plus this offset.
constexpr uint32_t kObjectColours = 0x4000;
constexpr uint16_t kPlainWhite = 32767;
constexpr uint16_t kMaxStaticHue = 1024;
constexpr uint32_t kRenderInterval = 500;
constexpr uint16_t kBlinkEvery = 5;
constexpr uint16_t kBlinkNow = 100;
constexpr int32_t kMinimisedWidth = 40, kMinimisedHeight = 20;
constexpr uint16_t kMinimisedColour = 0x1414;
constexpr int32_t kHeightBias = 128;
// The radar stays this far inside the screen when dragged.
constexpr int32_t kMinRight = 160, kMaxLeft = 480, kMinBottom = 160, kMaxTop = 320;

bool Rgb565() {
    return ScreenPixelFormat() == PixelFormat::Rgb565;
}

// A height as the buffer keeps it.
uint8_t HeightOf(int32_t z) {
    // Height -128 becomes 0, 0 becomes 128 and 127 becomes 255. Anything beyond is clamped, since
    // a plain cast would wrap a very high object round to a low one.
    return static_cast<uint8_t>(std::clamp(z + kHeightBias, 0, 255));
}

// A land cell as the map file stores it; an id of 0x8001 when the block cannot be read.
struct RawCell {
    // This default lies above the land ids, so RenderLand paints such a cell in the key colour.
    uint16_t id = kFarOutsideId;
    int8_t z = 0;
};

// Reads cells block by block: the block's pointer is kept only until the next read.
class CellReader {
public:
    RawCell Read(int32_t x, int32_t y) {
        const int32_t block = MapBlockNumber(x >> 3, y >> 3);
        // Eight neighbouring cells of a row share a block, so the file is asked once for them. A
        // failed read is remembered as well and not repeated until the block changes.
        if (block != block_) {
            block_ = block;
            data_ = g_DataFiles.Exists()
                        ? g_DataFiles->GetRecord(kMapFile, static_cast<uint32_t>(block))
                        : nullptr;
        }
        RawCell cell;
        if (!data_) return cell;
        // Cells are stored row by row: tile (13, 10) is column 5, row 2 of its block, so cell 21,
        // at byte 4 + 63 = 67.
        const uint8_t* at = data_ + kBlockHeaderBytes + kCellBytes * ((x & 7) + 8 * (y & 7));
        cell.id = ReadLE16(at);
        cell.z = static_cast<int8_t>(at[2]);
        return cell;
    }

private:
    int32_t block_ = -1;
    const uint8_t* data_ = nullptr;
};

// One value brought into [0, size) by at most one step of size.
bool WrapOnce(int32_t& value, int32_t size) {
    // With size 100, -3 becomes 97 and 105 becomes 5, while 250 becomes 150 and returns false.
    if (value < 0)
        value += size;
    else if (value >= size)
        value -= size;
    return value >= 0 && value < size;
}

}  // namespace

uint16_t CRadarGump::KeyColour() {
    return Rgb565() ? 0x0841 : 0x0421;
}

CRadarGump* CRadarGump::Open() {
    CGumpManager* manager = CGumpManager::Live();
    CGump* radar = manager ? manager->radarGump.Get() : nullptr;
    return radar && radar->IsRadarGump() ? static_cast<CRadarGump*>(radar) : nullptr;
}

CRadarGump::CRadarGump(int32_t left, int32_t top, int32_t art)
    : colours(std::make_unique<RadarColours>()), art_(art) {
    name = "radar gump";
    if (CGumpManager* manager = CGumpManager::Live()) manager->radarGump = this;
    x = restoreX = left;
    y = restoreY = top;
    int32_t w = 0, h = 0;
    // A negative art leaves the size at 0, and the map and composed picture are then empty.
    if (art >= 0) GetGumpSize(static_cast<uint32_t>(art), &w, &h);
    width = stride = w;
    height = h;
    mapWidth = static_cast<int16_t>(w / 2);
    mapHeight = static_cast<int16_t>(h / 2);
    minimisedWidth = kMinimisedWidth;
    minimisedHeight = kMinimisedHeight;
    heights.assign(static_cast<size_t>(mapWidth) * mapHeight, 0);
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(mapWidth, mapHeight);
    frames[1].picture = std::make_unique<Bitmap16>(kMinimisedWidth, kMinimisedHeight);
    std::fill_n(frames[1].picture->Pixels(), frames[1].picture->PixelCount(), kMinimisedColour);
    composed = std::make_unique<Bitmap16>(w, h);
    DrawArtInto(*composed, art, BlitRowTransparent, 0, 0);
    LoadRadarColours(*colours);
    // Comes last because it needs the sizes, height buffer, frames, composed picture and colour
    // table set up above.
    Render();
}

CRadarGump::~CRadarGump() {
    CGumpManager* manager = CGumpManager::Live();
    // A radar opened later has replaced the pointer, and closing the older one must not unregister
    // it.
    if (manager && manager->radarGump == this) manager->radarGump = nullptr;
}

uint16_t CRadarGump::ScreenColour(uint16_t colour) const {
    // Full white of the table becomes a slightly darker grey. The other colours are stored as
    // 5-5-5 and converted when the screen is 5-6-5.
    if (colour == kPlainWhite) return CDisplay::MakeColor16(243, 243, 243);
    return Rgb565() ? To565(colour) : colour;
}

void CRadarGump::Render() {
    const int32_t w = mapWidth, h = mapHeight;
    const int32_t px = g_WorldMap.Exists() ? g_WorldMap->centreX : 0;
    const int32_t py = g_WorldMap.Exists() ? g_WorldMap->centreY : 0;
    // Puts the player in the middle: with a map 100 wide and the player at x 1500, the columns run
    // from 1450 to 1549.
    const int32_t left = px - w / 2, top = py - h / 2;
    std::fill(heights.begin(), heights.end(), 0);
    Bitmap16& map = *frames[0].picture;
    std::fill_n(map.Pixels(), map.PixelCount(), 0);
    // Land must come first, as it writes pixel and height without comparing; run later, it would
    // wipe out the objects.
    RenderLand(left, top);
    RenderStatics(left, top);
    RenderComponents(left, top);
    lastRender = platform::TickCount();
    Compose();
}

void CRadarGump::RenderLand(int32_t left, int32_t top) {
    // East of the wrap width the map has edges, and tiles beyond them stay in the key colour.
    // Elsewhere coordinates wrap, so a player near one edge sees the opposite side of the world.
    const bool far = g_WorldMap.Exists() && g_WorldMap->centreX >= kWrapWidth;
    const uint16_t key = KeyColour();
    uint16_t* pixels = frames[0].picture->Pixels();
    // Local to this pass, because its block pointer would not survive the reads that RenderStatics
    // makes from the same data files.
    CellReader reader;
    for (int32_t r = 0; r < mapHeight; ++r)
        for (int32_t c = 0; c < mapWidth; ++c) {
            int32_t x = left + c, y = top + r;
            bool inside;
            if (far)
                inside = x >= kWrapWidth && x < kMapWidth && y >= 0 && y < kMapHeight;
            else
                inside = WrapOnce(x, kWrapWidth) && WrapOnce(y, kWrapHeight);
            const RawCell cell = inside ? reader.Read(x, y) : RawCell{};
            const bool shown = cell.id < kObjectColours && cell.id != kUnshownLandId;
            const int32_t at = r * mapWidth + c;
            pixels[at] = shown ? ScreenColour(colours->colours[cell.id]) : key;
            // Stored even for a cell that is not shown, so objects below that height stay hidden
            // there too.
            heights[at] = HeightOf(cell.z);
        }
}

void CRadarGump::PlotObject(int32_t c, int32_t r, int32_t z, uint32_t graphic, uint16_t hue) {
    // There is no bounds check here; both callers make sure that c and r lie inside the map.
    const int32_t at = r * mapWidth + c;
    const uint8_t height = HeightOf(z);
    // An equal height passes, so of two things equally high the one drawn later wins.
    if (height < heights[at]) return;
    // Raised before the colour is looked up, so a thing without a colour still hides whatever is
    // lower.
    heights[at] = height;
    uint16_t* pixel = frames[0].picture->Pixels() + at;
    // Graphics from 0xC000 up have no colour of their own: the frame art shows through.
    if (kObjectColours + graphic >= kRadarColourCount) {
        *pixel = KeyColour();
        return;
    }
    uint16_t colour = colours->colours[kObjectColours + graphic];
    // A hued thing takes the colour of its hue's ramp that its own colour's red selects.
    if (hue != 0) {
        // Hue 1 is ramp 0. A colour of 0x4210 has red 16 and takes the ramp's entry 16; without a
        // ramp the object keeps its own colour.
        SetCurrentHue(hue - 1);
        if (const uint16_t* ramp = CurrentHueRamp()) colour = ramp[(colour >> 10) & 31];
    }
    *pixel = ScreenColour(colour);
}

void CRadarGump::RenderStatics(int32_t left, int32_t top) {
    if (!g_DataFiles.Exists()) return;
    const int32_t w = mapWidth, h = mapHeight;
    const int32_t right = left + w, bottom = top + h;
    const int32_t bx0 = std::max(left >> 3, 0), by0 = std::max(top >> 3, 0);
    const int32_t bx1 = std::min(bx0 + (w >> 3), kMapBlocksWide - 1);
    const int32_t by1 = std::min(by0 + (h >> 3), kMapBlocksTall - 1);
    for (int32_t by = by0; by <= by1; ++by)
        for (int32_t bx = bx0; bx <= bx1; ++bx) {
            uint32_t length = 0, extra = 0;
            const uint8_t* entry =
                g_DataFiles->GetEntry(kStaticsIndexFile, kStaticsDataFile,
                                      static_cast<uint32_t>(MapBlockNumber(bx, by)), length, extra);
            if (!entry) continue;
            // The records are used before the next read of the data files.
            for (uint32_t i = 0; i + kStaticBytes <= length; i += kStaticBytes) {
                // Bytes 0 and 1 hold the graphic, 2 and 3 the tile offsets in the block, 4 the
                // height and 5 and 6 the hue. A leftover shorter than a record is not read.
                const uint8_t* s = entry + i;
                const int32_t tx = 8 * bx + static_cast<int8_t>(s[2]);
                const int32_t ty = 8 * by + static_cast<int8_t>(s[3]);
                // Blocks at the border reach past the map, and PlotObject would index outside its
                // buffers for such tiles.
                if (tx < left || tx >= right || ty < top || ty >= bottom) continue;
                uint16_t hue = ReadLE16(s + 5);
                // A hue past the last accepted one counts as unhued, which keeps it from selecting
                // a ramp.
                if (hue > kMaxStaticHue) hue = 0;
                PlotObject(tx - left, ty - top, static_cast<int8_t>(s[4]), ReadLE16(s), hue);
            }
        }
}

void CRadarGump::RenderComponents(int32_t left, int32_t top) {
    // Walked after the statics, so a component covers a static of the same height.
    for (CObject* o = g_ObjectLists.componentHead; o; o = o->componentNext) {
        const int32_t c = o->x - left, r = o->y - top;
        if (c < 0 || c >= mapWidth || r < 0 || r >= mapHeight) continue;
        PlotObject(c, r, o->z, o->graphic, o->hue);
    }
}

void CRadarGump::Compose() {
    // The saved pixel belongs to the picture about to be replaced; putting it back later would
    // leave an old colour at the centre.
    blinkSaved = blinkCount = 0;
    Bitmap16& out = *composed;
    // Brings back the key-coloured pixels. Without it the last map would fill them and the test
    // below would find nothing to replace.
    DrawArtInto(out, art_, BlitRowTransparent, 0, 0);
    const uint16_t key = KeyColour();
    const uint16_t* map = frames[0].picture->Pixels();
    const int32_t c0 = out.width / 2 - 1;
    for (int32_t k = 0; k < out.height && (k >> 1) < mapHeight; ++k) {
        // Each map row is drawn twice, one pixel lower the second time, which closes the gaps of
        // the turned grid. In a picture 200 wide, column 30 of row 10 lands at x 119, y 40 and 41.
        const int32_t r = k >> 1, d = (k + 1) >> 1, c = c0 - r;
        for (int32_t j = 1; j < mapWidth; ++j) {
            const int32_t ox = c + j, oy = d + j;
            // Both coordinates grow with j, so once past the right or lower edge nothing more of
            // this row can fit.
            if (ox < 0 || ox >= out.width || oy < 0 || oy >= out.height) break;
            uint16_t& pixel = out.Pixels()[oy * out.width + ox];
            if (pixel == key) pixel = map[r * mapWidth + j];
        }
    }
    // Puts the counter past the threshold, so the call below turns the centre white at once
    // instead of four calls later.
    blinkCount = kBlinkNow;
    BlinkPlayer();
}

void CRadarGump::BlinkPlayer() {
    if (++blinkCount < kBlinkEvery) return;
    blinkCount = 0;
    Bitmap16& out = *composed;
    // An empty picture has no centre pixel to index.
    if (out.PixelCount() == 0) return;
    uint16_t& pixel = out.Pixels()[(out.height >> 1) * out.width + (out.width >> 1)];
    // The saved colour doubles as the state: 0 means that the pixel shows its own colour.
    if (blinkSaved == 0) {
        blinkSaved = pixel;
        pixel = Rgb565() ? 65535 : 32767;
    } else {
        pixel = blinkSaved;
        blinkSaved = 0;
    }
}

void CRadarGump::Update() {
    // Rendering also composes, so the blink starts again from white each time.
    if (platform::TickCount() - lastRender >= kRenderInterval) Render();
}

void CRadarGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, minimised ? frames[1].picture.get() : composed.get(), clip, part);
}

bool CRadarGump::HitTest(int32_t localX, int32_t localY) {
    return FacePixelHit(minimised ? frames[1].picture.get() : composed.get(), localX, localY);
}

void CRadarGump::OnLButtonDown(int32_t localX, int32_t localY) {
    clicks.Press(*this, localX, localY);
}

void CRadarGump::OnLButtonUp(int32_t, int32_t) {
    // The result is dropped: a double click does nothing on the radar, but the click state still
    // has to be reset.
    clicks.ReleaseIsDoubleClick();
    ReleaseMouseCapture(this);
}

void CRadarGump::OnRButtonUp(int32_t, int32_t) {
    // Capture goes first, while the window still exists; no member may be used after the delete.
    ReleaseMouseCapture(this);
    delete this;
}

void CRadarGump::OnMouseOver(int32_t, int32_t) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
}

void CRadarGump::OnIdle() {
    clicks.FirstClickExpired();
}

void CRadarGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
    clicks.MoveStartsDrag(*this, localX, localY);
    if (!clicks.pressed) return;
    int32_t nx = x + localX - grabX, ny = y + localY - grabY;
    // The limits apply to the window's edges: a radar 200 wide may have x from -40, where its
    // right edge is at 160, up to 480.
    nx = std::min(std::max(nx, kMinRight - width), kMaxLeft);
    ny = std::min(std::max(ny, kMinBottom - height), kMaxTop);
    // MoveBy takes a distance, so the limited position is turned back into a difference from the
    // current one.
    MoveBy(nx - x, ny - y, true);
}
