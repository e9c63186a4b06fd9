// The desktop file: the bytes a save writes for the player's own windows, and what a restore
// reopens, keeps pending and sends to the server.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "OwnWindowsKit.h"
#include "gump/MainMenuCallbacks.h"
#include "ingame/CSpellIconGump.h"
#include "ingame/CStatusGump.h"
#include "ingame/CTextGump.h"
#include "ingame/SkillTables.h"
#include "net/CConnection.h"

namespace {

// Four different bytes, so a mix-up of byte order shows: the file holds the serial low byte first,
// the messages high byte first.
constexpr uint32_t kSerial = 0x01020304;

// Builds the string byte by byte, so zero bytes stay in it, where a string made from a plain
// literal would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// The serial 0x01020304 as the file holds it.
const std::string kSerialBytes = Bytes({0x04, 0x03, 0x02, 0x01});
// MsgUse and MsgMobileQuery (status 4, skills 5) of that serial.
const std::string kUse = Bytes({0x06, 0x01, 0x02, 0x03, 0x04});
const std::string kStatusQuery =
    Bytes({0x34, 0x56, 0x45, 0x4C, 0x44, 0x04, 0x01, 0x02, 0x03, 0x04});
const std::string kSkillQuery = Bytes({0x34, 0x56, 0x45, 0x4C, 0x44, 0x05, 0x01, 0x02, 0x03, 0x04});

// Runs save and restore against a temporary folder, with a player in the world and a connection
// whose send buffer shows what a restore asks the server for.
class DesktopFileTest : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        AddOwnWindowArt(art);
        Open(art);
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      folder.Path().c_str());
        g_App->connection = new CConnection;
        // Slots count from 0 and file names from 1, so slot 1 uses desktop.vn2.
        g_App->currentSlot = 1;
        g_WorldEnteredFlag = 1;
        MakePlayer(kSerial);
    }
    // The gumps go before the world objects, since paperdoll and status gumps hold a pointer to
    // their owner.
    void TearDown() override {
        g_GumpManager.Destroy();
        ReleaseWorldObjects();
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
    }

    // The journal (272 x 300) and the player's status gump, linked at the front at (x, y).
    static CTextGump* Journal(int32_t x, int32_t y) {
        auto* journal = new CTextGump(x, y);
        journal->AddToParent(nullptr);
        return journal;
    }
    // The constructor takes no position, so x and y are written after the gump is linked.
    static CStatusGump* Status(int32_t x, int32_t y) {
        auto* status = new CStatusGump(Player(), false);
        status->AddToParent(nullptr);
        status->x = x;
        status->y = y;
        return status;
    }
    static CRenderObj* Player() { return g_Player; }

    // Leaves the buffer as it is, so a test with several rounds has to set sendFill to 0 between
    // them.
    std::string Sent() {
        CConnection& c = *g_App->connection;
        return std::string(reinterpret_cast<const char*>(c.sendBuffer), c.sendFill);
    }
    // Writes the file of slot 1 and reads it back. After the serial, a record is a type byte, x
    // and y as signed 16-bit values with the low byte first, and one byte for minimised or, for
    // type 8, the spell number. Types 2 and 4 add a 16-bit width and height.
    void Restore(const std::string& records, const std::string& serial = kSerialBytes) {
        folder.Write("desktop.vn2", serial + records);
        Manager().RestoreDesktop();
    }
    // Manager().head is the front gump and next leads towards the back.
    std::string FrontToBack() {
        std::string out;
        for (CGump* g = Manager().head; g; g = g->next) out += (out.empty() ? "" : " ") + Label(g);
        return out;
    }

    TempFolder folder;
};

