// The demo server's letters: the book by the road that keeps what the player writes, the bag's
// book that reads only, the bulletin board with its thread and the player's posts, the notice,
// and Tamsin the scribe's picture menu and name prompt, answered byte by byte.
#include <gtest/gtest.h>

#include <string>

#include "demo-server/MessageLog.h"
#include "net/DemoServerFixture.h"

namespace {

// The characters of a text, without a zero.
PeerBytes T(const std::string& text) {
    // The zero that ends a text on the wire is not added here, so each expected message puts it at
    // the start of the next brace group, as in T("Tessa"), {0, 20}: the zero of the name, then the
    // length of the next text.
    return PeerBytes(text.begin(), text.end());
}
// Pads a text to its fixed-width field. A book's title takes 60 bytes and its author 30, so
// "Traveller's notes" with 17 characters needs Zeros(43), and a book with no author is Zeros(30).
PeerBytes Zeros(size_t n) {
    return PeerBytes(n, 0);
}
// Joins the parts in the order given and computes nothing: length bytes inside the parts must
// already count the whole message, so a changed text means changing its length by hand.
PeerBytes Cat(std::initializer_list<PeerBytes> parts) {
    PeerBytes all;
    for (const PeerBytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// The text of a speech message, after its 44-byte head.
std::string Said(const PeerBytes& m) {
    // The size check comes first so that neither m[0] nor m[44] is read from a message too short
    // to have them. Any other message gives an empty string, which fails a comparison with an
    // expected line instead of crashing the test.
    return m.size() > 44 && m[0] == 0x1C ? std::string(reinterpret_cast<const char*>(&m[44]))
                                         : std::string();
}

// The parent serial of a header line.
PeerBytes Parent(const PeerBytes& header) {
    // The offset follows the header line's layout: id 1, length 2, sub-type 1, board 4 and message
    // 4 make 12 bytes before the four of the parent.
    return PeerBytes(header.begin() + 12, header.begin() + 16);
}

// 0x06 is followed by the object's serial, high byte first: the book by the road is 0x40001001,
// the bag's book 0x40000037 and the board 0x40001002.
const PeerBytes kUseBook = {0x06, 0x40, 0, 0x10, 0x01};
const PeerBytes kUseBagBook = {0x06, 0x40, 0, 0, 0x37};
const PeerBytes kUseBoard = {0x06, 0x40, 0, 0x10, 0x02};
// The board's serial alone, without a message id, because it recurs inside the requests, the
// header lines and each record of the board's contents.
const PeerBytes kBoard = {0x40, 0, 0x10, 0x02};

// The eight empty page records of the book by the road, page n as n, 0 lines.
PeerBytes EmptyPages(uint8_t from, uint8_t to) {
    // Both ends are included, so EmptyPages(3, 8) gives six records, 24 bytes. A test that fills
    // one page puts its record between two such runs.
    PeerBytes records;
    for (uint8_t n = from; n <= to; ++n) records.insert(records.end(), {0, n, 0, 0});
    return records;
}

// Builds the program's board and speech requests for the tests below. The fixture's player is
// already in the world, and a test's requests share one session, so what is written or posted
// early in a test is seen by its later requests.
class DemoLetters : public DemoServerInWorld {
protected:
    // A board request of the program: sub-type, board 0x40001002, the message.
    static PeerBytes Ask(uint8_t subType, uint8_t message) {
        // The length 12 is fixed: 4 bytes of head, 4 of board and 4 of message. Only the message's
        // low byte varies, so 0x11 asks for 0x40001011.
        return Cat({{0x71, 0, 12, subType}, kBoard, {0x40, 0, 0x10, message}});
    }
    // A post of one line with subject and line as the program sends them.
    static PeerBytes PostOf(uint32_t replyTo, const std::string& subject, const std::string& line) {
        // The post carries no author and no date, only the post replied to (0 for a new thread),
        // the subject and one line. Both text lengths count the ending zero: "Lost glove" has 10
        // characters and is sent with 11.
        PeerBytes m = Cat({{0x71, 0, 0, 5},
                           kBoard,
                           {uint8_t(replyTo >> 24), uint8_t(replyTo >> 16), uint8_t(replyTo >> 8),
                            uint8_t(replyTo)},
                           {uint8_t(subject.size() + 1)},
                           T(subject),
                           {0, 1, uint8_t(line.size() + 1)},
                           T(line),
                           {0}});
        // The length is known only once the texts are in. Just its low byte is written, so a post
        // built here must stay within 255 bytes.
        m[2] = static_cast<uint8_t>(m.size());
        return m;
    }
    // A speech request of the program in mode 0.
    static PeerBytes Say(const std::string& text) { return SpeechRequestMsg({0, 0x02B2, 3, text}); }
};

TEST_F(DemoLetters, TheBookByTheRoadOpensWithItsTitleAndEveryPage) {
    const std::vector<PeerBytes> answer = Answer(kUseBook);
    ASSERT_EQ(answer.size(), 2u);
    // The header is 98 bytes: 8 of head with the writable flag 1 and 8 pages, then 60 of title and
    // 30 of author. It comes before the pages.
    EXPECT_EQ(
        answer[0],
        Cat({{0x93, 0x40, 0, 0x10, 0x01, 1, 0, 8}, T("Traveller's notes"), Zeros(43), Zeros(30)}));
    // 9 bytes of head, then 8 records of 4 bytes: 41.
    EXPECT_EQ(answer[1], Cat({{0x66, 0, 41, 0x40, 0, 0x10, 0x01, 0, 8}, EmptyPages(1, 8)}));
}

// Neither write is answered, so opening the book again is what shows that they were kept.
TEST_F(DemoLetters, WhatThePlayerWritesIsThereWhenTheBookOpensAgain) {
    // The header with the writable flag and page count zero, as the program sends it.
    EXPECT_TRUE(Answer(Cat({{0x93, 0x40, 0, 0x10, 0x01, 0, 0, 0},
                            T("Road diary"),
                            Zeros(50),
                            T("Aldric"),
                            Zeros(24)}))
                    .empty());
    // Page 2 with two lines, the second empty: 13 + 14 + 1 bytes.
    EXPECT_TRUE(
        Answer(
            Cat({{0x66, 0, 28, 0x40, 0, 0x10, 0x01, 0, 1, 0, 2, 0, 2}, T("Rain all day."), {0, 0}}))
            .empty());
    const std::vector<PeerBytes> again = Answer(kUseBook);
    ASSERT_EQ(again.size(), 2u);
    // The program sent flag 0 and page count 0, yet the book comes back writable with 8 pages:
    // only the title and the author are taken from a header written by the player.
    EXPECT_EQ(again[0], Cat({{0x93, 0x40, 0, 0x10, 0x01, 1, 0, 8},
                             T("Road diary"),
                             Zeros(50),
                             T("Aldric"),
                             Zeros(24)}));
    // The empty book's 41 bytes grow by 14 for the first line and 1 for the empty second one,
    // which makes 56. The empty line counts as a line and is kept.
    EXPECT_EQ(again[1], Cat({{0x66, 0, 56, 0x40, 0, 0x10, 0x01, 0, 8},
                             EmptyPages(1, 1),
                             {0, 2, 0, 2},
                             T("Rain all day."),
                             {0, 0},
                             EmptyPages(3, 8)}));
}

TEST_F(DemoLetters, ThePagesKeptStayWithinTheBooksBounds) {
    // Page 1 with 22 lines of 100 characters keeps 20 lines of 79; pages 0 and 9 are not the
    // book's; a page whose last line has no zero is not kept.
    PeerBytes full = {0x66, 0, 0, 0x40, 0, 0x10, 0x01, 0, 1, 0, 1, 0, 22};
    // Each line is 101 bytes with its zero, so the message is 13 + 22 x 101 = 2235 bytes, over
    // both the line limit and the width limit at once.
    for (int i = 0; i < 22; ++i) {
        full.insert(full.end(), 100, 'x');
        full.push_back(0);
    }
    // 2235 is 0x08BB, more than one byte holds, so the length is set in both bytes, high byte
    // first.
    full[1] = static_cast<uint8_t>(full.size() >> 8);
    full[2] = static_cast<uint8_t>(full.size());
    Answer(full);
    // 0 and 9 are the numbers just outside the book's pages 1 to 8. Apart from the page number
    // these messages are well formed: 13 bytes of head and record, then "x" and its zero.
    for (uint8_t page : {0, 9})
        Answer(Cat({{0x66, 0, 15, 0x40, 0, 0x10, 0x01, 0, 1, 0, page, 0, 1}, T("x"), {0}}));
    // The declared length of 14 matches the bytes sent, so the missing zero is the only thing
    // wrong. Page 2 must still be empty in the check below.
    Answer(Cat({{0x66, 0, 14, 0x40, 0, 0x10, 0x01, 0, 1, 0, 2, 0, 1}, T("x")}));
    // The record expected back: page 1 with 20 lines, each cut from 100 characters to 79 and
    // closed by a zero.
    PeerBytes page1 = {0, 1, 0, 20};
    for (int i = 0; i < 20; ++i) {
        page1.insert(page1.end(), 79, 'x');
        page1.push_back(0);
    }
    // 41 + 20 lines of 80 bytes: 1641, 0x0669.
    EXPECT_EQ(Answer(kUseBook)[1],
              Cat({{0x66, 0x06, 0x69, 0x40, 0, 0x10, 0x01, 0, 8}, page1, EmptyPages(2, 8)}));
}

TEST_F(DemoLetters, TheBagsBookReadsOnlyAndSendsThePagesAskedFor) {
    const std::vector<PeerBytes> opened = Answer(kUseBagBook);
    // One message, not two: this book sends its header alone, with flag 0 and 4 pages, and its
    // pages wait until they are asked for.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Cat({{0x93, 0x40, 0, 0, 0x37, 0, 0, 4},
                              T("Herbs of Eldmere"),
                              Zeros(44),
                              T("Old Wenna"),
                              Zeros(21)}));
    // A line count of 0xFFFF makes this a request for page 3. With a real count, as in the write
    // further down, the same message carries text.
    const PeerBytes askPage3 = {0x66, 0, 13, 0x40, 0, 0, 0x37, 0, 1, 0, 3, 0xFF, 0xFF};
    // 13 bytes of head and record, then 18 + 18 + 19.
    EXPECT_EQ(Answer(askPage3),
              (std::vector<PeerBytes>{Cat({{0x66, 0, 68, 0x40, 0, 0, 0x37, 0, 1, 0, 3, 0, 3},
                                           T("Never eat the red"),
                                           {0},
                                           T("cap that grows in"),
                                           {0},
                                           T("the shade of oaks."),
                                           {0}})}));
    // Page 5 is one past the book's four, so the request gets no answer.
    EXPECT_TRUE(Answer({0x66, 0, 13, 0x40, 0, 0, 0x37, 0, 1, 0, 5, 0xFF, 0xFF}).empty());
    // What the program would write into it changes nothing.
    Answer(Cat({{0x66, 0, 15, 0x40, 0, 0, 0x37, 0, 1, 0, 3, 0, 1}, T("x"), {0}}));
    // Byte 13 is the first character after the 9 bytes of head and 4 of page record, the N of
    // "Never". Had the write been kept it would be x.
    EXPECT_EQ(Answer(askPage3).at(0)[13], 'N');
}

