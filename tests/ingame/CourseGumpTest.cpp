/*
 * Exercises the map window on which a ship's course is plotted with pins. The pins live in a list
 * on the map item; the window draws and edits that list, and reports its own edits to the server
 * as plot messages. Edits from the server take the other direction, through the message handlers,
 * and must not be echoed. A window takes clicks as edits once the server has switched edit mode
 * on. Window points and wire points differ by (24, 31), so a test must know which kind it holds.
 */
#include "ingame/CCourseGump.h"

#include <string>

#include "ConnectedWindowFixture.h"
#include "fixtures/HuesFile.h"
#include "fixtures/RadarFiles.h"
#include "gump/CButtonGump.h"
#include "ingame/CHues.h"
#include "ingame/CJournal.h"
#include "net/MapHandlers.h"
#include "world/CMapItem.h"
#include "world/CWorld.h"

namespace {

constexpr uint32_t kSerial = 0x40000001;
// Each art gets its own colour, so a single pixel tells which picture was drawn there.
constexpr uint16_t kPinColour = 0x0111, kMapArtColour = 0x0333, kCornerColour = 0x0444;

class CourseGumpTest : public ConnectedWindowFixture {
protected:
    void SetUp() override {
        ConnectedWindowFixture::SetUp();
        std::map<int, FixtureHue> hues;
        // Entry 348, counted from 0, is hue 349. Its colours run from 0x0400 upwards, so a pixel
        // of 0x0400 + i names ramp step i directly.
        for (int i = 0; i < 32; ++i) hues[348].colours[i] = static_cast<uint16_t>(0x0400 + i);
        // Written before g_Hues is constructed, so that the file is there to be read.
        fixtures::WriteFixtureFile(ProgramFolder(), "hues.mul", HuesFile(hues));
        // The two faces of the edit button, 5016 and 5017, differ in width so that its centring
        // can be checked for both.
        Open({{5016, SolidArt(20, 10, 1)},
              {5017, SolidArt(30, 10, 2)},
              {5018, SolidArt(10, 10, 3)},
              {5020, SolidArt(6, 6, kPinColour)},
              {5021, SolidArt(10, 8, kCornerColour)},
              {5030, SolidArt(200, 150, kMapArtColour)}});
        g_Hues.Construct();
        g_World.Construct();
        map = new CMapItem(kSerial, 0x14EB, 0);
    }
    void TearDown() override {
        // The map item leaves while the world still exists; after that, things go in the reverse
        // order of SetUp.
        map->Release();
        g_ObjectLists = ObjectLists{};
        g_World.Destroy();
        g_Hues.Destroy();
        ConnectedWindowFixture::TearDown();
    }

