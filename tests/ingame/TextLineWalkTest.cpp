// The typed line's walk keys on flat land: with nothing typed, in the world, each arrow and page
// key asks the walker for a step its way.
#include "ingame/CTextInput.h"
#include "net/LoginFlow.h"
#include "world/WalkerTestSupport.h"

namespace {

class TextLineWalk : public WalkerTest {
protected:
    void SetUp() override {
        WalkerTest::SetUp();
        Start();
        g_LoginFlow.inGame = 1;
    }
    void TearDown() override {
        ResetLoginFlow();
        WalkerTest::TearDown();
    }
    CTextInput input;
};

constexpr uint32_t kRepeated = 1u << 30;  // the key-data bit of a key held down

TEST_F(TextLineWalk, EachKeyAsksForAStepItsWay) {
    struct Case {
        uint32_t vk;
        uint8_t direction;  // of the walk request
    };
    // Up, Page Up, Right, Page Down, Down, End, Left, Home.
    const Case cases[] = {{0x26, 0}, {0x21, 1}, {0x27, 2}, {0x22, 3},
                          {0x28, 4}, {0x23, 5}, {0x25, 6}, {0x24, 7}};
    for (const Case& c : cases) {
        g_Walker->SetPlayerPosition(0, 100, 100, 0);
        EXPECT_EQ(input.OnKeyDown(c.vk, 0), 1) << c.vk;
        const Bytes sent = TakeSent();
        ASSERT_EQ(sent.size(), 3u) << c.vk;
        EXPECT_EQ(sent[0], 0x02) << c.vk;
        EXPECT_EQ(sent[1] & 0x07, c.direction) << c.vk;
    }
}

TEST_F(TextLineWalk, AHeldKeyWaitsForTheStepsBeforeIt) {
    EXPECT_EQ(input.OnKeyDown(0x27, 0), 1);
    ASSERT_EQ(TakeSent().size(), 3u);
    // The key data reaches the walker: held down, the key asks for nothing while a step is
    // still to be walked; pressed again, it asks for the next one.
    EXPECT_EQ(input.OnKeyDown(0x27, kRepeated), 1);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(input.OnKeyDown(0x27, 0), 1);
    EXPECT_EQ(TakeSent().size(), 3u);
}

TEST_F(TextLineWalk, NothingWalksWithATypedLineOrOutsideTheWorld) {
    EXPECT_EQ(input.OnKeyDown(0x41, 0), 0);  // A: not the line's key
    EXPECT_EQ(input.OnKeyDown(0x51, 0), 0);  // Q without Ctrl
    input.OnChar('a');
    ASSERT_STREQ(input.line, "a");
    // With text on the line the line takes every key and walks on none.
    EXPECT_EQ(input.OnKeyDown(0x26, 0), 1);
    EXPECT_EQ(input.OnKeyDown(0x41, 0), 1);
    input.OnChar('\b');
    g_LoginFlow.inGame = 0;
    EXPECT_EQ(input.OnKeyDown(0x26, 0), 1);
    EXPECT_EQ(input.OnKeyDown(0x41, 0), 1);
    EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