TEST_F(DemoLetters, TheBoardOpensWithItsThreadAndAnswersForEachMessage) {
    const std::vector<PeerBytes> opened = Answer(kUseBoard);
    ASSERT_EQ(opened.size(), 2u);
    // 8 bytes of head and board, 16 of name and its zero make 25. Sub-type 0 opens the board, and
    // the contents follow as a second message.
    EXPECT_EQ(opened[0], Cat({{0x71, 0, 25, 0}, kBoard, T("Crossroads board"), {0}}));
    // Two messages of 19 bytes in the board: graphic 0x0EB0, at (20, 20) and (30, 20).
    EXPECT_EQ(opened[1], Cat({{0x3C, 0, 43, 0, 2},
                              {0x40, 0, 0x10, 0x10, 0x0E, 0xB0, 0, 0, 1, 0, 20, 0, 20},
                              kBoard,
                              {0, 0},
                              {0x40, 0, 0x10, 0x11, 0x0E, 0xB0, 0, 0, 1, 0, 30, 0, 20},
                              kBoard,
                              {0, 0}}));
    // The reply's header line: 16 bytes of head, then 7 + 21 + 18.
    EXPECT_EQ(Answer(Ask(4, 0x11)), (std::vector<PeerBytes>{Cat({{0x71, 0, 62, 1},
                                                                 kBoard,
                                                                 {0x40, 0, 0x10, 0x11},
                                                                 {0x40, 0, 0x10, 0x10},
                                                                 {6},
                                                                 T("Tessa"),
                                                                 {0, 20},
                                                                 T("RE: Apples for sale"),
                                                                 {0, 17},
                                                                 T("4th of Frostmoon"),
                                                                 {0}})}));
    // Its body: 12, the three texts (46), no figure (5), 2 lines of 29 and 22.
    EXPECT_EQ(Answer(Ask(3, 0x11)), (std::vector<PeerBytes>{Cat({{0x71, 0, 115, 2},
                                                                 kBoard,
                                                                 {0x40, 0, 0x10, 0x11},
                                                                 {6},
                                                                 T("Tessa"),
                                                                 {0, 20},
                                                                 T("RE: Apples for sale"),
                                                                 {0, 17},
                                                                 T("4th of Frostmoon"),
                                                                 {0, 0, 0, 0, 0, 0, 2, 28},
                                                                 T("The best in Eldmere, and he"),
                                                                 {0, 21},
                                                                 T("gives a fair weight."),
                                                                 {0}})}));
    // A message not on the board, another board, a request cut short.
    PeerBytes cut = Ask(3, 0x11);
    // The length byte still says 12 while 11 bytes are sent.
    cut.pop_back();
    PeerBytes otherBoard = Ask(3, 0x11);
    // Byte 7 is the last of the board's serial, so the request now names 0x40001003, the notice,
    // with a message id that does exist on the real board.
    otherBoard[7] = 0x03;
    for (const PeerBytes& m : {Ask(3, 0x20), Ask(4, 0x20), otherBoard, cut})
        EXPECT_TRUE(Answer(m).empty());
}

