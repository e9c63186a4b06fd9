// The demo server's magic: the spellbook opened with its spells, a cast answered by the mage's
// firebolt at the player and its sound, the lever's target request and the lines it says for
// each answer, and the course map with its pins and its edit mode.
#include <gtest/gtest.h>

#include <string>

#include "net/DemoServerFixture.h"
#include "peer/LoginMessages.h"

namespace {

// The spellbook 0x40002000, the map 0x40002001, the lever 0x40002002.
const PeerBytes kUseBook = {0x06, 0x40, 0, 0x20, 0};
const PeerBytes kUseMap = {0x06, 0x40, 0, 0x20, 1};
const PeerBytes kUseLever = {0x06, 0x40, 0, 0x20, 2};

// MsgTextCommand: 0x12, u16 length, type, the text and its zero.
PeerBytes TextCommand(uint8_t type, const std::string& text) {
    PeerBytes m{0x12, 0, static_cast<uint8_t>(5 + text.size()), type};
    m.insert(m.end(), text.begin(), text.end());
    m.push_back(0);
    return m;
}

// The answer to a target request: type, id, serial, x, y, z 0, graphic.
PeerBytes Target(uint8_t type, uint32_t id, uint32_t serial, uint16_t x, uint16_t y,
                 uint16_t graphic) {
    PeerBytes m{0x6C, type};
    for (const auto& [value, size] :
         {std::pair<uint32_t, int>{id, 4}, {serial, 4}, {x, 2}, {y, 2}, {0, 2}, {graphic, 2}})
        PutBE(m, value, size);
    return m;
}

// MsgSpeech: 0x1C, length, speaker serial and graphic, type 0, hue 0, font 3, the name in 30
// bytes, the text and its zero.
PeerBytes Speech(uint32_t serial, uint16_t graphic, const std::string& name,
                 const std::string& text) {
    PeerBytes m{0x1C};
    PutBE(m, static_cast<uint32_t>(14 + 30 + text.size() + 1), 2);
    PutBE(m, serial, 4);
    PutBE(m, graphic, 2);
    m.insert(m.end(), {0, 0, 0, 0, 3});
    PeerBytes field(30, 0);
    std::copy(name.begin(), name.end(), field.begin());
    m.insert(m.end(), field.begin(), field.end());
    m.insert(m.end(), text.begin(), text.end());
    m.push_back(0);
    return m;
}

PeerBytes LeverSays(const std::string& text) {
    return Speech(0x40002002, 0x108C, "lever", text);
}

PeerBytes Plot(uint8_t command, uint8_t pin, uint16_t x, uint16_t y) {
    return {0x56,      0x40, 0, 0x20, 1, command, pin, uint8_t(x >> 8), uint8_t(x), uint8_t(y >> 8),
            uint8_t(y)};
}

using DemoMagic = DemoServerInWorld;

TEST_F(DemoMagic, TheSpellbookOpensWithItsSpells) {
    const std::vector<PeerBytes> answer = Answer(kUseBook);
    ASSERT_EQ(answer.size(), 2u);
    // Eight spells of 19 bytes after the five-byte head: 157 bytes.
    const PeerBytes& contents = answer[0];
    ASSERT_EQ(contents.size(), 157u);
    EXPECT_EQ(PeerBytes(contents.begin(), contents.begin() + 5), (PeerBytes{0x3C, 0, 157, 0, 8}));
    // The first: serial 0x40002010, graphic 0x1F2E, amount = spell 1, in the book.
    EXPECT_EQ(
        PeerBytes(contents.begin() + 5, contents.begin() + 24),
        (PeerBytes{0x40, 0, 0x20, 0x10, 0x1F, 0x2E, 0, 0, 1, 0, 0, 0, 0, 0x40, 0, 0x20, 0, 0, 0}));
    // The spells by their amounts: 1, 6, 9, 11, 18, 27, 32, 43.
    const uint8_t spells[] = {1, 6, 9, 11, 18, 27, 32, 43};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(contents[5 + 19 * i + 3], 0x10 + i);
        EXPECT_EQ(contents[5 + 19 * i + 8], spells[i]);
    }
    EXPECT_EQ(answer[1], (PeerBytes{0x24, 0x40, 0, 0x20, 0, 0xFF, 0xFF}));
    // The spellbook request of a macro opens it the same way.
    EXPECT_EQ(Answer(TextCommand(0x43, "")), answer);
}

