/*
 * Feeds the edit messages of a server to the client's handlers and checks what they leave in
 * memory and in the data files of a temporary program folder. Tile data, art, multi, skill and
 * region patches are taken only in edit mode, which needs both the config flag and an address that
 * is not zero. Each test starts from freshly written files, opened through the shared g_DataFiles
 * and g_RegionTable. Refusals are tested by comparing file contents before and after, accepted
 * patches by reading the index record, the data and the loaded records.
 */
#include "net/EditModeHandlers.h"

#include <array>
#include <filesystem>

#include "fixtures/DataFileSet.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/MultiFile.h"
#include "net/HandlerTestSupport.h"
#include "shell/CDataFiles.h"
#include "shell/CRegionTable.h"
#include "shell/Config.h"

namespace {

using fixtures::IndexEntry;
using fixtures::IndexRecordBytes;

// Index entries 0 to count - 1, all absent.
std::vector<IndexEntry> AbsentEntries(int count) {
    return std::vector<IndexEntry>(static_cast<size_t>(count), IndexEntry::Absent());
}

// The installed files of a program folder (tiledata.mul, the art, multi and skill pairs and
// regions.mul) opened for the handlers.
class EditModeHandlersTest : public HandlerTest {
public:
    // Files() compares just these names, so a change to a file that is not listed here would go
    // unnoticed.
    static constexpr const char* kFiles[] = {"tiledata.mul", "artidx.mul", "art.mul",
                                             "multi.idx",    "multi.mul",  "skills.idx",
                                             "skills.mul",   "regions.mul"};

    // The order matters: the base set-up comes first because the install folder is read from
    // g_App, and the files must be written before g_DataFiles opens them. The minimal set goes in
    // first and the test's own files then replace some of it.
    void SetUp() override {
        HandlerTest::SetUp();
        const std::string program = g_App->installFolder;
        fixtures::WriteMinimalDataFiles(program);
        folder.Write("tiledata.mul", TileDataFile({}, {}));
        // Entries 0 and 1 are absent; 2 and 3 hold 2048 bytes each with the extras 5 and 6, so a
        // patch can be told from what was there.
        fixtures::WriteIndexedPair(program, "artidx.mul", "art.mul",
                                   {IndexEntry::Absent(), IndexEntry::Absent(),
                                    IndexEntry::Of(std::string(2048, '\x11'), 5),
                                    IndexEntry::Of(std::string(2048, '\x22'), 6)});
        fixtures::WriteIndexedPair(program, "multi.idx", "multi.mul", AbsentEntries(8));
        fixtures::WriteIndexedPair(program, "skills.idx", "skills.mul", AbsentEntries(4));
        g_DataFiles.Construct();
        g_DataFiles->Open();
        g_RegionTable.Construct();
        SetEditMode(true);
    }
    // Undoes SetUp in reverse, so no open file or edit mode is left in the globals for the next
    // test.
    void TearDown() override {
        SetEditMode(false);
        g_RegionTable.Destroy();
        g_DataFiles.Destroy();
        HandlerTest::TearDown();
    }

    // Sets the flag and the address together. Switched off, the address is zero too, which the
    // first test uses when it turns on the flag alone.
    static void SetEditMode(bool on) {
        g_Config.hasEditServer = on;
        g_Config.editServer = on ? ServerAddress{0x7F000001, 2593} : ServerAddress{};
    }

    // A file that does not exist reads as "-", so creating one counts as a change just as
    // rewriting one does.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const char* name : kFiles)
            files[name] = std::filesystem::exists(folder.File(name)) ? folder.Read(name) : "-";
        return files;
    }
    // The 12-byte index record of entry n.
    std::string IndexRecord(const char* indexName, int n) const {
        // Records lie one after another from the start: entry 5 is bytes 60 to 71.
        return folder.Read(indexName).substr(static_cast<size_t>(n) * 12, 12);
    }
};

