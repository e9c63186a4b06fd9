/*
 * Tests the mouse cursor from the choice of its picture to the pixels in the frame. PrepareCursors
 * turns art into records of hot spot and size; the pointer's direction and distance from the
 * centre, together with war mode, then select a record. Button events go to gumps through a
 * capture, and DrawIntoFrame and EraseFromFrame work on a ring-shaped back buffer. The tests share
 * global objects, so the fixture builds them anew for each test and clears them afterwards.
 */
#include "shell/CMouse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/PictureEntries.h"
#include "gump/CGumpManager.h"
#include "net/TargetResponse.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/Config.h"
#include "support/SolidGump.h"
#include "world/BackBufferRing.h"
#include "world/CPlayer.h"
#include "world/TargetCursor.h"

namespace {

TEST(PointerDirection, EightSectorsAndTheirBoundaryLines) {
    struct Case {
        int32_t dx, dy, direction;
    };
    // Directions run clockwise from 0, up, with dy growing downwards. The sectors meet on lines
    // where one distance is twice the other, and a point on such a line belongs to the next sector
    // clockwise: (20, 9) is 2 and (20, 10) is 3. The centre itself gives 0.
    const Case cases[] = {
        {0, -100, 0},   {0, 100, 4},   {100, 0, 2},    {-100, 0, 6},     // the axes
        {100, -100, 1}, {100, 100, 3}, {-100, 100, 5}, {-100, -100, 7},  // the diagonals
        {10, -21, 0},   {10, -20, 1},  // dy < -2 dx: 0; on the line: 1
        {20, -11, 1},   {20, -10, 2},  {20, 9, 2},     {20, 10, 3},     {10, 19, 3},  {10, 20, 4},
        {0, 0, 0},      {0, 1, 4},     {-10, 21, 4},   {-10, 20, 5},    {-20, 11, 5}, {-20, 10, 6},
        {-20, -9, 6},   {-20, -10, 7}, {-10, -19, 7},  {-10, -20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointerDirectionOf(c.dx, c.dy), c.direction) << c.dx << "," << c.dy;
}

// Holds the data files, the gump manager, the mouse and a frame buffer that the global back buffer
// pointer refers to during a test.
struct MouseTest : ::testing::Test {
    std::optional<fixtures::DataFilesEnvironment> files;
    std::vector<uint16_t> frame = std::vector<uint16_t>(kRingSize);
    alignas(8) unsigned char playerStandIn[8] = {};

    void SetUp() override {
        headless::Reset();
        g_Config = ConfigSettings{};
        files.emplace(true);
        g_GumpManager.Construct();
        g_Mouse.Construct();
        // Neighbouring pixels get different values, so a pixel saved from or restored to the wrong
        // place shows up in a comparison.
        for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 7);
        g_BackBufferPixels = frame.data();
    }
    void TearDown() override {
        // The buffer belongs to this fixture, so the global pointer must not outlive it.
        g_BackBufferPixels = nullptr;
        // The drawing test leaves a random offset here, which would shift the pixels of a later
        // test.
        g_RingOffset = 0;
        g_Player = nullptr;
        g_TargetCursor = {};
        g_Mouse.Destroy();
        g_GumpManager.Destroy();
        files.reset();
        g_Config = ConfigSettings{};
    }
    // The cursor art: every picture of the 39 ids as given, the others 2 x 2 plain.
    void OpenArt(const std::map<uint32_t, Bytes>& art) {
        fixtures::WriteMinimalDataFiles(files->ProgramFolder());
        std::map<uint32_t, PictureEntry> entries;
        for (uint32_t id = kFirstCursorArt; id <= kLastCursorArt; ++id)
            entries[id] = {StaticArtFromPixels(2, 2, {0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF})};
        // Pictures handed in replace the plain ones of the same id.
        for (const auto& [id, bytes] : art) entries[id] = {bytes};
        WriteArtFiles(files->ProgramFolder(), entries);
        files->Open();
        // Has to come after Open, as the records are made from the art just written.
        g_Mouse->PrepareCursors();
    }
};

TEST_F(MouseTest, TheHotSpotIsTheMarkerInTheTopRowAndTheFirstColumn) {
    constexpr uint16_t M = kHotSpotMarker, W = 0x7FFF;
    // Plain pointer (kind 17, peace: art 24691): marker at column 2 of the top row and at the
    // start of row 1; its second frame (24692) is larger, which only counts in the size.
    OpenArt({{24691, StaticArtFromPixels(4, 3, {W, W, M, W, M, W, W, W, W, W, W, W})},
             {24692, StaticArtFromPixels(6, 5, std::vector<uint16_t>(30, W))},
             {24693, StaticArtFromPixels(3, 2, std::vector<uint16_t>(6, W))}});
    // Each kind has two records, war mode first and peace kCursorKinds further on. That constant
    // is 23, so kind 17 in peace is record 40.
    const CursorRecord& plain = g_Mouse->records[kPlainCursorKind + kCursorKinds];
    EXPECT_EQ(plain.firstArt, 24691);
    EXPECT_EQ(plain.lastArt, 24692);
    // The marker's column in the top row gives hotX and its row in the first column gives hotY.
    EXPECT_EQ(plain.hotX, 2);
    EXPECT_EQ(plain.hotY, 1);
    // The size covers both frames: the larger of 4 and 6 wide, and of 3 and 5 high.
    EXPECT_EQ(plain.width, 6u);
    EXPECT_EQ(plain.height, 5u);
    const CursorRecord& noMarker = g_Mouse->records[18 + kCursorKinds];
    EXPECT_EQ(noMarker.firstArt, 24693);
    EXPECT_EQ(noMarker.hotX, 0);
    EXPECT_EQ(noMarker.hotY, 0);
    // War-mode arrows: kinds 0 to 7 and 8 to 15 share the arts 24659 to 24666.
    EXPECT_EQ(g_Mouse->records[3].firstArt, 24662);
    EXPECT_EQ(g_Mouse->records[11].firstArt, 24662);
    // Kind 22, the last, has art 24674 in war mode and, 23 records and 23 arts later, 24697 in
    // peace.
    EXPECT_EQ(g_Mouse->records[22].firstArt, 24674);
    EXPECT_EQ(g_Mouse->records[45].firstArt, 24697);
    // The 3-pixel-wide picture is kept 2 pixels wide.
    EXPECT_EQ(g_Mouse->pictures[24693 - kFirstCursorArt].width, 2);
}

TEST_F(MouseTest, TheKindChoosesTheTypeByDirectionNearnessAndWarMode) {
    OpenArt({});
    CPlayer player(1, 400, 0);
    g_Player = &player;
    struct Case {
        int32_t x, y;
        bool war;
        int32_t type;
    };
    // Far arrows are kinds 0 to 7 and near ones 8 to 15. With the centre at (320, 240), x = 420 is
    // 100 to the right and near: direction 2 plus 8 gives kind 10, and peace adds 23 for type 33.
    // At x = 600 it is far, so 2 + 23 = 25.
    const Case cases[] = {
        {420, 240, false, 33},                      // direction 2, near the centre: kind 10, peace
        {600, 240, false, 25},                      // direction 2, far: kind 2
        {600, 240, true, 2},   {320, 50, true, 0},  // up and far
        {320, 100, true, 8},                        // up, near (16 x 140² = 313,600)
    };
    for (const Case& c : cases) {
        player.warMode = c.war ? 1 : 0;
        g_Mouse->Update();  // the frame notes the player's war mode for the cursor
        // Kind 0 leaves the arrow to the pointer's place, so SetPointerPos can work out the type
        // from the position and the war mode noted above.
        g_Mouse->requestedKind = 0;
        g_Mouse->SetPointerPos(c.x, c.y);
        EXPECT_EQ(g_Mouse->currentType, c.type) << c.x << "," << c.y << " war " << c.war;
    }
    g_Player = nullptr;
    // Before the login completes every request shows the plain pointer.
    g_Mouse->SetCursor(19);
    EXPECT_EQ(g_Mouse->requestedKind.load(), uint32_t(kPlainCursorKind));
}

TEST_F(MouseTest, NearTheCentreIsAnEllipse) {
    struct Case {
        int32_t x, y;
        bool near;
    };
    // The limits fit 9 dx² + 16 dy² of at most 409,600. Straight down, 160 gives exactly that and
    // is still near, while 161 gives 414,736. At dx = 150, a dy of 113 gives 406,804 and 114 gives
    // 410,436.
    const Case cases[] = {{320 + 213, 240, true},       {320 + 214, 240, false},
                          {320, 240 + 160, true},       {320, 240 - 161, false},
                          {320 - 150, 240 + 113, true}, {320 - 150, 240 + 114, false}};
    for (const Case& c : cases) {
        g_Mouse->cursorX = c.x;
        g_Mouse->cursorY = c.y;
        EXPECT_EQ(g_Mouse->IsPointerNearCentre(), c.near) << c.x << "," << c.y;
    }
}

TEST_F(MouseTest, TheCaptureGumpGetsTheReleaseEvenOutsideItself) {
    // Notes the mouse calls it gets, with coordinates relative to its own corner at (100, 100), so
    // a press at (110, 120) is noted as 10,20.
    struct Recorder : CGump {
        Recorder() : CGump(100, 100, nullptr, nullptr, 1, 50, 50) {}
        std::vector<std::string> calls;
        bool HitTest(int32_t, int32_t) override { return true; }
        void OnLButtonDown(int32_t x, int32_t y) override { Note("down", x, y); }
        void OnLButtonUp(int32_t x, int32_t y) override { Note("up", x, y); }
        void OnRButtonDown(int32_t x, int32_t y) override { Note("rdown", x, y); }
        void OnMouseMove(int32_t x, int32_t y) override { Note("move", x, y); }
        void Note(const char* what, int32_t x, int32_t y) {
            calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
        }
    };
    auto* gump = new Recorder;
    gump->AddToParent(nullptr);
    g_Mouse->OnLButtonDown(110, 120);
    // The position is set directly and Update passes it on as a move. At 300,200 in the gump's own
    // coordinates the pointer is far outside, so only the capture can bring the calls here.
    g_Mouse->cursorX = 400;
    g_Mouse->cursorY = 300;
    g_Mouse->Update();
    g_Mouse->OnLButtonUp(400, 300);
    EXPECT_EQ(gump->calls, (std::vector<std::string>{"down 10,20", "move 300,200", "up 300,200"}));
    EXPECT_EQ(g_Mouse->ReleaseCapture(gump), gump);
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);