TEST_F(DemoMagic, ACastIsAnsweredByTheMagesFireboltAtThePlayerAndItsSound) {
    // The mage 0x00002010 at (1060, 1055, 0), the player 0x00001000 at (1054, 1056, 0); art
    // 0x36D4, speed 5, exploding.
    const PeerBytes bolt = {0x70, 0,    0,    0,    0x20, 0x10, 0, 0,    0x10, 0,
                            0x36, 0xD4, 0x04, 0x24, 0x04, 0x1F, 0, 0x04, 0x1E, 0x04,
                            0x20, 0,    5,    0,    0,    0,    0, 1};
    // Sound 0xF8 once, at the mage.
    const PeerBytes sound = {0x54, 1, 0, 0xF8, 0, 0, 0x04, 0x24, 0x04, 0x1F, 0, 0};
    // From the book: "spell book"; from an icon or a macro: "spell".
    for (const PeerBytes& cast : {TextCommand(39, "6 1073750016"), TextCommand(86, "18")}) {
        const std::vector<PeerBytes> answer = Answer(cast);
        ASSERT_EQ(answer.size(), 2u);
        EXPECT_EQ(answer[0], bolt);
        EXPECT_EQ(answer[1], sound);
    }
}

TEST_F(DemoMagic, ASpellNotInTheBookIsRefusedAndAMalformedCastIgnored) {
    const std::vector<PeerBytes> refused = Answer(TextCommand(86, "2"));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], Speech(0xFFFFFFFF, 0, "System", "You do not know that spell."));
    // Another book, no book, a number with letters, a trailing word, no number, nothing at all.
    for (const PeerBytes& cast :
         {TextCommand(39, "6 1073750017"), TextCommand(39, "6"), TextCommand(86, "6x"),
          TextCommand(86, "6 1073750016"), TextCommand(86, ""), TextCommand(39, "6 4294967296"),
          TextCommand(39, "6 10737500160"), PeerBytes{0x12, 0, 4, 86}})
        EXPECT_TRUE(Answer(cast).empty());
}

TEST_F(DemoMagic, TheLeverAsksForATargetAndNamesWhatWasPicked) {
    const struct {
        PeerBytes answer;  // with the request's id filled in below
        const char* line;
    } cases[] = {
        {Target(0, 0, 0x00002010, 1060, 1055, 401), "The lever points at Ysolde the mage."},
        {Target(0, 0, 0x00001000, 1054, 1056, 400), "The lever points at you."},
        {Target(0, 0, 0x40000011, 1060, 1053, 0x0E77), "The lever points at the barrel."},
        {Target(0, 0, 0x40000036, 100, 70, 0x09D0), "The lever points at the apple."},
        {Target(1, 0, 0, 1050, 1060, 0), "The lever points at the ground at 1050, 1060."},
        {Target(1, 0, 0, 1030, 1040, 0x0080), "The lever points at the stone wall."},
        {Target(0, 0, 0, 0xFFFF, 0xFFFF, 0), "The lever stays as it was."},
    };
    uint32_t id = 0;
    for (const auto& c : cases) {
        const std::vector<PeerBytes> request = Answer(kUseLever);
        ASSERT_EQ(request.size(), 1u);
        // Type 1 (a place), a new id each time, the rest zero.
        ++id;
        PeerBytes wanted(18, 0);
        wanted[0] = 0x6C;
        wanted[1] = 1;
        wanted[5] = static_cast<uint8_t>(id);
        EXPECT_EQ(request[0], wanted);
        PeerBytes answer = c.answer;
        answer[5] = static_cast<uint8_t>(id);
        const std::vector<PeerBytes> said = Answer(answer);
        ASSERT_EQ(said.size(), 1u) << c.line;
        EXPECT_EQ(said[0], LeverSays(c.line));
        // The request is answered: the same answer again, or a cut one, is dropped.
        EXPECT_TRUE(Answer(answer).empty());
    }
}

TEST_F(DemoMagic, AnAnswerToAnotherRequestOrCutShortIsDropped) {
    Answer(kUseLever);
    EXPECT_TRUE(Answer(Target(0, 2, 0x00001000, 1054, 1056, 400)).empty());
    PeerBytes cut = Target(0, 1, 0x00001000, 1054, 1056, 400);
    cut.pop_back();
    EXPECT_TRUE(Answer(cut).empty());
    // The request is still armed.
    EXPECT_EQ(Answer(Target(0, 1, 0x00001000, 1054, 1056, 400)).size(), 1u);
}

