/*
 * Compares the login, character and machine messages with bytes spelled out by hand. Account and
 * character texts stand in fields of 30 bytes, filled up with zeros or cut, so that what follows
 * keeps its place. Some builders take their values as arguments, while those for a new character
 * and for the machine take just the buffer and read the application record or the hardware facts,
 * which the tests set first.
 */
#include <cstring>

#include "net/BuildTestSupport.h"
#include "net/CProtocol.h"

namespace {

// Turns megabytes into the byte counts that the hardware facts hold.
constexpr uint64_t kMB = 1ull << 20;

class BuildLoginMsgs : public BuildTest {};

TEST_F(BuildLoginMsgs, LayoutsAreExact) {
    // The connection's local address kLocalAddress, high byte first, which ends several of these
    // messages.
    const Bytes address = {0xC0, 0xA8, 0x01, 0x17};
    // Each text and its zeros add up to 30: "abc" takes 27 zeros and "secret" takes 24.
    const LayoutCase cases[] = {
        {"account name of 3 characters",
         [](uint8_t* m) { CProtocol::BuildMsgAccountLogin(m, "abc", "secret", 7); },
         Bytes{0x80} + Chars("abc") + Zeros(27) + Chars("secret") + Zeros(24) + Bytes{0x07}},
        {"account name of 30 characters fills its field with no terminator",
         [](uint8_t* m) {
             // The empty password still takes its whole field, 30 zeros.
             CProtocol::BuildMsgAccountLogin(m, "abcdefghijklmnopqrstuvwxyz0123", "", 0);
         },
         Bytes{0x80} + Chars("abcdefghijklmnopqrstuvwxyz0123") + Zeros(30) + Bytes{0x00}},
        {"account name of 31 characters is cut to 30",
         [](uint8_t* m) {
             // The last character, '4', is dropped, and the password still starts at byte 31 of
             // the message.
             CProtocol::BuildMsgAccountLogin(m, "abcdefghijklmnopqrstuvwxyz01234", "p", 255);
         },
         Bytes{0x80} + Chars("abcdefghijklmnopqrstuvwxyz0123") + Chars("p") + Zeros(29) +
             Bytes{0xFF}},
        {"select server", [](uint8_t* m) { CProtocol::BuildMsgSelectServer(m, 0x0102); },
         Bytes{0xA0, 0x01, 0x02}},
        {"play character", [](uint8_t* m) { CProtocol::BuildMsgPlayCharacter(m, "Hero", "pw", 3); },
         Bytes{0x5D, 0x56, 0x45, 0x4C, 0x44} + Chars("Hero") + Zeros(26) + Chars("pw") + Zeros(28) +
             Bytes{0x00, 0x00, 0x00, 0x03} + address},
        {"delete character", [](uint8_t* m) { CProtocol::BuildMsgDeleteCharacter(m, 2, "pw"); },
         Bytes{0x83} + Chars("pw") + Zeros(28) + Bytes{0x00, 0x00, 0x00, 0x02} + address},
        {"change password",
         [](uint8_t* m) { CProtocol::BuildMsgChangePassword(m, 4, "old", "new"); },
         Bytes{0x84} + Chars("old") + Zeros(27) + Chars("new") + Zeros(27) +
             Bytes{0x00, 0x00, 0x00, 0x04} + address},
        {"logout", [](uint8_t* m) { CProtocol::BuildMsgLogout(m); },
         Bytes{0x01, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    ExpectLayouts(cases);
}

TEST_F(BuildLoginMsgs, CreateCharacterCarriesEveryFieldOfTheRecord) {
    CApp& app = *g_App;
    std::strcpy(app.playerName, "Mira");
    std::strcpy(app.password, "key");
    app.newSex = 1;
    app.newStrength = 60;
    app.newDexterity = 10;
    app.newIntelligence = 20;
    // Kept as two arrays in the record but sent in pairs, each skill followed by its value: 01 32,
    // 02 1E, 03 14 for 50, 30 and 20.
    const uint8_t skills[3] = {1, 2, 3}, values[3] = {50, 30, 20};
    std::memcpy(app.newSkills, skills, 3);
    std::memcpy(app.newSkillValues, values, 3);
    app.newSkinHue = 0x03EA;  // the record holds each hue + 1
    app.newHairStyle = 0x203B;
    app.newHairHue = 0x044E;
    app.newBeardStyle = 0x2040;
    app.newBeardHue = 0x0451;
    app.newServerId = 2;
    app.newCityId = 4;
    app.currentSlot = 1;

    // Strength 60, dexterity 10 and intelligence 20 appear as 3C 0A 14 behind the sex. Hues go out
    // just as the record holds them, 0x03EA for the skin. Server and city take one byte each, the
    // slot four.
    Bytes expected = Bytes{0x00, 0x56, 0x45, 0x4C, 0x44, 0xFF, 0xFF, 0xFF, 0xFF, 0x00} +
                     Chars("Mira") + Zeros(26) + Chars("key") + Zeros(27) +
                     Bytes{0x01, 0x3C, 0x0A, 0x14, 0x01, 0x32, 0x02, 0x1E, 0x03, 0x14,
                           0x03, 0xEA, 0x20, 0x3B, 0x04, 0x4E, 0x20, 0x40, 0x04, 0x51,
                           0x02, 0x04, 0x00, 0x00, 0x00, 0x01, 0xC0, 0xA8, 0x01, 0x17};
    EXPECT_EQ(Sent([](uint8_t* m) { CProtocol::BuildMsgCreateCharacter(m); }), expected);
}

TEST_F(BuildLoginMsgs, MachineInfoCopiesAFreshProfile) {
    // A reference to the facts the builder reads, so changing h changes the next message.
    headless::HardwareFacts& h = headless::Hardware();
    h.processorType = 586;
    h.hasProcessorClock = true;
    h.processorClockMHz = 233;
    h.processorCount = 2;
    h.displayAdapters = {"Vega 2"};
    h.physicalMemoryBytes = 512 * kMB;
    h.drives = {{platform::DriveType::Fixed, 4000 * kMB}};
    h.timeZoneBias = -60;

    // The clock 233 is 00 E9. The adapter's name is filled up to 32 bytes and three empty fields
    // of that size follow it. Memory and disk are sent in megabytes, 512 as 02 00 and 4000 as 0F
    // A0, and the time zone -60 as FF FF FF C4.
    Bytes expected = Bytes{0xA4, 0x03, 0x00, 0xE9, 0x02} + Chars("Vega 2") + Zeros(26) + Zeros(32) +
                     Zeros(32) + Zeros(32) + Bytes{0x02, 0x00, 0x0F, 0xA0, 0xFF, 0xFF, 0xFF, 0xC4} +
                     Zeros(8);
    EXPECT_EQ(Sent([](uint8_t* m) { CProtocol::BuildMsgMachineInfo(m); }), expected);

    // Gathered at every build, not kept from the last one.
    h.processorCount = 1;
    // Byte 4 is the processor count, behind the id, one byte and the two-byte clock.
    EXPECT_EQ(Sent([](uint8_t* m) { CProtocol::BuildMsgMachineInfo(m); })[4], 0x01);
}

}  // namespace