    CCourseGump* Course(int32_t art = 5030, int32_t w = 100, int32_t h = 80) {
        // Placed at (0, 0). The area covers the world from (0, 0) to (5120, 4096), and w and h are
        // the size of its picture in pixels.
        auto* course = new CCourseGump(0, 0, art, map, WorldPictureArea{0, 0, 5120, 4096, w, h});
        course->AddToParent(nullptr);
        return course;
    }
    // A window in edit mode with the given pins. They go straight into the map item, which sends
    // nothing, and the final Sent() empties the buffer so that a test sees just its own messages.
    CCourseGump* Editing(std::initializer_list<std::pair<int, int>> pins) {
        CCourseGump* course = Course();
        for (auto [px, py] : pins)
            map->EditPins(kPinAppend, 0, static_cast<uint16_t>(px), static_cast<uint16_t>(py));
        course->OnServerPlot(7, 1, 0, 0);
        Sent();
        return course;
    }
    std::string Pins() const {
        std::string out;
        // The list's order is the order of the course, so the text shows positions as well as
        // points.
        for (const MapPin* p = map->pins; p; p = p->next)
            out += (out.empty() ? "" : " ") + std::to_string(p->x) + "," + std::to_string(p->y);
        return out;
    }
    // MsgMapPlot as it goes out for gump point (x, y).
    static Bytes Plot(uint8_t command, uint8_t n, int32_t x, int32_t y) {
        // The window's frame is taken off: point (80, 40) goes out as (56, 9). Commands without a
        // point are sent as window point (0, 0), which wraps to FF E8 and FF E1, so tests pass
        // zeros for them.
        const auto wx = static_cast<uint16_t>(x - 24), wy = static_cast<uint16_t>(y - 31);
        return Bytes{0x56,
                     0x40,
                     0x00,
                     0x00,
                     0x01,
                     command,
                     n,
                     static_cast<uint8_t>(wx >> 8),
                     static_cast<uint8_t>(wx),
                     static_cast<uint8_t>(wy >> 8),
                     static_cast<uint8_t>(wy)};
    }
    // The server's MsgMapPlot through its handler; x and y as on the wire.
    static void ServerPlot(uint8_t command, uint8_t n, uint16_t x, uint16_t y,
                           uint32_t serial = kSerial) {
        // Unlike Plot, this applies no offset. The serial can be changed to address a map that
        // does not exist.
        const uint8_t msg[11] = {0x56,
                                 static_cast<uint8_t>(serial >> 24),
                                 static_cast<uint8_t>(serial >> 16),
                                 static_cast<uint8_t>(serial >> 8),
                                 static_cast<uint8_t>(serial),
                                 command,
                                 n,
                                 static_cast<uint8_t>(x >> 8),
                                 static_cast<uint8_t>(x),
                                 static_cast<uint8_t>(y >> 8),
                                 static_cast<uint8_t>(y)};
        MsgReader reader(msg, sizeof msg);
        OnMsgMapPlot(reader);
    }
    // A press held past the double-click time, then moved and let go.
    void DragPin(CCourseGump* course, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
        course->OnLButtonDown(fromX, fromY);
        // Six pixels are enough to start the drag, so the clock need not move. The second move
        // carries the pin to where it is dropped.
        course->OnMouseMove(fromX + 6, fromY);
        course->OnMouseMove(toX, toY);
        course->OnLButtonUp(toX, toY);
    }