TEST_F(DesktopFileTest, SaveWritesThePlayersWindowsBackToFrontWithSignedPositions) {
    TestGump* doll = Add(nullptr, "paperdoll", -20, -3, 20, 10, kPaperdoll);
    doll->owner = Player();
    CMobile* other = NewMobile(0x300);
    Add(nullptr, "paperdoll", 5, 5, 20, 10, kPaperdoll)->owner = other;  // not saved
    CStatusGump* status = Status(600, 0);
    CGump::Minimize(status);  // its minimised place is (0, 0)
    // What is saved is the place the gump has now, in its minimised state: 600 is 0x0258, written
    // as 58 02.
    status->x = 600;
    CTextGump* journal = Journal(0, 0);
    // Resized before it is minimised: the record must still hold the full size, 272 x 360 (10 01,
    // 68 01), next to the minimised position -5, 300.
    journal->Resize(272, 360);
    CGump::Minimize(journal);
    journal->x = -5;  // its minimised picture dragged there
    journal->y = 300;
    TestGump* skills = Add(nullptr, "skills", 50, 60, 20, 10);  // a stand-in in the skill slot
    skills->width = 300;
    skills->height = 400;
    // The save knows the skill window by this slot, not by its class, so a plain test gump will
    // do.
    Manager().skillGump = skills;
    (new CSpellIconGump(10, 20, 32))->AddToParent(nullptr);           // spell 33
    Manager().fightingGump = Add(nullptr, "fighting", 1, 2, 20, 10);  // a stand-in in the slot
    (void)doll;

    Manager().SaveDesktop();

    // The backmost window comes first. A restore puts each window it makes in front of the last,
    // so this order rebuilds the stack.
    EXPECT_EQ(folder.Read("desktop.vn2"),
              kSerialBytes +
                  Bytes({0x00, 0xEC, 0xFF, 0xFD, 0xFF, 0x00,                          // paperdoll
                         0x01, 0x58, 0x02, 0x00, 0x00, 0x01,                          // status
                         0x02, 0xFB, 0xFF, 0x2C, 0x01, 0x01, 0x10, 0x01, 0x68, 0x01,  // journal
                         0x04, 0x32, 0x00, 0x3C, 0x00, 0x00, 0x2C, 0x01, 0x90, 0x01,  // skills
                         0x08, 0x0A, 0x00, 0x14, 0x00, 0x21,                          // spell 33
                         0x07, 0x01, 0x00, 0x02, 0x00, 0x00}));                       // fighting
}

TEST_F(DesktopFileTest, SaveWritesNothingOutsideTheWorldOrTheSlotsOrWithoutAFolder) {
    struct Case {
        const char* what;
        uint32_t worldEntered;
        uint32_t slot;
        bool folderMissing;
    };
    for (const Case& c : {Case{"not in the world", 0, 1, false}, Case{"slot 5", 1, 5, false},
                          Case{"no folder", 1, 1, true}}) {
        g_WorldEnteredFlag = c.worldEntered;
        g_App->currentSlot = c.slot;
        // This case has to stay last, because the install folder is not set back for a later
        // round.
        if (c.folderMissing)
            std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/gone/",
                          folder.Path().c_str());
        // Gives the save something to write, so that a missing file comes from the condition under
        // test and not from an empty desktop.
        Journal(1, 1);
        Manager().SaveDesktop();
        for (const char* name : {"desktop.vn1", "desktop.vn2", "desktop.vn5", "desktop.vn6"})
            EXPECT_FALSE(folder.Exists(name)) << c.what << " " << name;
        // A save must not create the missing folder either.
        EXPECT_FALSE(folder.Exists("gone")) << c.what;
    }
}