TEST_F(DemoLetters, APostAndAReplyGoOnTheBoardAndAreReadBack) {
    EXPECT_EQ(
        Answer(PostOf(0, "Lost glove", "By the lake.")),
        (std::vector<PeerBytes>{Cat(
            {{0x25, 0x40, 0, 0x10, 0x12, 0x0E, 0xB0, 0, 0, 1, 0, 40, 0, 20}, kBoard, {0, 0}})}));
    // The server fills in what the post lacks: the character's name as author and "today" as date.
    // The parent is 0 because the post starts a thread.
    EXPECT_EQ(Answer(Ask(4, 0x12)), (std::vector<PeerBytes>{Cat({{0x71, 0, 43, 1},
                                                                 kBoard,
                                                                 {0x40, 0, 0x10, 0x12, 0, 0, 0, 0},
                                                                 {7},
                                                                 T("Aldric"),
                                                                 {0, 11},
                                                                 T("Lost glove"),
                                                                 {0, 6},
                                                                 T("today"),
                                                                 {0}})}));
    EXPECT_EQ(Answer(Ask(3, 0x12)), (std::vector<PeerBytes>{Cat({{0x71, 0, 59, 2},
                                                                 kBoard,
                                                                 {0x40, 0, 0x10, 0x12, 7},
                                                                 T("Aldric"),
                                                                 {0, 11},
                                                                 T("Lost glove"),
                                                                 {0, 6},
                                                                 T("today"),
                                                                 {0, 0, 0, 0, 0, 0, 1, 13},
                                                                 T("By the lake."),
                                                                 {0}})}));
    // A reply to Tessa's reply hangs under the thread's first post; one to a post that is not
    // there starts its own thread.
    EXPECT_EQ(Answer(PostOf(0x40001011, "Me too", "Yes.")).at(0)[4], 0x13);
    // Threads are one level deep: the reply named 0x40001011, itself a reply to 0x40001010, and is
    // stored under 0x40001010.
    EXPECT_EQ(Parent(Answer(Ask(4, 0x13)).at(0)), (PeerBytes{0x40, 0, 0x10, 0x10}));
    EXPECT_EQ(Answer(PostOf(0x40001077, "Odd", "Hm.")).at(0)[4], 0x14);
    EXPECT_EQ(Parent(Answer(Ask(4, 0x14)).at(0)), (PeerBytes{0, 0, 0, 0}));
    // Opened again, the board lists the first posts, then the replies.
    const PeerBytes contents = Answer(kUseBoard).at(1);
    // The count is asserted before the loop below indexes the records, since a shorter message
    // would be read past its end.
    ASSERT_EQ(contents[4], 5);
    const uint8_t order[] = {0x10, 0x12, 0x14, 0x11, 0x13};
    // Record i starts at 5 + 19 x i and its serial's low byte is 3 further on: for i = 2 that is
    // byte 46, which holds 0x14.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(contents[5 + 19 * i + 3], order[i]) << i;
}

