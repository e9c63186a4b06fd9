#include "LettersArt.h"

#include <string>

#include "Canvas.h"
#include "GumpArt.h"
#include "demoworld/DemoWorld.h"

namespace mkdata {
namespace {

// Leather, dark vellum pages (the book's text is drawn light), board wood and felt, brown ink.
const uint16_t kLeather = Rgb(12, 5, 3);
const uint16_t kVellum = Rgb(9, 7, 5);
const uint16_t kWood = Rgb(14, 9, 4);
const uint16_t kFelt = Rgb(4, 5, 4);
const uint16_t kBrownInk = Rgb(4, 3, 2);
const uint16_t kWax = Rgb(20, 4, 3);

void AddItem(std::map<uint32_t, PictureEntry>& art, uint16_t graphic, const Canvas& c) {
    art[0x4000u + graphic] =
        PictureEntry{StaticArtFromPixels(static_cast<uint16_t>(c.Width()),
                                         static_cast<uint16_t>(c.Height()), c.Pixels()),
                     0};
}

// A wooden frame around a filled inside.
Canvas Framed(int32_t w, int32_t h, uint16_t inside, int32_t rim) {
    Canvas c(w, h);
    c.VerticalGradient(0, 0, w, h, Shade(kWood, 3), Shade(kWood, -3));
    c.Grain(0, 0, w, h, 6, static_cast<uint32_t>(w + h));
    c.Bevel(0, 0, w, h, Shade(kWood, 8), Shade(kWood, -8));
    c.FillRect(rim, rim, w - 2 * rim, h - 2 * rim, inside);
    c.Grain(rim, rim, w - 2 * rim, h - 2 * rim, 3, static_cast<uint32_t>(w * h));
    c.Bevel(rim, rim, w - 2 * rim, h - 2 * rim, Shade(kWood, -8), Shade(kWood, 6));
    return c;
}

// A wax tab with a light label: the message view's buttons.
Canvas Tab(int32_t w, int32_t h, const std::string& label) {
    Canvas c(w, h);
    c.VerticalGradient(0, 0, w, h, Shade(kWax, 4), Shade(kWax, -4));
    c.Bevel(0, 0, w, h, Shade(kWax, 9), Shade(kWax, -8));
    c.TextCentred(w / 2, (h - 7) / 2, label, Rgb(31, 28, 20), 1, true);
    return c;
}

// The open book (510): a leather cover and two dark pages, the left one from x 14, the right
// one to x 396; the text areas lie at 38-194 and 230-380, from y 32 to 210.
Canvas Book() {
    Canvas c(410, 232);
    c.VerticalGradient(0, 0, 410, 232, Shade(kLeather, 3), Shade(kLeather, -2));
    c.Grain(0, 0, 410, 232, 4, 510);
    c.Bevel(0, 0, 410, 232, Shade(kLeather, 8), Shade(kLeather, -6));
    for (int32_t left : {14, 206}) {
        c.VerticalGradient(left, 10, 190, 212, Shade(kVellum, 2), Shade(kVellum, -1));
        c.Grain(left, 10, 190, 212, 3, static_cast<uint32_t>(left));
        c.Bevel(left, 10, 190, 212, Shade(kVellum, 5), Shade(kVellum, -4));
    }
    c.FillRect(203, 8, 4, 216, Shade(kLeather, -6));  // the spine
    // A faint rule under each text area, above the page numbers.
    c.FillRect(38, 214, 156, 1, Shade(kVellum, 6));
    c.FillRect(230, 214, 150, 1, Shade(kVellum, 6));
    return c;
}

// A turned-down page corner (511 top left, 512 top right) with an arrow on it.
Canvas Corner(bool right) {
    Canvas c(30, 30);
    for (int32_t y = 0; y < 30; ++y) {
        const int32_t n = 30 - y;
        c.FillRect(right ? 30 - n : 0, y, n, 1, Shade(kVellum, 8 - y / 6));
    }
    for (int32_t i = 0; i < 30; ++i) c.Put(right ? 29 - i : i, 29 - i, Shade(kLeather, -4));
    for (int32_t i = 0; i <= 4; ++i)  // the arrow, pointing back or on
        c.FillRect(right ? 20 - i : 5 + i, 9 - i, 1, 2 * i + 1, kGold);
    return c;
}

// The bulletin board (2170): its name plate centred on x 240, the felt of the list (109-354,
// 159-324) with the thumb's track, the pinned "new post" note at (21, 171)-(92, 250).
Canvas Board() {
    Canvas c = Framed(400, 350, kFelt, 10);
    Canvas plate = Framed(220, 36, Shade(kWood, -4), 3);
    for (int32_t y = 0; y < 36; ++y)
        for (int32_t x = 0; x < 220; ++x) c.Put(130 + x, 28 + y, plate.At(x, y));
    c.FillRect(104, 154, 256, 176, Rgb(2, 3, 2));
    c.Bevel(104, 154, 256, 176, Shade(kFelt, -3), Shade(kFelt, 6));
    c.FillRect(359, 158, 12, 166, Shade(kWood, -6));  // the thumb's track
    c.VerticalGradient(21, 171, 72, 80, Rgb(26, 23, 16), Rgb(21, 18, 12));
    c.Bevel(21, 171, 72, 80, Rgb(29, 27, 21), Rgb(14, 11, 6));
    c.Disc(57, 176, 3, kWax);
    c.TextCentred(57, 198, "New", kBrownInk);
    c.TextCentred(57, 212, "post", kBrownInk);
    for (int32_t i = 0; i < 4; ++i) c.FillRect(30, 228 + 5 * i, 54, 1, Rgb(17, 14, 9));
    return c;
}

// The message view's heading in compose mode (2179), drawn on the scroll.
Canvas ComposeHeading() {
    Canvas c(80, 16);
    c.TextCentred(40, 4, "New message", kBrownInk);
    return c;
}

// The notice's board (7): dark wood around a felt inside that holds the text at 30-270, 30-170.
Canvas Notice() {
    Canvas c = Framed(300, 200, Rgb(6, 5, 4), 18);
    for (int32_t cx : {9, 290})
        for (int32_t cy : {9, 190}) c.Disc(cx, cy, 3, Shade(kGold, -8));
    return c;
}

// The picture menu (2320): the title above the picture row (40, 47)-(257, 91), the scroll
// arrows at (22, 61)-(35, 79) and (261, 61)-(274, 79), the name box under the row at y 103.
Canvas PictureMenu() {
    Canvas c = Framed(296, 130, Rgb(5, 4, 4), 6);
    c.FillRect(38, 45, 222, 49, Shade(kWood, -6));
    c.FillRect(38, 101, 222, 20, Rgb(2, 2, 2));
    for (int32_t i = 0; i <= 6; ++i) {
        c.FillRect(25 + i, 70 - i, 1, 2 * i + 1, kGold);  // the arrows point out
        c.FillRect(271 - i, 70 - i, 1, 2 * i + 1, kGold);
    }
    return c;
}

// The text prompt: its small face (21), a bar that the field at (22, 4) lies on, with the close
// box at (122, 18)-(136, 33); and the large face (8) it is never restored to for the scribe.
Canvas PromptBar() {
    Canvas c = Framed(168, 36, Rgb(2, 2, 2), 3);
    c.FillRect(20, 3, 128, 18, Rgb(3, 3, 4));
    c.FillRect(122, 20, 15, 14, kWax);
    for (int32_t t = 0; t < 2; ++t) {
        c.Line(125 + t, 23, 132 + t, 30, Rgb(31, 28, 20));
        c.Line(132 + t, 23, 125 + t, 30, Rgb(31, 28, 20));
    }
    return c;
}

Canvas PromptPanel() {
    Canvas c = Framed(176, 130, Rgb(5, 4, 4), 6);
    c.FillRect(153, 8, 15, 12, Shade(kWood, -6));
    c.FillRect(153, 108, 15, 16, kWax);
    return c;
}

// Item art: small pictures standing on their tile's bottom. A message is also the board line's
// note.
Canvas BoardItem() {
    Canvas c(44, 62);
    c.FillRect(6, 30, 3, 32, Shade(kWood, -4));
    c.FillRect(35, 30, 3, 32, Shade(kWood, -4));
    Canvas face = Framed(40, 32, kFelt, 3);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 40; ++x) c.Put(2 + x, 4 + y, face.At(x, y));
    c.FillRect(8, 10, 10, 12, Rgb(26, 23, 16));
    c.FillRect(22, 12, 14, 9, Rgb(24, 22, 15));
    c.Put(12, 10, kWax);
    return c;
}

Canvas MessageItem() {
    Canvas c(12, 14, Rgb(26, 23, 16));
    for (int32_t y = 3; y < 12; y += 3) c.FillRect(2, y, 8, 1, kBrownInk);
    return c;
}

Canvas NoticeItem() {
    Canvas c(30, 50);
    c.FillRect(13, 16, 4, 34, Shade(kWood, -4));
    c.FillRect(2, 2, 26, 20, kWood);
    c.Bevel(2, 2, 26, 20, Shade(kWood, 8), Shade(kWood, -8));
    c.FillRect(6, 6, 18, 12, Rgb(26, 23, 16));
    for (int32_t y = 8; y < 17; y += 3) c.FillRect(8, y, 14, 1, kBrownInk);
    return c;
}

Canvas Quill() {
    Canvas c(24, 30);
    for (int32_t i = 0; i < 22; ++i) {
        const int32_t half = i < 4 ? i / 2 : i > 16 ? (22 - i) / 2 : 3;
        c.FillRect(2 + i - half, 27 - i - half, 2 * half + 1, 1, Rgb(28, 28, 26));
    }
    c.Line(1, 29, 8, 22, Rgb(10, 8, 4));
    return c;
}

Canvas Ink() {
    Canvas c(18, 20);
    c.Disc(9, 13, 7, Rgb(3, 4, 12));
    c.FillRect(6, 2, 6, 6, Rgb(5, 6, 16));
    c.FillRect(5, 1, 8, 2, Rgb(12, 8, 4));
    c.Put(6, 11, Rgb(14, 16, 28));
    return c;
}

Canvas ScrollItem() {
    Canvas c(26, 14);
    c.FillRect(3, 2, 20, 10, Rgb(27, 24, 17));
    c.FillRect(0, 1, 4, 12, Rgb(22, 18, 11));
    c.FillRect(22, 1, 4, 12, Rgb(22, 18, 11));
    c.FillRect(11, 2, 3, 10, kWax);
    return c;
}

Canvas Candle() {
    Canvas c(12, 28);
    c.FillRect(3, 10, 6, 16, Rgb(29, 28, 24));
    c.FillRect(1, 25, 10, 3, Rgb(18, 16, 10));
    c.Disc(6, 5, 3, Rgb(31, 24, 6));
    c.FillRect(6, 1, 1, 3, Rgb(31, 30, 20));
    return c;
}

Canvas Seal() {
    Canvas c(22, 12);
    c.FillRect(1, 3, 16, 6, kWax);
    c.Disc(17, 6, 4, Shade(kWax, 3));
    c.FillRect(2, 4, 12, 1, Shade(kWax, 8));
    return c;
}

}  // namespace

