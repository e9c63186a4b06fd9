/*
 * Draws the garments and bags twice, as small item icons and as worn pictures, and the paperdoll
 * body beneath the worn ones. The body and the worn pictures share the same picture size, the part
 * limits below and the helpers Torso and Legs, so a worn picture laid over the body at the same
 * position fits it. A graphic that a function doesn't know yields colour 0 or an empty canvas.
 */
#include "Clothes.h"

#include "demoworld/DemoWorld.h"

namespace mkdata {
namespace {

const uint16_t kLinen = Rgb(24, 22, 18);
const uint16_t kCloth = Rgb(12, 10, 8);
const uint16_t kLeather = Rgb(13, 8, 4);

// The figure's parts, in the figure picture's pixels.
constexpr int32_t kCx = kFigureWidth / 2;
// Rows counted from the top; each bottom is the first row past its part. Moving one shifts body
// and clothes together.
constexpr int32_t kTorsoTop = 50, kTorsoBottom = 130, kLegBottom = 214, kFootBottom = 228;

// The arms touch the torso's sides and end just above row 126, where BodyPicture sets the hands.
// The bevel comes last and edges the torso alone, which sets it off from arms of the same colour.
void Torso(Canvas& c, uint16_t colour, bool arms) {
    c.FillRect(kCx - 26, kTorsoTop, 52, kTorsoBottom - kTorsoTop, colour);
    if (arms) {
        c.FillRect(kCx - 42, kTorsoTop + 2, 16, 74, colour);
        c.FillRect(kCx + 26, kTorsoTop + 2, 16, 74, colour);
    }
    c.Bevel(kCx - 26, kTorsoTop, 52, kTorsoBottom - kTorsoTop, Shade(colour, 4), Shade(colour, -6));
}

// The legs leave a gap of four columns between them, from kCx - 2 to kCx + 1.
void Legs(Canvas& c, uint16_t colour, int32_t top, int32_t bottom) {
    c.FillRect(kCx - 24, top, 22, bottom - top, colour);
    c.FillRect(kCx + 2, top, 22, bottom - top, colour);
}

}  // namespace

// WriteBodies skips an item kind whose colour here is 0, so a graphic needs a case here before it
// gets animation frames.
uint16_t GarmentColour(uint16_t graphic) {
    switch (graphic) {
        case demoworld::kGraphicShirt:
            return kLinen;
        case demoworld::kGraphicTrousers:
            return kCloth;
        case demoworld::kGraphicShoes:
            return kLeather;
        default:
            return 0;
    }
}

Canvas ClothesIcon(uint16_t graphic) {
    using namespace demoworld;
    Canvas c(24, 22);
    switch (graphic) {
        case kGraphicShirt:
            c.FillRect(6, 3, 12, 17, kLinen);
            c.FillRect(1, 3, 22, 6, kLinen);
            c.Bevel(6, 3, 12, 17, Shade(kLinen, 4), Shade(kLinen, -8));
            break;
        case kGraphicTrousers:
            c.FillRect(5, 2, 14, 5, kCloth);
            c.FillRect(5, 2, 6, 19, kCloth);
            c.FillRect(13, 2, 6, 19, kCloth);
            break;
        case kGraphicShoes:
            c.FillRect(3, 12, 8, 7, kLeather);
            c.FillRect(13, 10, 8, 7, kLeather);
            break;
        case kGraphicBackpack:
        case kGraphicBag: {
            // The centre at 21 - r rests either bag on row 21, the icon's last: the backpack
            // covers rows 3 to 21, the smaller bag rows 7 to 21.
            const int32_t r = graphic == kGraphicBackpack ? 9 : 7;
            c.Disc(12, 21 - r, r, kLeather);
            c.FillRect(9, 21 - 2 * r - 2, 6, 3, Shade(kLeather, -4));
            c.Line(12 - r + 2, 21 - r, 12 + r - 2, 21 - r, Shade(kLeather, 5));
            break;
        }
        default:
            break;
    }
    return c;
}

Canvas BodyPicture(bool female) {
    Canvas c(kFigureWidth, kFigureHeight);
    const uint16_t skin = Rgb(27, 20, 15);
    c.Disc(kCx, 30, 17, skin);
    c.FillRect(kCx - 6, 44, 12, 8, skin);
    Torso(c, skin, true);
    c.FillRect(kCx - 44, kTorsoTop + 76, 20, 10, skin);  // hands
    c.FillRect(kCx + 24, kTorsoTop + 76, 20, 10, skin);
    // The bare legs run on to kFootBottom and include the feet, while the trousers stop at
    // kLegBottom.
    Legs(c, skin, kTorsoBottom, kFootBottom);
    const uint16_t hair = female ? Rgb(20, 10, 3) : Rgb(8, 5, 2);
    c.FillRect(kCx - 17, 12, 34, 8, hair);
    if (female) c.FillRect(kCx - 18, 18, 6, 34, hair);
    c.Disc(kCx - 6, 30, 2, Rgb(3, 3, 6));
    c.Disc(kCx + 6, 30, 2, Rgb(3, 3, 6));
    return c;
}

Canvas WornPicture(uint16_t graphic) {
    using namespace demoworld;
    Canvas c(kFigureWidth, kFigureHeight);
    switch (graphic) {
        case kGraphicShirt:
            Torso(c, kLinen, true);
            break;
        case kGraphicTrousers:
            // The waistband overlaps the torso by eight rows and closes the gap between the legs
            // for the first four rows below it.
            c.FillRect(kCx - 26, kTorsoBottom - 8, 52, 12, kCloth);
            Legs(c, kCloth, kTorsoBottom, kLegBottom);
            break;
        case kGraphicShoes:
            // Shoes start where the trousers end and reach four rows below the feet. Each is wider
            // than its leg, by three columns outside and one inside.
            c.FillRect(kCx - 27, kLegBottom, 26, kFootBottom - kLegBottom + 4, kLeather);
            c.FillRect(kCx + 1, kLegBottom, 26, kFootBottom - kLegBottom + 4, kLeather);
            break;
        case kGraphicBackpack:
            c.Disc(kCx + 58, 120, 20, kLeather);
            c.Line(kCx + 40, 104, kCx + 76, 104, Shade(kLeather, 6));
            c.FillRect(kCx + 52, 96, 12, 6, Shade(kLeather, -4));
            break;
        default:
            break;
    }
    return c;
}

}  // namespace mkdata