TEST_F(DemoLetters, OnlyThePlayersOwnPostWithoutRepliesIsRemoved) {
    Answer(PostOf(0, "Mine", "a"));               // 0x40001012
    Answer(PostOf(0x40001012, "RE: Mine", "b"));  // 0x40001013
    // Refusals are silent. Removing a post with a reply would leave that reply with a parent no
    // longer on the board.
    EXPECT_TRUE(Answer(Ask(6, 0x12)).empty()) << "it has a reply";
    EXPECT_TRUE(Answer(Ask(6, 0x10)).empty()) << "Brom's";
    EXPECT_EQ(Answer(Ask(6, 0x13)), (std::vector<PeerBytes>{{0x1D, 0x40, 0, 0x10, 0x13}}));
    // The same request as the one refused above now succeeds, because the reply 0x13 went first.
    EXPECT_EQ(Answer(Ask(6, 0x12)), (std::vector<PeerBytes>{{0x1D, 0x40, 0, 0x10, 0x12}}));
    EXPECT_TRUE(Answer(Ask(4, 0x12)).empty()) << "gone";
    // Both 0x12 and 0x13 are free by now, and the new post takes the lower.
    EXPECT_EQ(Answer(PostOf(0, "Again", "c")).at(0)[4], 0x12) << "its serial is free again";
}

