/*
 * Checks the lines the client itself puts on screen and the commands typed after a dot, reading
 * the newest ownerless bark and the bytes sent. The bark list, the journal and the player are
 * globals, so the tests empty or restore what they touch.
 */
#include "TextLineTestKit.h"
#include "gump/CBarkGump.h"
#include "ingame/DotCommands.h"
#include "world/CPlayer.h"

namespace {

using SystemMessageTest = TextLineFixture;

std::string NewestBark() {
    CBarkGump* bark = g_GumpManager->ownerlessBarks;
    return bark ? bark->text : "<none>";
}

TEST_F(SystemMessageTest, ALineInAnExistingFontIsAnOwnerlessPlainBark) {
    // Marks the next line as speech first, so the check below proves that the message sets the
    // kind back to plain.
    g_Journal.SetNextLine(kJournalSpeaker, "Ardo");
    EXPECT_EQ(ShowSystemMessage(0x22, 3, "Welcome"), 1);
    EXPECT_EQ(NewestBark(), "Welcome");
    EXPECT_EQ(g_GumpManager->ownerlessBarks->hue, 0x22);
    EXPECT_EQ(g_Journal.nextLineKind, kJournalPlain);
    g_Journal.SetNextLine(kJournalPlain, "");
}

TEST_F(SystemMessageTest, AMissingFontShowsNothing) {
    EXPECT_EQ(ShowSystemMessage(0x22, 9, "Welcome"), 0);
    EXPECT_EQ(NewestBark(), "<none>");
}

TEST_F(SystemMessageTest, BeginHelpRequestAsksForTheReason) {
    BeginHelpRequest();
    EXPECT_EQ(NewestBark(), "Please enter the reason for this help request and press enter.");
    EXPECT_EQ(g_GumpManager->ownerlessBarks->hue, 946);
}

TEST_F(SystemMessageTest, DotCommandsRunByTheirFirstWord) {
    // The player where the server placed it.
    g_Player = new CPlayer(1, 400, 0);
    g_Player->x = 1400;
    g_Player->y = 1600;
    g_Player->z = -5;
    struct Case {
        const char* line;
        bool echo;
        const char* bark;  // the newest ownerless bark afterwards
        Bytes sent;
    };
    // Leading blanks and letter case do not matter, and an echo shows the word in lower case. An
    // unknown word such as goto does nothing, not even an echo.
    const Case cases[] = {
        {"  WHERE", false, "You are at: 1400 1600 -5 in .", {}},
        {"where now", true, "You are at: 1400 1600 -5 in .", {}},
        {"who", true, ".who ", {}},
        {"Query  x", true, ".query  x", {}},
        // One blank after the word is skipped; the rest is the argument.
        {"action  bow", false, "<none>", Bytes{0x12, 0x00, 0x09, 199} + Chars(" bow") + Bytes{0}},
        {"helpme stuck here", false, "<none>", HelpRequest("stuck here")},
        {"goto 10 10", true, "<none>", {}},
        {"", true, "<none>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        while (g_GumpManager->ownerlessBarks) delete g_GumpManager->ownerlessBarks.Get();
        ProcessDotCommand(c.line, c.echo);
        EXPECT_EQ(NewestBark(), c.bark);
        // Nothing in the loop clears the sent bytes, so the cases rely on Sent() returning only
        // new ones: goto expects none right after helpme has sent some.
        EXPECT_EQ(Sent(), c.sent);
    }
    g_Player->Release();
    // Without a player the answer gives zeros as the position.
    ProcessDotCommand("where", false);
    EXPECT_EQ(NewestBark(), "You are at: 0 0 0 in .") << "no player";
}

}  // namespace