// A region message: name, slot, coords 1..6, the edit tools' value, text, values and flag.
Bytes RegionMsg(const std::string& name, uint32_t slot, const std::string& text = "shore") {
    // The fields must stay in this order, since the handler reads them by position. Names and
    // texts fill 40 bytes each, and the six coords are 100, 200 and so on to 600, so a swapped
    // pair would show.
    MsgBytes m(0x57);
    m.Text(name, 40).U32(slot);
    for (int i = 1; i <= 6; ++i) m.U16(static_cast<uint32_t>(i * 100));
    m.U32(0xCAFEF00D).Text(text, 40).U16(11).U16(12).U16(13).U8(14).U16(15);
    return m.Done();
}

// One message of every kind, each valid as a server would send it.
std::vector<Bytes> EveryEditMessage() {
    // A land record is 4 + 2 + 20 = 26 bytes, and 32 of them after an 11-byte head give the 843
    // bytes of the whole message.
    MsgBytes land(0x41, true);
    land.U32(511).U32(0);
    for (int i = 0; i < 32; ++i) land.U32(0x40).U16(7).Text("grass", 20);
    MsgBytes items(0x41, true);
    items.U32(512).U32(0);
    for (int i = 0; i < 32; ++i)
        items.U32(0x200).U8(1).U8(2).U32(3).U16(4).U16(5).U16(6).U8(7).Text("box", 20);
    // The art patch has the entry number 2, the extra 9, a presence of 0 and then the picture's
    // 2048 bytes.
    MsgBytes art(0x42, true);
    art.U32(2).U32(9).U32(0);
    for (int i = 0; i < 2048; ++i) art.U8(0x33);
    MsgBytes e3e(0x3E);
    for (int i = 0; i < 9; ++i) e3e.U32(static_cast<uint32_t>(i));
    MsgBytes e40(0x40);
    for (int i = 0; i < 200; ++i) e40.U8(static_cast<uint32_t>(i));
    MsgBytes e43(0x43);
    for (int i = 0; i < 552; ++i) e43.U8(static_cast<uint32_t>(i));
    MsgBytes e44(0x44);
    for (int i = 0; i < 712; ++i) e44.U8(static_cast<uint32_t>(i));
    // Tests pick messages by index: 0 is the land group, 1 the item group and 2 the art patch. A
    // new message belongs after these.
    return {
        land.Done(),
        items.Done(),
        art.Done(),
        MsgBytes(0x42, true).U32(3).U32(0).U32(0xFFFFFFFF).Done(),
        MsgBytes(0x92, true).U32(1).U32(0).U16(5).U16(1).U16(2).U16(3).U32(1).Done(),
        MsgBytes(0x94, true).U8(2).U32(0).Text("Mining").Done(),
        RegionMsg("Town", 7),
        e3e.Done(),
        MsgBytes(0x3F, true).U32(1).U32(1).U32(2).U16(3).U8(4).U8(5).U8(6).U16(7).Done(),
        e40.Done(),
        e43.Done(),
        e44.Done(),
        MsgBytes(0x45).U32(9).Done(),
    };
}

TEST_F(EditModeHandlersTest, OutsideEditModeEveryMessageIsDroppedAndNoFileChanges) {
    g_RegionTable->SetRegion(3, CRegion{});  // writes regions.mul once, empty
    SetEditMode(false);
    // Taken after regions.mul exists, so the region message would have a file to change.
    const auto before = Files();
    for (const Bytes& msg : EveryEditMessage()) Feed(msg);
    EXPECT_EQ(Files(), before);
    // The loaded records must stay as they were too: these are ones that the land, item and region
    // messages above would have set.
    EXPECT_EQ(GetTileDataLand(16383).textureId, 0);
    EXPECT_EQ(GetTileDataItem(0).flags, 0u);
    EXPECT_EQ(g_RegionTable->Region(7), nullptr);

    // An "EditServer" of address 0 is no edit server either.
    g_Config.hasEditServer = true;
    for (const Bytes& msg : EveryEditMessage()) Feed(msg);
    EXPECT_EQ(Files(), before);
}

