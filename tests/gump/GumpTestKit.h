#pragma once
// A gump class whose type answers and handlers a test chooses, world objects to own gumps,
// hooks that record what the framework asks of the parts not built yet, and a fixture with a
// live gump manager.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gump/CBarkGump.h"
#include "gump/CGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputGump.h"
#include "ingame/CTextInput.h"
#include "net/LoginFlow.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/CMouse.h"
#include "shell/Config.h"
#include "shell/MainWndProc.h"
#include "support/TempFolder.h"
#include "world/AnimationList.h"
#include "world/BackBufferRing.h"
#include "world/CContainer.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/ObjectLists.h"

// Type answers of a TestGump (a bark is always a real CBarkGump).
constexpr uint32_t kButton = 1u << 1;
constexpr uint32_t kStatus = 1u << 3;
constexpr uint32_t kMissile = 1u << 4;
constexpr uint32_t kCharCreation = 1u << 5;
constexpr uint32_t kCityChoice = 1u << 6;
constexpr uint32_t kContainer = 1u << 7;
constexpr uint32_t kPaperdoll = 1u << 8;
constexpr uint32_t kCourse = 1u << 9;
constexpr uint32_t kStack = 1u << 10;
constexpr uint32_t kInputControl = 1u << 11;
constexpr uint32_t kEditList = 1u << 16;
constexpr uint32_t kStaysOnEscape = 1u << 17;
constexpr uint32_t kOpaque = 1u << 18;

// Everything the test hooks were asked, in order ("finish stack A", "shift m -3,4", ...).
inline std::vector<std::string> g_Calls;

class TestGump : public CGump {
public:
    // One frame of width x height filled with colour (0: a frame without picture).
    TestGump(int32_t left, int32_t top, int32_t w, int32_t h, uint32_t kinds = 0,
             uint16_t colour = 1, std::string label = "")
        : label(std::move(label)), kinds(kinds) {
        name = kName;
        x = left;
        y = top;
        width = w;
        height = h;
        stride = w;
        AllocateFrames(1);
        if (colour) Fill(colour);
    }
    ~TestGump() override {
        if (onDestroy) onDestroy(*this);
    }

    void Fill(uint16_t colour) {
        frames[0].picture = std::make_unique<Bitmap16>(width, height);
        for (int32_t i = 0; i < frames[0].picture->PixelCount(); ++i)
            frames[0].picture->Pixels()[i] = colour;
    }

    void Tick() override {
        if (onTick) onTick(*this);
    }
    void Draw(const Rect& clip) override {
        ++draws;
        CGump::Draw(clip);
    }

    bool IsButtonGump() override { return kinds & kButton; }
    bool IsStatusGump() override { return kinds & kStatus; }
    bool IsMissileGump() override { return kinds & kMissile; }
    bool IsCharCreationGump() override { return kinds & kCharCreation; }
    bool IsCityChoiceGump() override { return kinds & kCityChoice; }
    bool IsContainerGump() override { return kinds & kContainer; }
    bool IsPaperdollGump() override { return kinds & kPaperdoll; }
    bool IsCourseGump() override { return kinds & kCourse; }
    bool IsStackGump() override { return kinds & kStack; }
    bool IsInputControlGump() override { return kinds & kInputControl; }
    bool IsEditListGump() override { return kinds & kEditList; }
    bool ClosesOnEscape() override { return !(kinds & kStaysOnEscape); }
    bool IsTransparent() override { return !(kinds & kOpaque); }

    static constexpr const char* kName = "test gump";
    std::string label;
    uint32_t kinds;
    std::function<void(TestGump&)> onTick;
    std::function<void(TestGump&)> onDestroy;
    int32_t draws = 0;

    // What the hooks answer for this gump.
};

inline TestGump* AsTest(const CGump* gump) {
    return static_cast<TestGump*>(const_cast<CGump*>(gump));
}
// A test gump's label, "bark " and a bark's text, or the class name of any other gump.
inline std::string Label(const CGump* gump) {
    if (!gump) return "null";
    if (std::strcmp(gump->name, TestGump::kName) == 0) return AsTest(gump)->label;
    CGump* any = const_cast<CGump*>(gump);
    if (any->IsBarkGump()) return std::string("bark ") + static_cast<CBarkGump*>(any)->text;
    return gump->name;
}

// The program's typed-text line, real, shown in font 3: a font whose letters are 4 wide and
// whose caret '_' is 2 wide. A test types a text into it unseen before a step; the width of the
// line's gump afterwards tells whether the step refreshed the line, and whether it showed the
// caret (only while no gump holds the focus): "AB" is 8 wide, 10 with the caret; "A" 4, or 6.
class TypedLine {
public:
    TypedLine() { g_App->textInput = &input_; }
    ~TypedLine() { g_App->textInput = nullptr; }
    TypedLine(const TypedLine&) = delete;
    TypedLine& operator=(const TypedLine&) = delete;

    void Type(const char* text) {
        std::strcpy(input_.line, text);
        input_.length = static_cast<int32_t>(std::strlen(text));
    }
    // The width the line was last shown with; 0 before it was ever shown.
    int32_t Shown() const { return input_.inputGump ? input_.inputGump->width : 0; }

private:
    CTextInput input_;
};

