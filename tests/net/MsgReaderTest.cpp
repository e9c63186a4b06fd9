/*
 * Checks that values and texts are taken from a received message without reading past its end.
 * MsgReader counts offsets from the id byte and remembers a failed read; GetMsgU16 and GetMsgU32
 * keep a cursor that counts from behind the three-byte head; ReadBText and ReadZText move an
 * offset over a whole text. The cases lie on both sides of each limit: the end of the message, of
 * the text's field and of the buffer that takes it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/MsgReader.h"
#include "net/MsgTexts.h"

namespace {

// MsgSpeech-shaped: id, length 12 (host order does not matter to the reader), 9 body bytes.
const uint8_t kMsg[12] = {0x1C, 0x00, 0x0C, 0x12, 0x34, 0x56, 0x78, 'a', 'b', 'c', 0x00, 'z'};

// Numbers are read high byte first, and a read is good only if its last byte is inside the 12:
// four bytes fit at offset 8 but not at 9. The huge offset guards the bounds check against
// overflow, since 0xFFFFFFFE + 4 wraps to 2 in 32 bits and would look like a small end.
TEST(MsgReader, ReadsInsideTheMessageAndFailsPastItsEnd) {
    struct Case {
        const char* name;
        int kind;  // 1, 2, 4: U8, U16, U32
        uint32_t offset;
        bool ok;
        uint32_t value;
    };
    const Case cases[] = {
        {"first body byte", 1, 3, true, 0x12},    {"u16", 2, 3, true, 0x1234},
        {"u32", 4, 3, true, 0x12345678},          {"last byte", 1, 11, true, 'z'},
        {"past the end", 1, 12, false, 0},        {"u16 over the end", 2, 11, false, 0},
        {"u32 over the end", 4, 9, false, 0},     {"u32 at the last four", 4, 8, true, 0x6263007A},
        {"huge offset", 4, 0xFFFFFFFE, false, 0},
    };
    for (const Case& c : cases) {
        MsgReader r(kMsg, sizeof kMsg);
        uint32_t value = 0;
        bool ok = false;
        if (c.kind == 1) {
            uint8_t v = 0;
            ok = r.U8(c.offset, v);
            value = v;
        } else if (c.kind == 2) {
            uint16_t v = 0;
            ok = r.U16(c.offset, v);
            value = v;
        } else {
            ok = r.U32(c.offset, value);
        }
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(r.Ok(), c.ok) << c.name;
        // After a failed read no promise about the value is tested, only the result and Ok().
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.name;
        }
    }
}

// A later good read does not clear the failure, so a caller can make several reads and ask Ok()
// once at the end.
TEST(MsgReader, FailureSticks) {
    MsgReader r(kMsg, sizeof kMsg);
    uint8_t v;
    EXPECT_FALSE(r.U8(40, v));
    EXPECT_TRUE(r.U8(3, v));
    EXPECT_FALSE(r.Ok());
}

TEST(MsgReader, BodyCursorStartsBehindTheHead) {
    MsgReader r(kMsg, sizeof kMsg);
    uint32_t cursor = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    EXPECT_TRUE(GetMsgU16(r, cursor, u16));
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(cursor, 2u);
    EXPECT_TRUE(GetMsgU32(r, cursor, u32));
    // Cursor 2 is offset 5 of the message, so the four bytes are 56 78 and the letters 'a' and
    // 'b'.
    EXPECT_EQ(u32, 0x56786162u);
    EXPECT_EQ(cursor, 6u);
    EXPECT_FALSE(GetMsgU32(r, cursor, u32));  // only 3 bytes are left
    // A failed read leaves the cursor where it was.
    EXPECT_EQ(cursor, 6u);
    cursor = 0xFFFFFFFF;  // would wrap back into the message
    EXPECT_FALSE(GetMsgU16(r, cursor, u16));
}

TEST(MsgReader, TextIsTakenUpToItsZeroAndCutToTheBuffer) {
    struct Case {
        // offset counts from the id, field is the text's room in the message, and size is the
        // buffer's, including the closing zero: size 3 leaves two characters, "ab".
        uint32_t offset, field, size;
        bool ok;
        const char* text;
    };
    const Case cases[] = {
        {7, 5, 16, true, "abc"},                         // stops at the zero
        {7, 3, 16, true, "abc"},                         // the whole field, no zero in it
        {7, 5, 3, true, "ab"},                           // cut to the buffer
        {7, 2, 16, true, "ab"},  {9, 4, 16, false, ""},  // the field runs past the message
    };
    for (const Case& c : cases) {
        MsgReader r(kMsg, sizeof kMsg);
        char text[16];
        // The buffer starts without a zero in it, so the compared string ends properly only if
        // Text wrote the end itself, also when it fails.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(r.Text(c.offset, c.field, text, c.size), c.ok) << c.offset << " " << c.field;
        EXPECT_STREQ(text, c.text) << c.offset << " " << c.field;
    }
}

}  // namespace

// The offset moves by what the text takes in the message, not by what was copied. For the length 5
// with a zero after "ab" it moves 6, the length byte and its five bytes; for the 100 characters
// cut to 79 it moves 101 in both forms, counting the length byte or the closing zero.
TEST(MsgTexts, WindowTextsAreTakenWithinTheirLengthAndTheMessage) {
    struct Case {
        const char* what;
        bool lengthPrefixed;  // a u8 length and its bytes, else a run ended by a zero
        std::vector<uint8_t> field;
        uint32_t size;  // of the buffer that takes it
        bool ok;
        std::string text;
        uint32_t next;  // where the offset goes, from the field's start
    };
    const std::vector<uint8_t> hundred(100, 'x');
    std::vector<uint8_t> longB = {100};
    longB.insert(longB.end(), hundred.begin(), hundred.end());
    std::vector<uint8_t> longZ = hundred;
    longZ.push_back(0);
    const Case cases[] = {
        {"b: up to its zero", true, {5, 'a', 'b', 0, 'c', 'd'}, 80, true, "ab", 6},
        {"b: cut to the buffer, stepped whole", true, longB, 80, true, std::string(79, 'x'), 101},
        {"b: empty", true, {0}, 80, true, "", 1},
        {"b: its length past the message", true, {4, 'a', 'b'}, 80, false, "", 0},
        {"z: to its zero", false, {'a', 'b', 0, 'c'}, 80, true, "ab", 3},
        {"z: cut to the buffer, stepped whole", false, longZ, 80, true, std::string(79, 'x'), 101},
        {"z: no zero before the end", false, {'a', 'b'}, 80, false, "", 0},
    };
    for (const Case& c : cases) {
        // The two length bytes can stay 0 because the reader is given the message's size
        // separately.
        std::vector<uint8_t> msg = {0x71, 0, 0};  // id and length: the field starts at 3
        msg.insert(msg.end(), c.field.begin(), c.field.end());
        MsgReader reader(msg.data(), static_cast<uint32_t>(msg.size()));
        // The buffer is exactly c.size long and holds no zero, so the closing zero must come from
        // the function and fit inside that size.
        std::vector<char> to(c.size, '?');
        uint32_t offset = 3;
        const bool ok = c.lengthPrefixed ? ReadBText(reader, offset, to.data(), c.size)
                                         : ReadZText(reader, offset, to.data(), c.size);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(std::string(to.data()), c.text) << c.what;
        if (c.ok) {
            EXPECT_EQ(offset, 3 + c.next) << c.what;
        }
    }
}
