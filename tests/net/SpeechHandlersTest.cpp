/*
 * Feeds speech, group and follow messages to the handlers and checks where each text ends up: over
 * an object, in the system lines or nowhere. The fixture puts two objects into the world and sets
 * one of them on the ignore list before each test. World, player, journal and walker are globals,
 * so a test that loops over cases wipes the overhead texts itself; otherwise a text from one case
 * would be counted in the next.
 */
#include "net/HandlerTestSupport.h"

namespace {

constexpr uint32_t kSpeaker = 0x300;
constexpr uint32_t kIgnored = 0x301;
// SetUp never describes this serial, so a message that names it finds no object to carry the text.
constexpr uint32_t kUnknown = 0x399;
constexpr uint32_t kSystem = 0xFFFFFFFF;

class SpeechHandlersTest : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        Describe(kSpeaker, 0x0190, 101, 101);
        Describe(kIgnored, 0x0190, 102, 102);
        // The entry and its count are set together, so that slot 0 is the one ignored serial.
        g_App->ignoreSerials[0] = kIgnored;
        g_App->ignoreCount = 1;
    }

    // The name is written with a width of 30 and the text without one, as the last field. The
    // defaults give "Bob" as the name, which is what the expected journal lines and system lines
    // begin with.
    static Bytes Speech(uint32_t serial, uint8_t type, const std::string& text,
                        const std::string& name = "Bob") {
        return MsgBytes(0x1C, true)
            .U32(serial)
            .U16(0x0190)
            .U8(type)
            .U16(0x0035)
            .U16(3)
            .Text(name, 30)
            .Text(text)
            .Done();
    }
};