// World objects for gumps to show, made unplaced; GumpFixture releases what is left of them.
constexpr uint32_t kItemSerial = 0x40000000;
inline CMobile* NewMobile(uint32_t serial) {
    return new CMobile(serial, 400, 0);
}
inline CPlayer* NewPlayer(uint32_t serial) {
    return new CPlayer(serial, 400, 0);
}
inline CContainer* NewChest(uint32_t serial) {
    return new CContainer(kItemSerial | serial, 0x0E75, 0);
}
inline CItem* NewItem(uint32_t serial) {
    return CItem::Create(kItemSerial | serial, 0x0EED, 0);
}

class GumpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        g_Calls.clear();
        g_ObjectLists = ObjectLists{};
        g_App.Construct();
        g_GumpManager.Construct();
        g_Mouse.Construct();
    }
    void TearDown() override {
        g_Mouse.Destroy();
        g_GumpManager.Destroy();
        g_Display.Destroy();  // the draw tests' display
        g_App.Destroy();
        g_WorldEnteredFlag = 0;
        for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 1000; ++guard)
            g_ObjectLists.newestObject->Release();
        g_ObjectLists = ObjectLists{};
        g_ClosingFlag = 0;
        g_RingOffset = 0;
        g_Config.use565 = false;
    }

    CGumpManager& Manager() { return *g_GumpManager; }

    // A gump linked at the front of the top-level list, or of parent's children.
    TestGump* Add(CGump* parent, const std::string& label, int32_t left, int32_t top, int32_t w,
                  int32_t h, uint32_t kinds = 0, uint16_t colour = 1) {
        auto* gump = new TestGump(left, top, w, h, kinds, colour, label);
        gump->AddToParent(parent);
        return gump;
    }
    TestGump* Top(const std::string& label, uint32_t kinds = 0) {
        return Add(nullptr, label, 0, 0, 10, 10, kinds);
    }

    // Labels from the front of a list to its back.
    static std::string Order(const CGump* first) {
        std::string out;
        for (const CGump* g = first; g; g = g->next) out += (out.empty() ? "" : " ") + Label(g);
        return out;
    }
    std::string TopOrder() { return Order(Manager().head); }

    // head/tail, firstChild/lastChild and every prev/next agree, all the way down.
    static void ExpectListSound(const CGump* first, const CGump* last, const CGump* parent) {
        const CGump* before = nullptr;
        for (const CGump* g = first; g; g = g->next) {
            EXPECT_EQ(g->prev, before) << Label(g);
            EXPECT_EQ(g->parent, parent) << Label(g);
            ExpectListSound(g->firstChild, g->lastChild, g);
            before = g;
        }
        EXPECT_EQ(last, before);
    }
    void ExpectTreeSound() { ExpectListSound(Manager().head, Manager().tail, nullptr); }
};

// A colour of 5-bit components in the back buffer's layout.
inline uint16_t Colour(int r, int g, int b) {
    return g_Config.use565 ? static_cast<uint16_t>(r << 11 | g << 6 | b)
                           : static_cast<uint16_t>(r << 10 | g << 5 | b);
}

// A display whose back buffer holds a world picture, and a gump manager drawing into it. A
// mobile plays a long action, so that each present says how often the animations were advanced
// before it.
class DrawFixture : public GumpFixture {
protected:
    void SetUp() override {
        GumpFixture::SetUp();
        ClearAnimations();
        s_Actor = NewMobile(7);
        PlayAnimation(*s_Actor, 1, 4, 1000, 1, false, false);
        headless::SetPresentListener([] {
            g_Calls.push_back("present, animations advanced " +
                              std::to_string(s_Actor->animation.delayCounter));
        });
        std::strcpy(g_App->installFolder, folder_.Path().c_str());
        g_Display.Construct();
        Manager().RecreateMemoryDC();
        PaintWorld();
    }
    void TearDown() override {
        headless::SetPresentListener(nullptr);
        ClearAnimations();
        GumpFixture::TearDown();
    }
    static inline CMobile* s_Actor = nullptr;

    static uint16_t* Buffer() { return g_Display->backBuffer; }
    static void PaintWorld() {
        for (int32_t i = 0; i < kRingSize; ++i) Buffer()[i] = World(i);
    }
    // The world's pixel at a back-buffer index: never 0, different on every row and column.
    static uint16_t World(int32_t index) {
        return Colour(1 + index % 29, (index / kViewWidth) % 31, 3 + index % 23);
    }
    // The pixel the back buffer shows at screen (x, y).
    static uint16_t At(int32_t x, int32_t y) { return Buffer()[RingIndex(x, y)]; }
    static uint16_t WorldAt(int32_t x, int32_t y) { return World(RingIndex(x, y)); }
    // The screen as the last frame showed it.
    static const std::vector<uint16_t>& Presented() { return headless::LastFrame(); }

    // Draws the gumps in the rectangle without presenting.
    void DrawOnly(const Rect& rect) { Manager().DrawGumpsAndPresent(rect, false); }
    // Presents and restores.
    void Present() { Manager().DrawGumpsAndPresent(Rect{0, 0, 0, 0}, true); }
    static bool BufferHoldsTheWorld() {
        for (int32_t i = 0; i < kRingSize; ++i)
            if (Buffer()[i] != World(i)) return false;
        return true;
    }

private:
    TempFolder folder_;
};