TEST_F(DemoLetters, AFullBoardRefusesAPostWithALine) {
    // Two posts of the thread and ten of the player's fill the twelve places.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Answer(PostOf(0, "n", "l")).at(0)[0], 0x25) << i;
    // The thirteenth post gets a spoken line where the others got the 0x25 that adds them to the
    // board.
    const std::vector<PeerBytes> refused = Answer(PostOf(0, "n", "l"));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(Said(refused[0]), "The board is full.");
    PeerBytes cut = PostOf(0, "n", "l");
    // Drops the line's one character and its zero, while the line's length byte still says 2. The
    // message length is then set right, so only the text inside is short.
    cut.resize(cut.size() - 2);
    cut[2] = static_cast<uint8_t>(cut.size());
    // Frees a place by removing the first of the player's ten posts. On a full board the cut post
    // could be turned away for lack of room, and the test would not show that it was rejected for
    // being short.
    Answer(Ask(6, 0x12));
    EXPECT_TRUE(Answer(cut).empty()) << "a post cut short";
}

TEST_F(DemoLetters, TheNoticeShowsItsText) {
    const std::string text =
        "Welcome to the crossroads of Eldmere! Read and write in the book by the road, post on "
        "the board, and say \"menu\" or \"name\" to Tamsin the scribe.";
    // 13 bytes of serial, art and the two lengths, "notice" with its zero, the text with its.
    const size_t length = 13 + 7 + text.size() + 1;
    // Both lengths are sent here as a 0 and a low byte, so they must stay below 256: the text of
    // 143 characters gives 144 with its zero and a message of 164. A much longer notice would need
    // the high bytes too.
    const uint8_t textLength = static_cast<uint8_t>(text.size() + 1);
    EXPECT_EQ(
        Answer({0x06, 0x40, 0, 0x10, 0x03}),
        (std::vector<PeerBytes>{Cat({{0x8B, 0, uint8_t(length), 0x40, 0, 0x10, 0x03, 0, 7, 0, 7},
                                     T("notice"),
                                     {0, 0, textLength},
                                     T(text),
                                     {0}})}));
}