// The world rectangle (992, 992) to (1120, 1120) at two pixels a tile: a picture of 256 x 256.
const PeerBytes kOpenMap = {0x90, 0x40, 0,    0x20, 1,    0x13, 0x9D, 0x03, 0xE0, 0x03,
                            0xE0, 0x04, 0x60, 0x04, 0x60, 0x01, 0,    0x01, 0};

TEST_F(DemoMagic, TheMapOpensWithTheDemosCourse) {
    // The start (1054, 1056), the stone wall (1036, 1040), the hill (1080, 1030), the house's
    // door (1066, 1070): twice their distance from (992, 992).
    const std::vector<PeerBytes> wanted = {kOpenMap, Plot(1, 0, 124, 128), Plot(1, 0, 88, 96),
                                           Plot(1, 0, 176, 76), Plot(1, 0, 148, 156)};
    EXPECT_EQ(Answer(kUseMap), wanted);
}

TEST_F(DemoMagic, EditModeIsGrantedAndTheServerKeepsTheEditedCourse) {
    Answer(kUseMap);
    // Changes outside edit mode are not kept.
    EXPECT_TRUE(Answer(Plot(5, 0, 0, 0)).empty());
    EXPECT_EQ(Answer(Plot(6, 0, 0, 0)), (std::vector<PeerBytes>{Plot(7, 1, 0, 0)}));
    const struct {
        PeerBytes change;
        std::vector<std::pair<uint16_t, uint16_t>> course;
    } steps[] = {
        {Plot(1, 0, 10, 20), {{124, 128}, {88, 96}, {176, 76}, {148, 156}, {10, 20}}},
        {Plot(2, 1, 30, 40), {{124, 128}, {30, 40}, {88, 96}, {176, 76}, {148, 156}, {10, 20}}},
        {Plot(3, 0, 50, 60), {{50, 60}, {30, 40}, {88, 96}, {176, 76}, {148, 156}, {10, 20}}},
        {Plot(4, 5, 0, 0), {{50, 60}, {30, 40}, {88, 96}, {176, 76}, {148, 156}}},
        // A pin that is not there: nothing changes.
        {Plot(4, 5, 0, 0), {{50, 60}, {30, 40}, {88, 96}, {176, 76}, {148, 156}}},
        {Plot(3, 5, 1, 1), {{50, 60}, {30, 40}, {88, 96}, {176, 76}, {148, 156}}},
        {Plot(2, 6, 1, 1), {{50, 60}, {30, 40}, {88, 96}, {176, 76}, {148, 156}}},
        {Plot(5, 0, 0, 0), {}},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(Answer(step.change).empty());
        // The course as a new window gets it (the server's copy); that leaves edit mode, so
        // it is asked for again.
        std::vector<PeerBytes> wanted = {kOpenMap};
        for (const auto& [x, y] : step.course) wanted.push_back(Plot(1, 0, x, y));
        EXPECT_EQ(Answer(kUseMap), wanted);
        EXPECT_EQ(Answer(Plot(6, 0, 0, 0)), (std::vector<PeerBytes>{Plot(7, 1, 0, 0)}));
    }
    // Asked again, edit mode ends.
    EXPECT_EQ(Answer(Plot(6, 0, 0, 0)), (std::vector<PeerBytes>{Plot(7, 0, 0, 0)}));
}

TEST_F(DemoMagic, TheCourseHoldsAtMostFiftyPins) {
    Answer(kUseMap);
    Answer(Plot(6, 0, 0, 0));
    for (int i = 0; i < 60; ++i) Answer(Plot(1, 0, 1, 1));
    Answer(Plot(2, 0, 2, 2));
    const std::vector<PeerBytes> reopened = Answer(kUseMap);
    ASSERT_EQ(reopened.size(), 51u);
    EXPECT_EQ(reopened[1], Plot(1, 0, 124, 128)) << "no insert past fifty";
}

TEST_F(DemoMagic, APlotForAnotherItemOrCutShortIsDropped) {
    Answer(kUseMap);
    PeerBytes other = Plot(6, 0, 0, 0);
    other[4] = 2;
    EXPECT_TRUE(Answer(other).empty());
    PeerBytes cut = Plot(6, 0, 0, 0);
    cut.pop_back();
    EXPECT_TRUE(Answer(cut).empty());
}

}  // namespace