TEST_F(DesktopFileTest, RestoreReopensTheWindowsAndAsksForThePaperdollStatusAndSkills) {
    // Cleared first, so that the true value checked below can only come from this restore.
    SkillWindowWanted = false;
    Restore(Bytes({0x00, 0xEC, 0xFF, 0x05, 0x00, 0x01,                          // paperdoll
                   0x01, 0x58, 0x02, 0x00, 0x00, 0x00,                          // status
                   0x02, 0x0A, 0x00, 0x14, 0x00, 0x01, 0x18, 0x01, 0x68, 0x01,  // journal
                   0x04, 0x32, 0x00, 0x3C, 0x00, 0x00, 0x2C, 0x01, 0x90, 0x01,  // skills
                   0x08, 0x64, 0x00, 0xC8, 0x00, 0x07,                          // spell 7
                   0x07, 0x1E, 0x00, 0x28, 0x00, 0x01}));                       // fighting

    // The requests go out in file order. The journal, the spell icon and the fighting window are
    // made at once and send nothing.
    EXPECT_EQ(Sent(), kUse + kStatusQuery + kSkillQuery);
    // The status gump was made first, then the journal in front of it.
    EXPECT_EQ(FrontToBack(), "fightingstyle gump spellicon gump text gump status gump");
    // The skill list that answers opens the skill window.
    EXPECT_TRUE(SkillWindowWanted);
    SkillWindowWanted = false;

    // The paperdoll and the skill window open only when the server answers, so their layouts wait
    // here, in file order, until TakePendingRecord hands them out.
    ASSERT_EQ(Manager().pendingRestore, 1u);
    ASSERT_EQ(Manager().pendingCount, 2);
    const DesktopRecord& doll = Manager().pendingRecords[0];
    EXPECT_EQ(doll.type, 0);
    EXPECT_EQ(doll.minimised, 1u);
    EXPECT_EQ(doll.x, -20);
    EXPECT_EQ(doll.y, 5);
    const DesktopRecord& skills = Manager().pendingRecords[1];
    EXPECT_EQ(skills.type, 4);
    EXPECT_EQ(skills.minimised, 0u);
    EXPECT_EQ(skills.x, 50);
    EXPECT_EQ(skills.y, 60);
    EXPECT_EQ(skills.width, 300);
    EXPECT_EQ(skills.height, 400);

    CGump* fighting = Manager().head;
    EXPECT_EQ(static_cast<CGump*>(Manager().fightingGump), fighting);
    EXPECT_TRUE(fighting->IsFightingGump());
    EXPECT_EQ(fighting->minimised, 1u);  // made at (0, 0), then minimised and placed
    EXPECT_EQ(fighting->x, 30);
    EXPECT_EQ(fighting->y, 40);
    // The file has one position per window. For a minimised one it is the minimised place, so the
    // full-size place stays where the window was made.
    EXPECT_EQ(fighting->restoreX, 0);

    ASSERT_TRUE(fighting->next->IsSpellIconGump());
    auto* spell = static_cast<CSpellIconGump*>(fighting->next);
    EXPECT_EQ(spell->SpellNumber(), 7);
    EXPECT_EQ(spell->x, 100);
    EXPECT_EQ(spell->y, 200);

    CGump* journal = spell->next;
    ASSERT_TRUE(journal->IsTextGump());
    // The record asks for a width of 0x0118, or 280, while the height of 0x0168, or 360, is taken.
    EXPECT_EQ(journal->width, 272);  // the scroll's own: a saved width does not change it
    EXPECT_EQ(journal->height, 360);
    EXPECT_EQ(journal->minimised, 1u);
    EXPECT_EQ(journal->x, 10);
    EXPECT_EQ(journal->y, 20);

    CGump* status = journal->next;
    ASSERT_TRUE(status->IsStatusGump());
    EXPECT_EQ(status->next, nullptr);
    EXPECT_EQ(status->owner, Player());
    EXPECT_EQ(status->minimised, 0u);
    EXPECT_EQ(status->x, 600);
    EXPECT_EQ(status->y, 0);
}

TEST_F(DesktopFileTest, ASaveRestoresInItsStackingOrder) {
    // Made from back to front: journal, spell icon, status. The save writes them in that order,
    // and the restore has to end with the status gump in front again.
    Journal(1, 1);
    (new CSpellIconGump(0, 0, 2))->AddToParent(nullptr);
    Status(2, 2);
    Manager().SaveDesktop();
    Manager().CloseAll();

    Manager().RestoreDesktop();
    EXPECT_EQ(FrontToBack(), "status gump spellicon gump text gump");
}