    CMapItem* map = nullptr;
};

TEST_F(CourseGumpTest, TheWorldMapIsItsPictureWithAFrameAndOtherArtTakesItsOwnSize) {
    struct Case {
        int32_t art, w, h, width, height;
    };
    // With art 5021 the frame adds 44 and 61 to the picture: 100 + 44 = 144 and 80 + 61 = 141. Art
    // 5030 ignores the requested size and is as large as its own picture, 200 x 150.
    const Case cases[] = {
        {5021, 100, 80, 144, 141},
        {5021, 60000, 60000, 640, 480},  // the server's size is held to the screen
        {5030, 100, 80, 200, 150},
    };
    for (const Case& c : cases) {
        CCourseGump* course = Course(c.art, c.w, c.h);
        EXPECT_EQ(course->width, c.width) << c.art << " " << c.w;
        EXPECT_EQ(course->height, c.height) << c.art << " " << c.w;
        EXPECT_EQ(course->minimisedWidth, 40);
        EXPECT_EQ(static_cast<CGump*>(map->mapGump), course);
        // The buttons are placed from the final size, after it has been held to the screen. At 144
        // x 141 the clear button is at (17, 117) and the edit button at (2, 5).
        EXPECT_EQ(course->clearButton->x, c.width / 2 - 55);
        EXPECT_EQ(course->clearButton->y, c.height - 24);
        EXPECT_EQ(course->clearButton->visible, 0u);
        EXPECT_EQ(course->editButton->x, c.width / 2 - 70);
        EXPECT_EQ(course->editButton->y, 5);
        delete course;
        // Deleting the window must clear the map's reference, since the map item lives on and is
        // used by the next case.
        EXPECT_EQ(map->mapGump.Get(), nullptr);
    }
}

TEST_F(CourseGumpTest, TheWorldPictureShadesLandCountsWithHue349) {
    // 8 x 8 file pixels into 4 x 4 cells: (2, 3) and (3, 3) share cell (1, 1), (6, 3) is alone
    // in cell (3, 1). The fuller cell takes ramp colour 0, the other 31 x 1 / 2 = 15.
    fixtures::WriteFixtureFile(
        ProgramFolder(), "multimap.rle",
        fixtures::MultiMapFile(8, 8, {0x08, 0x08, 0x08, 0x02, 0x82, 0x02, 0x81}));
    // A 4 x 4 picture makes the window 48 x 65, with the picture's first pixel at (24, 31).
    CCourseGump* course = Course(5021, 4, 4);
    const Bitmap16* face = course->frames[0].picture.get();
    EXPECT_EQ(PixelOf(face, 24 + 1, 31 + 1), 0x0400);
    EXPECT_EQ(PixelOf(face, 24 + 3, 31 + 1), 0x0400 + 15);
    // A cell without land takes no ramp colour and stays 0.
    EXPECT_EQ(PixelOf(face, 24 + 0, 31 + 1), 0);
    // The corner art is 10 x 8 and is placed from the right and bottom edges, which puts its
    // top-left pixel at (12, 23).
    EXPECT_EQ(PixelOf(face, 48 - 10 - 26, 65 - 8 - 34), kCornerColour);  // art 5021's corner
}

TEST_F(CourseGumpTest, PinsAreDrawnCentredAndNumberedSixteenPixelsPerDigitToTheLeft) {
    CCourseGump* course = Course();
    // Nine pins in one far spot bring the next one to number 10, the first with two digits,
    // without cluttering the place that is checked.
    for (int i = 0; i < 9; ++i) map->EditPins(kPinAppend, 0, 190, 140);
    map->EditPins(kPinAppend, 0, 100, 100);
    // The pins were put into the map item directly, so the window is told to draw them.
    course->RenderMap();
    const Bitmap16* face = course->frames[0].picture.get();
    // The pin art is 6 x 6 and covers 97..102, so column 96 must still show the map.
    EXPECT_EQ(PixelOf(face, 97, 97), kPinColour);  // art 5020's top-left at (x - 3, y - 3)
    EXPECT_EQ(PixelOf(face, 96, 97), kMapArtColour);
    // "10" at (100 - 32, 95): its blocks from row 95 - 5 (the font's baseline).
    EXPECT_EQ(PixelOf(face, 68, 90), kInk);
    EXPECT_EQ(PixelOf(face, 67, 90), kMapArtColour);
    EXPECT_EQ(PixelOf(face, 75, 95), kInk);
}

TEST_F(CourseGumpTest, AClickNearTheMiddleOfALegInsertsAtItsMidpointElseItAppends) {
    struct Case {
        const char* what;
        int32_t x, y;
        std::string pins;
        Bytes sent;
    };
    // The leg runs from (30, 40) to (130, 40), so its midpoint is (80, 40). A click up to 9 pixels
    // from the leg inserts there, even at x 60, and not where the pointer was; at 10 the pin is
    // appended at the click. Insertion is command 2 with the new pin's index, appending command 1.
    const Case cases[] = {
        {"5 from the leg", 80, 45, "30,40 80,40 130,40", Plot(2, 1, 80, 40)},
        {"9 below", 60, 49, "30,40 80,40 130,40", Plot(2, 1, 80, 40)},
        {"10 below", 80, 50, "30,40 130,40 80,50", Plot(1, 0, 80, 50)},
        {"beyond the end", 20, 40, "30,40 130,40 20,40", Plot(1, 0, 20, 40)},
        {"far off", 80, 100, "30,40 130,40 80,100", Plot(1, 0, 80, 100)},
    };
    for (const Case& c : cases) {
        CCourseGump* course = Editing({{30, 40}, {130, 40}});
        course->AddPin(c.x, c.y);
        EXPECT_EQ(Pins(), c.pins) << c.what;
        EXPECT_EQ(Sent(), c.sent) << c.what;
        // The map item outlives the window, so its pins are cleared for the next case.
        map->EditPins(kPinClear, 0, 0, 0);
        delete course;
        Sent();  // leaving edit mode
    }
}

TEST_F(CourseGumpTest, ClicksAddNothingOutsideEditModeOrWithFiftyPins) {
    CCourseGump* course = Course();
    // Edit mode is still off, so the click is ignored.
    course->AddPin(50, 50);
    EXPECT_EQ(map->pinCount, 0);
    course->OnServerPlot(7, 1, 0, 0);
    // The map item is filled to the limit directly; the click after it must change nothing and
    // send nothing.
    for (int i = 0; i < 50; ++i) map->EditPins(kPinAppend, 0, 10, static_cast<uint16_t>(i));
    course->AddPin(150, 100);
    EXPECT_EQ(map->pinCount, 50);
    EXPECT_TRUE(Sent().empty());
    ServerPlot(1, 0, 5, 5);  // the server cannot pass the limit either
    EXPECT_EQ(map->pinCount, 50);
}

TEST_F(CourseGumpTest, ASingleClickInEditModeAddsAPinOnceTheDoubleClickTimeIsOver) {
    CCourseGump* course = Editing({});
    course->OnLButtonDown(50, 60);
    course->OnLButtonUp(50, 60);
    // An idle call right after the release adds nothing, because the click could still become a
    // double click. After 501 ms it is settled, and the pin is added and sent together.
    course->OnIdle();
    EXPECT_EQ(map->pinCount, 0);
    headless::AdvanceClock(501);
    course->OnIdle();
    EXPECT_EQ(Pins(), "50,60");
    EXPECT_EQ(Sent(), Plot(1, 0, 50, 60));
}

TEST_F(CourseGumpTest, ADraggedPinDroppedInsideMovesInItsPlaceAndOutsideIsRemoved) {
    struct Case {
        const char* what;
        int32_t fromX, toX, toY;
        std::string pins;
        Bytes sent;
    };
    // A drop inside the 200 x 150 window is sent as command 3 with the pin's old index, and the
    // pin keeps its place in the order. Outside, it is command 4 without a point. The cases leave
    // past the left edge, x -5, and past the bottom, y 200.
    const Case cases[] = {
        {"middle inside", 60, 70, 80, "30,40 70,80 90,40", Plot(3, 1, 70, 80)},
        {"middle outside", 60, -5, 80, "30,40 90,40", Plot(4, 1, 0, 0)},
        {"last inside", 90, 150, 120, "30,40 60,40 150,120", Plot(3, 2, 150, 120)},
        {"first outside", 30, 10, 200, "60,40 90,40", Plot(4, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        CCourseGump* course = Editing({{30, 40}, {60, 40}, {90, 40}});
        DragPin(course, c.fromX, 40, c.toX, c.toY);
        EXPECT_EQ(Pins(), c.pins) << c.what;
        EXPECT_EQ(Sent(), c.sent) << c.what;
        // Drag and selection must both be over after the drop, or the next press would start from
        // a stale index.
        EXPECT_EQ(course->dragIndex, -1) << c.what;
        EXPECT_EQ(course->selectedPin, -1) << c.what;
        map->EditPins(kPinClear, 0, 0, 0);
        delete course;
        Sent();
    }
}

TEST_F(CourseGumpTest, ADragTakesThePinOutAndBandsItsNeighboursNumberedWithoutIt) {
    CCourseGump* course = Editing({{30, 40}, {60, 40}, {90, 40}});
    // The pin at (60, 40) covers 57..62 by 37..42, so a press slightly off its centre still
    // selects it.
    course->OnLButtonDown(61, 41);
    EXPECT_EQ(course->selectedPin, 1);
    course->OnMouseMove(67, 41);
    EXPECT_EQ(course->dragIndex, 1);
    // Once the drag starts, the pin is out of the list, so the selection is dropped and dragIndex
    // remembers where it came from.
    EXPECT_EQ(course->selectedPin, -1);
    EXPECT_EQ(Pins(), "30,40 90,40");
    ASSERT_EQ(course->neighbourCount, 2);
    // The pins left over are numbered as if the dragged one did not exist, so the old third pin is
    // now 2.
    EXPECT_EQ(course->neighbourLabels[0], 1u);
    EXPECT_EQ(course->neighbourLabels[1], 2u);
    EXPECT_EQ(course->skipSegment, 1u);  // no leg from 30 to 90 while the pin hangs
    EXPECT_EQ(course->skipFrom, 0);
    EXPECT_EQ(course->bandDrawn, 1u);
    EXPECT_TRUE(Sent().empty());  // the server hears of it at the drop
}

TEST_F(CourseGumpTest, AServerEditDuringADragPutsThePinBackAndEndsTheDrag) {
    CCourseGump* course = Editing({{30, 40}, {60, 40}, {90, 40}});
    course->OnLButtonDown(60, 40);
    course->OnMouseMove(66, 40);
    // The server's index counts the pin that hangs on the pointer. Were it not put back first,
    // index 2 would point past the two pins left in the list and the wrong course would remain.
    ServerPlot(4, 2, 0, 0);  // the server removes the last pin
    EXPECT_EQ(Pins(), "30,40 60,40");
    EXPECT_EQ(course->dragIndex, -1);
    // The rest of the mouse gesture must do nothing, because the drag it belonged to has ended.
    course->OnMouseMove(100, 100);
    course->OnLButtonUp(100, 100);
    EXPECT_EQ(Pins(), "30,40 60,40");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CourseGumpTest, TheServersPlotCommands) {
    struct Case {
        uint8_t command, n;
        uint16_t x, y;
        std::string pins;
        uint32_t editMode;
    };
    // Incoming points gain (24, 31), so wire (6, 9) becomes (30, 40). An insert at index 2 of two
    // pins lands at the end, while a move of a missing pin changes nothing. Commands 6 and 9 leave
    // pins and mode alone.
    const Case cases[] = {
        {1, 0, 0, 0, "10,10 20,20 24,31", 0},  // wire (0, 0) is gump (24, 31)
        {2, 0, 6, 9, "30,40 10,10 20,20", 0},
        {2, 2, 6, 9, "10,10 20,20 30,40", 0},  // before pin 2: the end
        {3, 1, 6, 9, "10,10 30,40", 0},
        {3, 5, 6, 9, "10,10 20,20", 0},  // no pin 5
        {4, 0, 0, 0, "20,20", 0},
        {5, 0, 0, 0, "", 0},
        {6, 1, 0, 0, "10,10 20,20", 0},
        {7, 1, 0, 0, "10,10 20,20", 1},
        {7, 2, 0, 0, "10,10 20,20", 0},  // anything but 1 turns it off
        {9, 0, 0, 0, "10,10 20,20", 0},
    };
    CCourseGump* course = Course();
    for (const Case& c : cases) {
        map->EditPins(kPinClear, 0, 0, 0);
        map->EditPins(kPinAppend, 0, 10, 10);
        map->EditPins(kPinAppend, 0, 20, 20);
        // Turns edit mode off, so that the case which switches it on does not carry over into the
        // next.
        course->OnServerPlot(7, 0, 0, 0);
        ServerPlot(c.command, c.n, c.x, c.y);
        EXPECT_EQ(Pins(), c.pins) << int(c.command) << " " << int(c.n);
        EXPECT_EQ(course->editMode, c.editMode) << int(c.command) << " " << int(c.n);
        EXPECT_EQ(course->clearButton->visible, c.editMode) << int(c.command);
        EXPECT_EQ(course->editButton->currentFrame, static_cast<int32_t>(c.editMode));
        // Centred by its art: 5017 is 30 wide, 5016 20.
        EXPECT_EQ(course->editButton->x, c.editMode ? 100 - 15 : 100 - 10);
    }
    // None of these commands is answered; sending them back would repeat the server's own edits to
    // it.
    EXPECT_TRUE(Sent().empty());
    // A refusal shows as a line in the journal and leaves edit mode off.
    ServerPlot(8, 0, 0, 0);
    ASSERT_NE(g_Journal.tail, nullptr);
    EXPECT_STREQ(g_Journal.tail->text, "Request to edit denied.");
    EXPECT_EQ(course->editMode, 0u);
    ServerPlot(1, 0, 0, 0, kSerial + 1);  // another serial: nothing
    EXPECT_EQ(Pins(), "10,10 20,20");
}

TEST_F(CourseGumpTest, OpeningAskedByTheServerNeedsAMapItemAndArtAbove5020) {
    // The open message is 19 bytes: 0x90, serial, art, the two corners of the world area, and the
    // picture's width and height. The far corner is (0x1400, 0x1000), that is (5120, 4096).
    auto open = [](uint32_t serial, uint16_t art) {
        const uint8_t msg[19] = {0x90,
                                 uint8_t(serial >> 24),
                                 uint8_t(serial >> 16),
                                 uint8_t(serial >> 8),
                                 uint8_t(serial),
                                 uint8_t(art >> 8),
                                 uint8_t(art),
                                 0,
                                 0,
                                 0,
                                 0,
                                 0x14,
                                 0,
                                 0x10,
                                 0,
                                 0,
                                 100,
                                 0,
                                 80};
        MsgReader reader(msg, sizeof msg);
        OnMsgOpenCourseMap(reader);
    };
    // Two requests that must fail: the first has a real map but art 5020, just below the range,
    // and the second has good art but a serial without an item.
    open(kSerial, 5020);
    open(kSerial + 1, 5021);
    EXPECT_EQ(Manager().head, nullptr);
    open(kSerial, 5021);
    ASSERT_NE(Manager().head, nullptr);
    EXPECT_TRUE(Manager().head->IsCourseGump());
    // The window is registered with the map item as well, which is how later plot messages find
    // it.
    EXPECT_EQ(Manager().head, map->mapGump.Get());
    EXPECT_EQ(Manager().head->width, 144);
    auto* course = static_cast<CCourseGump*>(Manager().head);
    EXPECT_EQ(course->area.mapX2, 0x1400u);
    EXPECT_EQ(course->area.mapY2, 0x1000u);
}

TEST_F(CourseGumpTest, TheEditButtonAsksAndClosingInEditModeAsksToLeave) {
    CCourseGump* course = Course();
    course->editButton->OnLButtonDown(1, 1);
    course->editButton->OnLButtonUp(1, 1);
    EXPECT_EQ(course->editButton->currentFrame, 0);  // until the server answers
    // The click just asks, with command 6. The button changes its face when the server's command 7
    // arrives.
    EXPECT_EQ(Sent(), Plot(6, 0, 0, 0));
    course->OnServerPlot(7, 1, 0, 0);
    map->EditPins(kPinAppend, 0, 5, 5);
    // Clearing empties the list at once and reports it with command 5; it does not wait for an
    // answer.
    CourseClearPins(course);
    EXPECT_EQ(map->pinCount, 0);
    EXPECT_EQ(Sent(), Plot(5, 0, 0, 0));
    // Closing deletes the window, so course is not used after this. In edit mode it sends command
    // 6 once more on the way out.
    course->OnRButtonUp(0, 0);
    EXPECT_EQ(Sent(), Plot(6, 0, 0, 0));
    EXPECT_EQ(map->mapGump.Get(), nullptr);
}

// The faint pin previews where a click would insert. (70, 46) is 6 from the leg, so it appears at
// the midpoint (80, 40), not at the pointer.
TEST_F(CourseGumpTest, TheFaintPinShowsAtTheMidpointOfTheLegUnderThePointer) {
    CCourseGump* course = Editing({{30, 40}, {130, 40}});
    course->OnMouseOver(70, 46);
    EXPECT_EQ(course->ghostShown, 1u);
    EXPECT_EQ(course->ghostX, 80);
    EXPECT_EQ(course->ghostY, 40);
    course->OnMouseOver(31, 41);  // on a pin
    EXPECT_EQ(course->ghostShown, 0u);
    course->OnMouseOver(80, 52);  // 12 from the leg
    EXPECT_EQ(course->ghostShown, 0u);
    // Shows the faint pin again, so that the check after filling the map sees it disappear.
    course->OnMouseOver(70, 46);
    // Brings the total from 2 to 50. With no room for another pin, the same pointer position must
    // offer none.
    for (int i = 2; i < 50; ++i) map->EditPins(kPinAppend, 0, 300, 300);
    course->OnMouseOver(70, 46);
    EXPECT_EQ(course->ghostShown, 0u);
}

}  // namespace