TEST_F(DemoLetters, TheScribeAnswersMenuWithHerWaresAndNameWithAPrompt) {
    const std::vector<PeerBytes> menu = Answer(Say("Show me the MENU"));
    // The word is found inside a sentence and in any case. The answer is the player's own speech,
    // then the scribe's line, then the menu.
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(Said(menu[0]), "Show me the MENU") << "the echo first";
    // Bytes 3 to 6 of a speech message are the speaker's serial, which shows that this line comes
    // from the scribe and not from the player.
    EXPECT_EQ(PeerBytes(menu[1].begin() + 3, menu[1].begin() + 7), (PeerBytes{0, 0, 0x10, 0x01}));
    EXPECT_EQ(Said(menu[1]), "Here is what I have. Pick one!");
    // 25 bytes of head and title, six entries of 5 bytes and their texts: 104.
    EXPECT_EQ(menu[2], Cat({{0x7C, 0, 129, 0, 0, 0x10, 0x01, 0, 1, 14},
                            T("Tamsin's wares"),
                            {6, 0x0F, 0xBF, 0, 0, 7},
                            T("a quill"),
                            {0x0F, 0xC0, 0, 0, 12},
                            T("a pot of ink"),
                            {0x0E, 0x34, 0, 0, 14},
                            T("a blank scroll"),
                            {0x0A, 0x28, 0, 0, 8},
                            T("a candle"),
                            {0x14, 0x22, 0, 0, 22},
                            T("a stick of sealing wax"),
                            {0x0F, 0xEF, 0, 0, 11},
                            T("a blue book")}));
    const std::vector<PeerBytes> name = Answer(Say("what is your name?"));
    ASSERT_EQ(name.size(), 3u);
    EXPECT_EQ(Said(name[1]), "What shall I call you?");
    // The prompt starts with the character's name.
    EXPECT_EQ(name[2], Cat({{0x9A, 0, 15, 0, 0, 0x10, 0x01, 0}, T("Aldric"), {0}}));
    // Thirteen tiles east of her she does not hear.
    s.x = 1057 + 13;
    EXPECT_EQ(Answer(Say("menu")).size(), 1u);
}

TEST_F(DemoLetters, TheScribeNamesWhatWasPickedOrThatNothingWas) {
    // After the serial come the menu's number, the choice, and the picked entry's graphic and hue.
    // Choices count from 1, so 3 is the blank scroll; 0 picks nothing, and 7, one past the six
    // entries, is treated the same way.
    const struct {
        PeerBytes choice;
        const char* said;  // null: no answer
    } cases[] = {
        {{0x7D, 0, 0, 0x10, 0x01, 0, 1, 0, 3, 0x0E, 0x34, 0, 0},
         "You picked a blank scroll. A fine choice!"},
        {{0x7D, 0, 0, 0x10, 0x01, 0, 1, 0, 0, 0, 0, 0, 0},
         "Nothing today? Ask again when you wish."},
        {{0x7D, 0, 0, 0x10, 0x01, 0, 1, 0, 7, 0, 0, 0, 0},
         "Nothing today? Ask again when you wish."},
        {{0x7D, 0, 0, 0x10, 0x01, 0, 2, 0, 3, 0, 0, 0, 0}, nullptr},  // another menu
        {{0x7D, 0, 0, 0x20, 0x05, 0, 1, 0, 3, 0, 0, 0, 0}, nullptr},  // another serial
        {{0x7D, 0, 0, 0x10, 0x01, 0, 1, 0}, nullptr},                 // cut short
    };
    for (const auto& c : cases) {
        const std::vector<PeerBytes> answer = Answer(c.choice);
        // The null case must leave the loop here, since comparing a string with a null pointer
        // below is undefined.
        if (!c.said) {
            EXPECT_TRUE(answer.empty());
            continue;
        }
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(Said(answer[0]), c.said);
    }
}