TEST_F(DesktopFileTest, AFileOfAnotherCharacterIsIgnored) {
    // A paperdoll and a journal record, both well formed, so the serial that differs in its first
    // byte is what stops them.
    Restore(Bytes({0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x01, 0x00, 0x01, 0x00, 0x00, 0x10,
                   0x00, 0x10, 0x00}),
            Bytes({0x05, 0x03, 0x02, 0x01}));
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(Manager().head, nullptr);
    EXPECT_EQ(Manager().pendingRestore, 0u);
    EXPECT_EQ(Manager().pendingCount, 0);
}

TEST_F(DesktopFileTest, ADeadPlayersPaperdollIsSkippedAndTheNextRecordRead) {
    // With this graphic the player counts as dead: no use message is sent and nothing is left
    // pending, but the six bytes are still stepped over, so the status record after them is read
    // correctly.
    g_Player->graphic = 402;
    Restore(Bytes({0x00, 0x01, 0x00, 0x01, 0x00, 0x00,     // paperdoll
                   0x01, 0x02, 0x00, 0x03, 0x00, 0x01}));  // status
    EXPECT_EQ(Sent(), kStatusQuery);
    EXPECT_EQ(Manager().pendingCount, 0);
    EXPECT_EQ(Manager().pendingRestore, 0u);
    ASSERT_NE(Manager().head, nullptr);
    EXPECT_TRUE(Manager().head->IsStatusGump());
    EXPECT_EQ(Manager().head->owner, Player());
    EXPECT_EQ(Manager().head->minimised, 1u);
    EXPECT_EQ(Manager().head->x, 2);
    EXPECT_EQ(Manager().head->y, 3);
}

TEST_F(DesktopFileTest, UnknownTypesAndCutRecordsEndTheReading) {
    // Stands before and after the bad record. A single status query and a single gump then show
    // that the first was read and that nothing after the bad record was.
    const std::string status = Bytes({0x01, 0x02, 0x00, 0x03, 0x00, 0x00});
    struct Case {
        const char* what;
        std::string rest;  // after one whole status record
    };
    for (const Case& c :
         {Case{"type 3", Bytes({0x03, 0x01, 0x00, 0x01, 0x00, 0x00}) + status},
          Case{"type 9", Bytes({0x09}) + status},
          Case{"cut journal", Bytes({0x02, 0x01, 0x00, 0x01, 0x00, 0x00, 0x10, 0x00, 0x10})},
          Case{"cut status", Bytes({0x01, 0x01, 0x00})}}) {
        // Clears the windows and the sent bytes of the round before, which would otherwise add to
        // this one's.
        Manager().CloseAll();
        g_App->connection->sendFill = 0;
        Restore(status + c.rest);
        EXPECT_EQ(Sent(), kStatusQuery) << c.what;
        EXPECT_EQ(FrontToBack(), "status gump") << c.what;
    }
}

TEST_F(DesktopFileTest, RecordsBeyondFiftyAndOutOfRangeValuesAreDropped) {
    std::string records;
    // x counts up from 0, so the 50th record, the last one kept, has x 49 and the 51st would have
    // 50.
    for (int i = 0; i < 51; ++i) records += Bytes({0x00, i, 0x00, 0x00, 0x00, 0x00});
    records += Bytes({0x04, 0x01, 0x00, 0x01, 0x00, 0x00, 0x10, 0x00, 0x10, 0x00});  // 52nd
    // From here on one value in each record is out of range, up to spell 64, the highest that is
    // taken. Since that last record opens its icon, a dropped record does not end the reading.
    records += Bytes({0x02, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00});  // width 0
    records += Bytes({0x02, 0x01, 0x00, 0x01, 0x00, 0x00, 0x10, 0x00, 0xE1, 0x01});  // height 481
    records += Bytes({0x08, 0x01, 0x00, 0x01, 0x00, 0x00});                          // spell 0
    records += Bytes({0x08, 0x01, 0x00, 0x01, 0x00, 0x41});                          // spell 65
    records += Bytes({0x08, 0x01, 0x00, 0x01, 0x00, 0x40});                          // spell 64
    Restore(records);

    ASSERT_EQ(Manager().pendingCount, kMaxPendingDesktopRecords);
    EXPECT_EQ(Manager().pendingRecords[49].x, 49);
    std::string uses;
    for (int i = 0; i < 50; ++i) uses += kUse;
    // The dropped records send nothing: 50 uses for 51 paperdolls, and no skill query for the 52nd
    // record.
    EXPECT_EQ(Sent(), uses);
    EXPECT_EQ(FrontToBack(), "spellicon gump");
    EXPECT_EQ(static_cast<CSpellIconGump*>(Manager().head)->SpellNumber(), 64);
}