    // With a target armed a right press reaches no gump.
    gump->calls.clear();
    // The right press cancels the target instead, although it falls where the gump took the left
    // press before.
    ArmTarget(0, SendTargetResponse);
    g_Mouse->OnRButtonDown(110, 120);
    EXPECT_TRUE(gump->calls.empty());
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
    EXPECT_FALSE(IsTargetArmed()) << "the cancel disarms the cursor";
}

TEST_F(MouseTest, DrawingIntoTheFrameAndErasingLeavesTheFrameAsItWas) {
    constexpr uint16_t W = 0x7FFF;
    // An odd width, to show that the last column is not drawn. With no marker in the art the hot
    // spot is the top left corner.
    std::vector<uint16_t> cursor(9 * 7, W);
    cursor[0] = 0;  // transparent corner
    OpenArt({{24691, StaticArtFromPixels(9, 7, cursor)}});
    g_Player = reinterpret_cast<CPlayer*>(playerStandIn);
    g_Mouse->requestedKind = kPlainCursorKind;
    g_Mouse->EnableDrawing(true);
    const std::vector<uint16_t> before = frame;
    // A fixed seed, so a failure comes back with the same places and offsets.
    std::mt19937 random(3);
    struct Place {
        int32_t x, y;
    };
    // These hang over the right, bottom and top left edges, leave one visible pixel in the last
    // corner, or lie wholly outside the 640 x 480 frame.
    std::vector<Place> places = {{636, 100}, {0, 476}, {-4, -3}, {639, 479}, {700, 100}};
    for (int i = 0; i < 20; ++i)
        places.push_back({int32_t(random() % 640), int32_t(random() % 480)});
    for (const Place& p : places) {
        // A random start of the ring makes the cursor's rows cross the buffer's end in some
        // rounds. It changes only between an erase and the next draw, since both must find the
        // same pixels.
        g_RingOffset = int32_t(random() % kRingSize);
        headless::SetPointerPosition(p.x, p.y);
        g_Mouse->DrawIntoFrame();
        const int32_t left = g_Mouse->drawRect.left, top = g_Mouse->drawRect.top;
        for (int32_t y = top; y < top + 7; ++y)
            for (int32_t x = left; x < left + 9; ++x) {  // the odd ninth column is left out
                if (x < 0 || y < 0 || x >= 640 || y >= 480) continue;
                const bool drawn = !(x == left && y == top) && x < left + 8;
                // The transparent corner and the ninth column must still show the frame's own
                // pixel.
                const uint16_t want = drawn ? W : before[RingIndex(x, y)];
                ASSERT_EQ(frame[RingIndex(x, y)], want)
                    << p.x << "," << p.y << " at " << x << "," << y;
            }
        g_Mouse->EraseFromFrame();
        // Compares the whole buffer, so a stray write anywhere in the ring is found, not just one
        // under the cursor.
        ASSERT_EQ(frame, before) << p.x << "," << p.y;
    }
}

}  // namespace

namespace {

TEST_F(MouseTest, BetweenFramesTheCursorAsksForTheFrameToBeShownAgain) {
    OpenArt({});
    g_Mouse->Redraw();  // no cursor chosen yet
    EXPECT_FALSE(g_Mouse->TakePresentRequest());
    g_Mouse->currentType = kPlainCursorKind;
    g_Mouse->Redraw();  // drawing not enabled
    EXPECT_FALSE(g_Mouse->TakePresentRequest());
    g_Mouse->EnableDrawing(true);
    // Marks the cursor as changed; with a type chosen and drawing enabled, Redraw now raises the
    // request and clears the mark.
    g_Mouse->changed = 1;
    g_Mouse->Redraw();
    EXPECT_TRUE(g_Mouse->TakePresentRequest());
    // Taking the request also clears it, so one change asks for one showing.
    EXPECT_FALSE(g_Mouse->TakePresentRequest());
    EXPECT_EQ(g_Mouse->changed.load(), 0u);
}

}  // namespace
