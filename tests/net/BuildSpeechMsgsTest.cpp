/*
 * Compares speech, text command and help messages with bytes spelled out by hand. A speech request
 * takes its hue and font from the application record, picked by the mode, and carries its own
 * length, while a help request has a fixed size.
 */
#include "net/BuildTestSupport.h"
#include "net/CProtocol.h"

namespace {

class BuildSpeechMsgs : public BuildTest {
protected:
    void SetUp() override {
        // The four values differ, so a hue or font taken from the wrong pair shows in the bytes.
        BuildTest::SetUp();
        g_App->speechHue = 0x0034;
        g_App->speechFont = 3;
        g_App->emoteHue = 0x0225;
        g_App->emoteFont = 2;
    }
};

TEST_F(BuildSpeechMsgs, LayoutsAreExact) {
    // A speech request is 9 bytes plus its text, so "hi there" gives 17 (0x11). A text command is
    // 5 plus its text, so "go 1" gives 9. Mode 2 takes the emote pair; modes 0 and 3 take the
    // speech pair.
    const LayoutCase cases[] = {
        {"said with the speech hue and font",
         [](uint8_t* m) { CProtocol::BuildMsgSpeechRequest(m, "hi there", 8, 0); },
         Bytes{0x03, 0x00, 0x11, 0x00, 0x00, 0x34, 0x00, 0x03} + Chars("hi there") + Bytes{0x00}},
        {"emote with the emote hue and font",
         [](uint8_t* m) { CProtocol::BuildMsgSpeechRequest(m, "*ok*", 4, 2); },
         Bytes{0x03, 0x00, 0x0D, 0x02, 0x02, 0x25, 0x00, 0x02} + Chars("*ok*") + Bytes{0x00}},
        {"whisper keeps the speech hue",
         [](uint8_t* m) { CProtocol::BuildMsgSpeechRequest(m, "", 0, 3); },
         Bytes{0x03, 0x00, 0x09, 0x03, 0x00, 0x34, 0x00, 0x03, 0x00}},
        {"text command with an empty text",
         [](uint8_t* m) { CProtocol::BuildMsgTextCommand(m, 0x43, "", 0); },
         Bytes{0x12, 0x00, 0x05, 0x43, 0x00}},
        {"text command", [](uint8_t* m) { CProtocol::BuildMsgTextCommand(m, 0x27, "go 1", 4); },
         Bytes{0x12, 0x00, 0x09, 0x27} + Chars("go 1") + Bytes{0x00}},
        {"help request", [](uint8_t* m) { CProtocol::BuildMsgHelpRequest(m, 2, "help"); },
         Bytes{0x9B, 0x02} + Chars("help") + Zeros(252)},
    };
    ExpectLayouts(cases);
}

TEST_F(BuildSpeechMsgs, HelpTextOfTheFieldsSizeHasNoTerminator) {
    // 44 characters more than the field holds; the surplus is cut and the message stays at 258
    // bytes.
    std::string text(300, 'h');
    Bytes sent = Sent([&](uint8_t* m) { CProtocol::BuildMsgHelpRequest(m, 1, text.c_str()); });
    EXPECT_EQ(sent, (Bytes{0x9B, 0x01} + Chars(std::string(256, 'h'))));
}

}  // namespace