TEST_F(DesktopFileTest, AnOptionsRecordWithoutItsArtIsSkipped) {
    // The options art is missing: the factory shows its error and gives no window.
    Restore(Bytes({0x06, 0x01, 0x00, 0x01, 0x00, 0x01,     // options
                   0x01, 0x02, 0x00, 0x03, 0x00, 0x00}));  // status
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Missing ClientCfg GUMP art!");
    EXPECT_EQ(FrontToBack(), "status gump");
}

TEST_F(DesktopFileTest, NoFileOrASlotOutsideTheFiveChangesNothing) {
    Manager().RestoreDesktop();  // no desktop.vn2
    // A valid status record under the name that slot 5 would give, so the empty result comes from
    // the slot check and not from a missing file.
    folder.Write("desktop.vn6", kSerialBytes + Bytes({0x01, 0x02, 0x00, 0x03, 0x00, 0x00}));
    g_App->currentSlot = 5;
    Manager().RestoreDesktop();
    EXPECT_EQ(Manager().head, nullptr);
    EXPECT_EQ(Sent(), "");
}

TEST_F(DesktopFileTest, APendingPaperdollLayoutGoesOnlyToThePlayersPaperdoll) {
    Restore(Bytes({0x00, 0x01, 0x00, 0x02, 0x00, 0x01,  // paperdoll
                   0x04, 0x03, 0x00, 0x04, 0x00, 0x00, 0x10, 0x00, 0x20, 0x00}));
    CMobile* other = NewMobile(0x300);
    DesktopRecord taken;
    // A refused call leaves the record in place, so the player's paperdoll can still take it two
    // lines on.
    EXPECT_FALSE(Manager().TakePendingRecord(0, other, taken));
    EXPECT_FALSE(Manager().TakePendingRecord(0, nullptr, taken));
    ASSERT_TRUE(Manager().TakePendingRecord(0, Player(), taken));
    EXPECT_EQ(taken.x, 1);
    EXPECT_EQ(taken.y, 2);
    EXPECT_EQ(taken.minimised, 1u);
    EXPECT_EQ(Manager().pendingCount, 1);
    EXPECT_EQ(Manager().pendingRecords[0].type, 4);  // moved down one place
    EXPECT_EQ(Manager().pendingRestore, 1u);
    // The skills layout needs no owner. Taking the last record also sets pendingRestore back to 0.
    ASSERT_TRUE(Manager().TakePendingRecord(4, nullptr, taken));
    EXPECT_EQ(taken.height, 32);
    EXPECT_EQ(Manager().pendingRestore, 0u);
    EXPECT_FALSE(Manager().TakePendingRecord(4, nullptr, taken));
}

TEST_F(DesktopFileTest, QuitGameSavesTheDesktopAndEndsWithExitCodeZero) {
    Journal(1, 1);
    // QuitGame ends the process, so it runs in a child process. Its changes in memory are lost to
    // this one, and the file on disk is what can be checked: a journal at (1, 1) of 272 x 300.
    EXPECT_EXIT(QuitGame(nullptr), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.Read("desktop.vn2"),
              kSerialBytes + Bytes({0x02, 0x01, 0x00, 0x01, 0x00, 0x00, 0x10, 0x01, 0x2C, 0x01}));
}

}  // namespace