// The group number selects the part: 0 to 511 are land and 512 onwards are items, 32 records to a
// group. Group 511 starts at land record 511 * 32 = 16352, and group 512 is item group 0.
TEST_F(EditModeHandlersTest, TileDataGroupsGoToTheLandAndItemPartsInFileOrder) {
    const auto messages = EveryEditMessage();
    Feed(messages[0]);  // group 511: land records 16352 to 16383
    Feed(messages[1]);  // group 512: item records 0 to 31
    EXPECT_EQ(GetTileDataLand(16352).textureId, 7);
    EXPECT_EQ(GetTileDataLand(16383).flags, 0x40u);
    // The records just outside the patched groups, this one and item 32 below, must not change.
    EXPECT_EQ(GetTileDataLand(16351).textureId, 0);
    EXPECT_STREQ(GetTileDataLand(16383).name, "grass");
    const TileDataItem& item = GetTileDataItem(31);
    EXPECT_EQ(item.flags, 0x200u);
    EXPECT_EQ(item.weight, 1);
    EXPECT_EQ(item.layer, 2);
    EXPECT_EQ(item.staticAmount, 3u);
    EXPECT_EQ(item.animation, 4);
    EXPECT_EQ(item.staticHue, 5);
    EXPECT_EQ(item.lightId, 6);
    EXPECT_EQ(item.height, 7);
    EXPECT_EQ(GetTileDataItem(32).flags, 0u);

    // The file holds the groups in its own little-endian form.
    std::map<int, FixtureLand> land;
    std::map<int, FixtureItem> items;
    for (int i = 0; i < 32; ++i) {
        land[i] = {0x40, 7, "grass"};
        items[i] = {0x200, 1, 2, 3, 4, 5, 6, 7, "box"};
    }
    const std::string file = folder.Read("tiledata.mul");
    // A land group takes 4 + 32 * 26 = 836 bytes. The item part starts after 512 of them, at
    // 428032, and an item group takes 4 + 32 * 37 = 1188.
    EXPECT_EQ(file.substr(511 * 836, 836), LandGroup(0, land));
    EXPECT_EQ(file.substr(428032, 1188), ItemGroup(0, items));
    EXPECT_EQ(file.substr(510 * 836, 836), LandGroup(0, {}));
}

TEST_F(EditModeHandlersTest, ATileDataPatchCutShortOrPastTheLastGroupChangesNothing) {
    const std::string before = folder.Read("tiledata.mul");
    Bytes group1024 = EveryEditMessage()[1];
    // The group number is in bytes 3 to 6, high byte first, so 0x0200 becomes 0x0400. The last
    // group is 1023.
    group1024[5] = 0x04;  // 512 -> 1024
    group1024[6] = 0x00;
    Bytes cut = EveryEditMessage()[0];  // the land form has 843 bytes
    cut.pop_back();
    // The length field is shortened along with the data, so the message is whole in itself and
    // only the handler's own size check can refuse it.
    cut[1] = 842 >> 8;
    cut[2] = 842 & 0xFF;
    Feed(MsgBytes(0x41, true).U32(600).U32(0).Done());  // no records
    Feed(group1024);
    Feed(cut);
    EXPECT_EQ(folder.Read("tiledata.mul"), before);
    // Group 600 is item group 600 - 512 = 88, whose first record is 88 * 32 = 2816.
    EXPECT_EQ(GetTileDataItem(88 * 32).flags, 0u);
    EXPECT_EQ(GetTileDataLand(16352).textureId, 0);
}

// A record is four 16-bit numbers and a 32-bit one, 12 bytes in all. The three after the first are
// signed: 0xFFFF comes back as -1 and 0xFFFD as -3.
TEST_F(EditModeHandlersTest, AMultiPatchOfTwoRecordsIsStoredInHostOrder) {
    Feed(MsgBytes(0x92, true)
             .U32(5)
             .U32(0xA1B2C3D4)
             .U16(0x1234)
             .U16(0xFFFF)
             .U16(2)
             .U16(0xFFFD)
             .U32(0)
             .U16(0x0ABC)
             .U16(1)
             .U16(0xFFFE)
             .U16(4)
             .U32(1)
             .Done());
    // Two records make a length of 24. The extra is kept as a number, and the entry starts at 0
    // because multi.mul was empty.
    EXPECT_EQ(IndexRecord("multi.idx", 5), IndexRecordBytes(0, 24, 0xA1B2C3D4));
    const std::string expected =
        fixtures::MultiEntry({{0x1234, -1, 2, -3, 0}, {0x0ABC, 1, -2, 4, 1}});
    EXPECT_EQ(folder.Read("multi.mul"), expected);
    uint32_t length = 0, extra = 0;
    // Reads the entry back through the files that are already open, so the patch has to be visible
    // without opening them again.
    const uint8_t* entry = g_DataFiles->GetEntry(13, 14, 5, length, extra);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry), length), expected);
}