TEST_F(SpeechHandlersTest, EachSpeechTypeGoesOverTheSpeakerOrToTheSystemLines) {
    struct Case {
        const char* name;
        uint32_t serial;
        uint8_t type;
        std::vector<std::string> overSpeaker;  // the texts over Bob afterwards, newest first
        std::vector<std::string> systemLines;
        // Null means that the journal text is not checked for the case, not that the journal must
        // be empty.
        const char* journalLine;  // the newest journal line afterwards
    };
    // Type 1 goes to the system lines even when the serial is known; its prefix is "[System]" for
    // the system serial and the sent name otherwise. An unknown speaker's text falls back to the
    // system lines with no prefix, while an ignored speaker's text is dropped. Type 7 replaces
    // what is over the speaker, so "Old" is gone there.
    const Case cases[] = {
        {"say", kSpeaker, 0, {"Hail", "Old"}, {}, "Bob: Hail"},
        {"emote", kSpeaker, 2, {"Hail", "Old"}, {}, "Bob: Hail"},
        {"whisper", kSpeaker, 3, {"Hail", "Old"}, {}, "Bob: Hail"},
        {"yell", kSpeaker, 4, {"Hail", "Old"}, {}, "Bob: Hail"},
        {"unknown speaker", kUnknown, 0, {"Old"}, {"Hail"}, nullptr},
        {"ignored speaker", kIgnored, 0, {"Old"}, {}, nullptr},
        {"system", kSystem, 1, {"Old"}, {"[System]: Hail"}, nullptr},
        {"system with a name", kSpeaker, 1, {"Old"}, {"Bob: Hail"}, nullptr},
        {"label", kSpeaker, 6, {"Hail", "Old"}, {}, "You see: Hail"},
        {"label of the system", kSystem, 6, {"Old"}, {"Hail"}, nullptr},
        {"replace", kSpeaker, 7, {"Hail"}, {}, "Bob: Hail"},
        {"replace, unknown", kUnknown, 7, {"Old"}, {"Hail"}, nullptr},
        {"type 5", kSpeaker, 5, {"Old"}, {}, nullptr},
        {"type 8", kSpeaker, 8, {"Old"}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CItem* speaker = g_World->FindObject(kSpeaker);
        speaker->DeleteOverheadTexts();
        // The seeded text tells adding from replacing: a say must leave {"Hail", "Old"}, a replace
        // only {"Hail"}.
        speaker->AddOverheadText("Old", 0, 3, nullptr);
        g_World->FindObject(kIgnored)->DeleteOverheadTexts();
        while (g_GumpManager->ownerlessBarks) delete g_GumpManager->ownerlessBarks.Get();
        g_Journal.SetNextLine(kJournalPlain, "");
        g_Journal.Clear();

        Feed(Speech(c.serial, c.type, "Hail"));
        EXPECT_EQ(Overhead(speaker), c.overSpeaker);
        EXPECT_EQ(Overhead(g_World->FindObject(kIgnored)), std::vector<std::string>{});
        EXPECT_EQ(SystemLines(), c.systemLines);
        // A bark over the speaker writes its journal line with the speaker's name or "You see:".
        if (c.journalLine) {
            ASSERT_NE(g_Journal.tail, nullptr);
            EXPECT_STREQ(g_Journal.tail->text, c.journalLine);
        }
        // Whatever kind a speech type set for its own journal line, the next line must be plain
        // again.
        EXPECT_EQ(g_Journal.nextLineKind, kJournalPlain);
    }
}

TEST_F(SpeechHandlersTest, TheFilterMasksTheCopyAndNeverTheMessage) {
    g_App->obscenityFilter = 1;
    std::snprintf(g_App->obsceneWords[0], kNameSize, "%s", "darn");
    g_App->obsceneCount = 1;
    Bytes msg = Speech(kUnknown, 0, "oh darn");
    const Bytes before = msg;
    // The reader is built over msg itself instead of going through Feed, so a write into the
    // message by the handler would show in the comparison with the copy taken before.
    MsgReader reader(msg.data(), static_cast<uint32_t>(msg.size()));
    OnMsgSpeech(reader);
    EXPECT_EQ(msg, before);
    ASSERT_EQ(SystemLines().size(), 1u);
    // The three characters before the listed word must survive, and the whole must differ from "oh
    // darn"; which characters the mask uses is left open.
    EXPECT_EQ(SystemLines()[0].substr(0, 3), "oh ");
    EXPECT_NE(SystemLines()[0], "oh darn");
}

TEST_F(SpeechHandlersTest, NothingIsSaidWhileTheDeathFadeRuns) {
    g_DeathFadeCounter = 3;
    // Without the fade this same message would reach the system lines, as the "unknown speaker"
    // case above shows, so the empty list is due to the counter.
    Feed(Speech(kUnknown, 0, "Hail"));
    EXPECT_EQ(SystemLines(), std::vector<std::string>{});
}

TEST_F(SpeechHandlersTest, GroupRemarksByTheirPair) {
    struct Case {
        uint32_t a, b;
        std::vector<std::string> overPlayer, overSpeaker;
    };
    // A first serial of zero puts a remark over the player, and the second serial picks which one.
    // With the player first, the remark goes over the second object if it is known. Another first
    // serial shows nothing.
    const Case cases[] = {
        {0, 0, {"Illegal group."}, {}},
        {0, 1, {"Removed from group."}, {}},
        {kPlayerSerial, kSpeaker, {}, {"Now grouped."}},
        {kPlayerSerial, kUnknown, {}, {}},
        {kSpeaker, kSpeaker, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        g_Player->DeleteOverheadTexts();
        g_World->FindObject(kSpeaker)->DeleteOverheadTexts();
        Feed(MsgBytes(0x39).U32(c.a).U32(c.b).Done());
        EXPECT_EQ(Overhead(g_Player), c.overPlayer);
        EXPECT_EQ(Overhead(g_World->FindObject(kSpeaker)), c.overSpeaker);
    }
}

TEST_F(SpeechHandlersTest, FollowWithNoLeaderAndAKnownOneShowsBothLines) {
    g_Walker->running = 1;
    // Zero as the first serial gives the stop line over the player, and the known second serial
    // gives the start line over that object, both from one message.
    Feed(MsgBytes(0x15).U32(0).U32(kSpeaker).Done());
    EXPECT_EQ(Overhead(g_Player), std::vector<std::string>{"No longer following."});
    EXPECT_EQ(Overhead(g_World->FindObject(kSpeaker)), std::vector<std::string>{"Now following."});
    EXPECT_EQ(g_Walker->running, 1u);  // stopped following, then following again
    ASSERT_NE(g_Journal.tail, nullptr);
    EXPECT_STREQ(g_Journal.tail->text, "???: Now following.");
}

}  // namespace