TEST_F(DemoLetters, TheScribeGreetsTheNameTyped) {
    auto rename = [](uint8_t serialLow, const std::string& name) {
        // The name field is always 30 bytes, so a name may have at most 30 characters: with more,
        // the unsigned subtraction would wrap to a huge count of zeros.
        return Cat({{0x75, 0, 0, 0x10, serialLow}, T(name), Zeros(30 - name.size())});
    };
    // Fills the whole field and leaves no room for an ending zero. The scribe's answer holds 29 of
    // the letters.
    const std::string thirty(30, 'w');
    const struct {
        PeerBytes message;
        std::string said;  // empty: no answer
    } cases[] = {
        {rename(0x01, "Wren"), "Well met, Wren!"},
        {rename(0x01, ""), "No name? As you like, stranger."},
        {rename(0x01, "   "), "No name? As you like, stranger."},
        {rename(0x01, thirty), "Well met, " + std::string(29, 'w') + "!"},
        {rename(0x02, "Wren"), ""},
    };
    for (const auto& c : cases) {
        const std::vector<PeerBytes> answer = Answer(c.message);
        // The expected number of messages follows from the text, so a rename for a serial other
        // than the scribe's must give none. The assertion also guards answer[0] below.
        ASSERT_EQ(answer.size(), c.said.empty() ? 0u : 1u);
        if (!c.said.empty()) {
            EXPECT_EQ(Said(answer[0]), c.said);
        }
    }
}

// Needs no server or session, as each line is made from the message's bytes alone. The two 0x66
// cases that start with a request and a write differ by line count: 0xFFFF is logged as a page
// request, 1 as pages with their lines.
TEST(DemoLettersLog, TheServerLogNamesEachLettersMessage) {
    const struct {
        PeerBytes message;
        const char* line;
    } cases[] = {
        {Cat({{0x93, 0x40, 0, 0x10, 0x01, 0, 0, 0}, T("Road"), Zeros(56), T("Al"), Zeros(28)}),
         "recv 0x93 book header 0x40001001 \"Road\" by \"Al\""},
        {{0x66, 0, 13, 0x40, 0, 0, 0x37, 0, 1, 0, 3, 0xFF, 0xFF},
         "recv 0x66 book page request 0x40000037 page 3"},
        {Cat({{0x66, 0, 15, 0x40, 0, 0x10, 0x01, 0, 1, 0, 2, 0, 1}, T("x"), {0}}),
         "recv 0x66 book pages 0x40001001 records 1 page 2 lines 1"},
        {{0x71, 0, 12, 3, 0x40, 0, 0x10, 0x02, 0x40, 0, 0x10, 0x11},
         "recv 0x71 bulletin board sub-type 3 0x40001002 message 0x40001011"},
        {Cat({{0x71, 0, 17, 5, 0x40, 0, 0x10, 0x02, 0, 0, 0, 0, 3}, T("Hi"), {0, 0}}),
         "recv 0x71 bulletin board post 0x40001002 reply to 0x00000000 \"Hi\""},
        {{0x7D, 0, 0, 0x10, 0x01, 0, 1, 0, 3, 0x0E, 0x34, 0, 0},
         "recv 0x7D item menu choice 0x00001001 menu 1 choice 3"},
        {Cat({{0x75, 0, 0, 0x10, 0x01}, T("Wren"), Zeros(26)}),
         "recv 0x75 rename 0x00001001 \"Wren\""},
    };
    for (const auto& c : cases) EXPECT_EQ(DescribeReceived(c.message), c.line);
}

}  // namespace