TEST_F(EditModeHandlersTest, AnEntryPastItsIndexFileIsNotStored) {
    // multi.idx holds 8 records and skills.idx 4: the numbers after them have no record.
    const auto before = Files();
    // 8 is the first number past the end. For 0xFFFFFFFF the record's place, number * 12, no
    // longer fits in 32 bits, so the number has to be checked before it is used as an offset.
    for (uint32_t number : {8u, 0x0FFFFFFFu, 0xFFFFFFFFu})
        Feed(MsgBytes(0x92, true).U32(number).U32(1).U16(1).U16(0).U16(0).U16(0).U32(0).Done());
    Feed(MsgBytes(0x94, true).U8(4).U32(1).Text("Fishing").Done());
    Feed(MsgBytes(0x94, true).U8(255).U32(1).Text("Fishing").Done());
    EXPECT_EQ(Files(), before);
}

// Fifteen bytes are one 12-byte record and three left over. Each field of the record is turned by
// its own width, the last four bytes as one number; the three at the end are too few for a record
// and are copied as they are.
TEST_F(EditModeHandlersTest, ConvertMultiRecordsTurnsWholeRecordsAndKeepsTheRest) {
    const uint8_t wire[] = {0x12, 0x34, 0x00, 0x01, 0xFF, 0xFF, 0x80, 0x00,
                            0x01, 0x02, 0x03, 0x04, 0xAA, 0xBB, 0xCC};
    const auto host = ConvertMultiRecords(wire, sizeof wire);
    const uint8_t expected[] = {0x34, 0x12, 0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80,
                                0x04, 0x03, 0x02, 0x01, 0xAA, 0xBB, 0xCC};
    EXPECT_EQ(Bytes(host.get(), host.get() + sizeof wire), Bytes(expected, expected + 15));
}

TEST_F(EditModeHandlersTest, ASkillPatchStoresItsBytesAsTheyCome) {
    Feed(MsgBytes(0x94, true).U8(3).U32(0x10203040).Text("Cooking").Done());
    // The length 8 is the seven letters and their closing zero, which is stored as well.
    EXPECT_EQ(IndexRecord("skills.idx", 3), IndexRecordBytes(0, 8, 0x10203040));
    EXPECT_EQ(folder.Read("skills.mul"), std::string("Cooking", 8));
}

TEST_F(EditModeHandlersTest, ArtPatchesWriteTheirPictureOrRemoveTheEntry) {
    const std::string artBefore = folder.Read("art.mul");
    // Presence -1: the entry goes, with its extra, and the message has no picture.
    Feed(MsgBytes(0x42, true).U32(3).U32(0x77).U32(0xFFFFFFFF).Done());
    // A removed entry has offset -1 and length 0 but takes the extra from the message. The picture
    // bytes stay in art.mul, as the comparison further down shows.
    EXPECT_EQ(IndexRecord("artidx.mul", 3), IndexRecordBytes(-1, 0, 0x77));
    // A land tile is 2048 bytes: one byte less in the message stores nothing.
    MsgBytes shortLand(0x42, true);
    shortLand.U32(2).U32(9).U32(0);
    for (int i = 0; i < 2047; ++i) shortLand.U8(0x44);
    Feed(shortLand.Done());
    // The extra is still 5: had the short patch been taken, it would be 9.
    EXPECT_EQ(IndexRecord("artidx.mul", 2), IndexRecordBytes(0, 2048, 5));
    EXPECT_EQ(folder.Read("art.mul"), artBefore);
    // A whole one replaces the old picture in place.
    Feed(EveryEditMessage()[2]);
    // The new picture is as long as the old one, so the offset stays 0 and only the bytes and the
    // extra change.
    EXPECT_EQ(IndexRecord("artidx.mul", 2), IndexRecordBytes(0, 2048, 9));
    EXPECT_EQ(folder.Read("art.mul").substr(0, 2048), std::string(2048, '\x33'));
}