void AddLettersGumps(Art& art) {
    art.Add(510, Book());
    art.Add(511, Corner(false));
    art.Add(512, Corner(true));
    art.Add(2170, Board());
    // The board's line: the reply box's size (5401; arts 55 and 56 are drawn in it) and the
    // small note before the text (5411).
    Canvas box(16, 16);
    box.Bevel(0, 0, 16, 16, Shade(kGold, -6), Shade(kGold, -12));
    art.Add(5401, box);
    art.Add(5411, MessageItem());
    art.Add(2179, ComposeHeading());
    art.Add(2180, Tab(60, 20, "Reply"));
    art.Add(2181, Tab(22, 20, "X"));
    art.Add(2182, Tab(60, 20, "Post"));
    art.Add(7, Notice());
    art.Add(2320, PictureMenu());
    art.Add(21, PromptBar());
    art.Add(8, PromptPanel());
}

void AddLettersItems(std::map<uint32_t, PictureEntry>& art) {
    using namespace demoworld;
    AddItem(art, kGraphicBoard, BoardItem());
    AddItem(art, kGraphicMessage, MessageItem());
    AddItem(art, kGraphicNotice, NoticeItem());
    AddItem(art, kGraphicQuill, Quill());
    AddItem(art, kGraphicInk, Ink());
    AddItem(art, kGraphicScroll, ScrollItem());
    AddItem(art, kGraphicCandle, Candle());
    AddItem(art, kGraphicSeal, Seal());
}

}  // namespace mkdata