// The header size is also the line between dropping and deleting. A 0x92 message of 11 bytes has
// 11 - 11 = 0 bytes of data and deletes its entry; with 10 bytes that difference would be below
// zero, so the size must be tested before subtracting.
TEST_F(EditModeHandlersTest, PatchesShorterThanTheirHeadersAreDropped) {
    const auto before = Files();
    // Each message one byte short of its header: 15, 11 and 8 bytes.
    Feed(MsgBytes(0x42, true).U32(3).U32(0).U16(0xFFFF).U8(0xFF).Done());
    Feed(MsgBytes(0x92, true).U32(1).U16(0).U8(0).Done());
    Feed(MsgBytes(0x94, true).U8(1).U16(0).U8(0).Done());
    Feed(MsgBytes(0x42, true).Done());
    Feed(MsgBytes(0x92, true).Done());
    Feed(MsgBytes(0x94, true).Done());
    EXPECT_EQ(Files(), before);
    // The header alone is a patch with no data: the entry is deleted.
    Feed(MsgBytes(0x92, true).U32(1).U32(4).Done());
    EXPECT_EQ(IndexRecord("multi.idx", 1), IndexRecordBytes(-1, 0, 4));
}

TEST_F(EditModeHandlersTest, ARegionIsSetDeletedSavedAndLoaded) {
    // Both strings are longer than their 40-byte fields. 39 characters are kept, the last byte
    // being needed for the closing zero, and underscores in the name become spaces.
    Feed(RegionMsg("Old_Town_Square_with_a_name_of_forty_chars", 7,
                   "a second text that is longer than its field"));
    const CRegion* region = g_RegionTable->Region(7);
    ASSERT_NE(region, nullptr);
    EXPECT_STREQ(region->name, "Old Town Square with a name of forty ch");
    EXPECT_STREQ(region->text, "a second text that is longer than its f");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(region->coords[i], (i + 1) * 100);
    EXPECT_EQ(region->value1, 11);
    EXPECT_EQ(region->value2, 12);
    EXPECT_EQ(region->value3, 13);
    EXPECT_EQ(region->flag, 14);
    EXPECT_EQ(region->value4, 15);
    Feed(RegionMsg("Harbour", 8));

    // What was saved comes back in a new table.
    g_RegionTable.Destroy();
    // Constructing the table reads regions.mul by itself. The region pointer from before belongs
    // to the destroyed table, so the slots are looked up again.
    g_RegionTable.Construct();
    ASSERT_NE(g_RegionTable->Region(7), nullptr);
    EXPECT_STREQ(g_RegionTable->Region(7)->name, "Old Town Square with a name of forty ch");
    EXPECT_EQ(g_RegionTable->Region(7)->value4, 15);
    ASSERT_NE(g_RegionTable->Region(8), nullptr);

    // An empty name deletes the slot and the file is written again without it.
    const std::string withBoth = folder.Read("regions.mul");
    Feed(RegionMsg("", 7));
    EXPECT_EQ(g_RegionTable->Region(7), nullptr);
    // One saved region takes 107 bytes, and the file shrinks by just that.
    EXPECT_EQ(folder.Read("regions.mul").size(), withBoth.size() - 107);
    g_RegionTable.Destroy();
    g_RegionTable.Construct();
    EXPECT_EQ(g_RegionTable->Region(7), nullptr);
    EXPECT_STREQ(g_RegionTable->Region(8)->name, "Harbour");

    // A slot outside the table is skipped and the file stays as it was.
    const std::string saved = folder.Read("regions.mul");
    // 8192 lies outside the table, and 0xFFFFFFFF would be -1 if read as a signed number, so a
    // test of the upper limit alone on a signed slot would let it through.
    Feed(RegionMsg("Nowhere", 8192));
    Feed(RegionMsg("Nowhere", 0xFFFFFFFF));
    EXPECT_EQ(folder.Read("regions.mul"), saved);
}

}  // namespace
