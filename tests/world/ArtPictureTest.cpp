#include <gtest/gtest.h>

#include <vector>

#include "BlitterTestSupport.h"
#include "GridTestSupport.h"
#include "shell/CDataFiles.h"
#include "world/ArtPicture.h"
#include "world/CLandTile.h"
#include "world/CObject.h"
#include "world/ObjectPlacement.h"

namespace {

constexpr uint16_t A = 0x0111, B = 0x0222, C = 0x0333;

// Width 6: row 0 has A B at columns 1 and 2 and C at column 5; row 1 has no run.
Bytes GappedArt() {
    return StaticArtEntry(6, 2, {{{1, {A, B}}, {2, {C}}}, {}});
}

// Land tiles of land ids 7, 100 and 0x3FFF and statics of graphics 0, 0x10 and 0xFF in the
// grid, so that what the art update redraws shows.
struct ArtPictures : PictureFilesTest, GridFixture {
    void SetUp() override {
        PictureFilesTest::SetUp();
        StartGrid();
        // Two tiles apart, so that no two boxes overlap in the dirty list.
        int32_t x = -1;
        for (uint16_t id : {7, 100, 0x3FFF}) {
            CLandTile* tile = CLandTile::Alloc();
            tile->Init(id, PackXY(x += 2, 0), 0);
            tile->InsertIntoCell();
            land.push_back(tile);
        }
        // Each static has a static of graphic 0x20 linked after it in its cell.
        x += 2;
        for (uint16_t graphic : {0, 0x10, 0xFF}) {
            Shown s{CObject::Alloc(graphic), CObject::Alloc(0x20)};
            for (CObject* o : {s.object, s.follower}) {
                o->SetPosition(PackXY(x, 0), 0);
                o->InsertIntoCell();
            }
            statics.push_back(s);
            x += 2;
        }
        ClearDirtyRects();
    }
    void TearDown() override {
        for (CLandTile* tile : land) tile->Release();
        for (const Shown& s : statics)
            for (CObject* o : {s.object, s.follower}) {
                o->RemoveFromCell();
                o->Release();
            }
        StopGrid();
        PictureFilesTest::TearDown();
    }
    // The land ids of the tiles marked dirty.
    std::vector<uint32_t> InvalidatedLand() const {
        std::vector<uint32_t> ids;
        for (const Rect& r : Dirty())
            for (const CLandTile* tile : land)
                if (tile->left == r.left + g_ViewOffset.x && tile->top == r.top + g_ViewOffset.y)
                    ids.push_back(tile->landId);
        return ids;
    }
    // The graphics of the statics inserted again: one inserted again comes after its follower.
    std::vector<uint32_t> ReinsertedGraphics() const {
        std::vector<uint32_t> graphics;
        for (const Shown& s : statics)
            if (s.object->prev == s.follower) graphics.push_back(s.object->graphic);
        return graphics;
    }
    struct Shown {
        CObject* object;
        CObject* follower;  // of a graphic no test changes
    };
    std::vector<CLandTile*> land;
    std::vector<Shown> statics;
};

// Entry id's bytes as the data files hold them now; empty when missing.
Bytes StoredArt(uint32_t id) {
    uint32_t length = 0, extra = 0;
    const uint8_t* entry = g_DataFiles->GetEntry(3, 4, id, length, extra);
    return entry ? Bytes(entry, entry + length) : Bytes();
}

TEST_F(ArtPictures, PixelInRunsGapsAndOutside) {
    Bytes bytes = GappedArt();
    ArtPicture art = ArtPicture::FromStaticEntry(bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_TRUE(art);
    EXPECT_EQ(art.Width(), 6);
    EXPECT_EQ(art.Height(), 2);
    struct Case {
        int32_t x, y;
        uint16_t pixel;
    };
    const Case cases[] = {
        {0, 0, 0},                                     // before the first run
        {1, 0, A},  {2, 0, B}, {3, 0, 0},  {4, 0, 0},  // the gap
        {5, 0, C},  {6, 0, 0},                         // after the last run, outside
        {2, 1, 0},                                     // a row without runs
        {-1, 0, 0}, {1, 2, 0}, {1, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetArtPixel(art, c.x, c.y), c.pixel) << c.x << "," << c.y;
}

TEST_F(ArtPictures, LookupChoosesLandOrRunLengthByTheId) {
    std::vector<uint16_t> diamond(kLandArtPixels);
    for (size_t i = 0; i < diamond.size(); ++i) diamond[i] = static_cast<uint16_t>(i + 1);
    std::vector<uint16_t> short_(diamond.begin(), diamond.end() - 1);
    OpenArt({{0x3FFF, {LandArtEntry(diamond)}},
             {0x4005, {GappedArt()}},
             {1, {LandArtEntry(short_)}},
             {0x4007, {GappedArt()}}});
    ArtPicture land = GetArt(0x3FFF);
    ASSERT_TRUE(land);
    EXPECT_TRUE(land.IsLand());
    EXPECT_EQ(land.Width(), 44);
    EXPECT_EQ(land.LandPixels()[1011], 1012);
    EXPECT_EQ(GetArtPixel(land, 21, 0), 0);  // land is no run-length picture
    ArtPicture item = GetArt(0x4005);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item.IsLand());
    EXPECT_EQ(GetArtPixel(item, 5, 0), C);
    EXPECT_FALSE(GetArt(0x4006));
    EXPECT_FALSE(GetArt(1));  // one pixel short of the diamond
    EXPECT_FALSE(GetArt(0x10000));
}

// Each malformed entry gives no picture, so nothing is drawn from it; AddressSanitizer sees
// that the checks read nothing outside the entry's exact allocation.
TEST_F(ArtPictures, MalformedEntriesAreMissing) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    Bytes good = GappedArt();  // table at 8, run data at 12: row 0 at words 0-8, row 1 at 9
    cases.push_back({"shorter than the header", Bytes(good.begin(), good.begin() + 7)});
    {
        Bytes b = good;
        b[6] = 200;  // 200 row offsets
        cases.push_back({"row table past the entry", b});
    }
    {
        Bytes b = good;
        b[10] = 60;  // row 1 at word 60
        cases.push_back({"row offset past the entry", b});
    }
    {
        Bytes b = good;
        b[4] = 60;   // wide enough for
        b[14] = 50;  // a first run of 50 pixels
        cases.push_back({"run past the entry", b});
    }
    {
        Bytes b = good;
        b[12] = 4;  // skip 4, then two pixels: columns 4 and 5, then C at 8
        cases.push_back({"run past the width", b});
    }
    cases.push_back({"row without its end", Bytes(good.begin(), good.end() - 4)});
    cases.push_back({"width 0 with pixels", StaticArtEntry(0, 1, {{{0, {A}}}})});
    for (const Case& c : cases) {
        ArtPicture art =
            ArtPicture::FromStaticEntry(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
        EXPECT_FALSE(art) << c.what;
        EXPECT_EQ(GetArtPixel(art, 1, 0), 0) << c.what;
    }
    EXPECT_FALSE(ArtPicture::FromStaticEntry(nullptr, 100));
}

TEST_F(ArtPictures, EntryAtAnOddAddressIsReadFromACopy) {
    Bytes good = GappedArt();
    // At an odd address the entry is read from a copy.
    Bytes shifted(good.size() + 1);
    std::copy(good.begin(), good.end(), shifted.begin() + 1);
    ArtPicture odd =
        ArtPicture::FromStaticEntry(shifted.data() + 1, static_cast<uint32_t>(good.size()));
    ASSERT_TRUE(odd);
    EXPECT_EQ(GetArtPixel(odd, 5, 0), C);
    std::vector<uint16_t> diamond(kLandArtPixels, 0x0421);
    Bytes land = LandArtEntry(diamond);
    land.insert(land.begin(), 0);
    ArtPicture tile = ArtPicture::FromLandEntry(land.data() + 1, kLandArtPixels * 2);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile.LandPixels()[kLandArtPixels - 1], 0x0421);
}

TEST_F(ArtPictures, UpdateRefusesIdsPast65535) {
    OpenArt({{0x4005, {GappedArt()}}});
    Bytes data = GappedArt();
    data[4] = 1;
    UpdateArt(data.data(), static_cast<uint32_t>(data.size()), 70000, 0, 0);
    UpdateArt(data.data(), static_cast<uint32_t>(data.size()), 0xFFFFFFFF, 0, 0);
    ASSERT_EQ(headless::MessageBoxes().size(), 2u);
    EXPECT_EQ(headless::MessageBoxes()[0].text,
              "Tried to update art less than 0 or greater then 65535.");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "damn art bug");
    EXPECT_EQ(StoredArt(0x4005), GappedArt());
    EXPECT_TRUE(InvalidatedLand().empty());
    EXPECT_TRUE(ReinsertedGraphics().empty());
}

TEST_F(ArtPictures, UpdateWithPresenceMinusOneRemovesTheEntry) {
    std::vector<uint16_t> diamond(kLandArtPixels, 0x0421);
    OpenArt({{7, {LandArtEntry(diamond)}}, {0x4010, {GappedArt(), 0x55}}});
    UpdateArt(nullptr, 0, 0x4010, -1, 0xABCD);
    EXPECT_FALSE(GetArt(0x4010));
    uint32_t length = 1, extra = 0;
    EXPECT_EQ(g_DataFiles->GetEntry(3, 4, 0x4010, length, extra), nullptr);
    EXPECT_EQ(extra, 0xABCDu);
    EXPECT_EQ(ReinsertedGraphics(), std::vector<uint32_t>{0x10});
    UpdateArt(nullptr, 0, 7, -1, 0);
    EXPECT_FALSE(GetArt(7));
    EXPECT_EQ(InvalidatedLand(), std::vector<uint32_t>{7});
}

TEST_F(ArtPictures, UpdateWritesOnlyTheBytesOfTheEntry) {
    OpenArt({}, 0x4100);
    Bytes land(2100);
    for (size_t i = 0; i < land.size(); ++i) land[i] = static_cast<uint8_t>(i);
    UpdateArt(land.data(), 2100, 0x3FFF, 0, 5);
    EXPECT_EQ(StoredArt(0x3FFF), Bytes(land.begin(), land.begin() + 2048));
    EXPECT_TRUE(GetArt(0x3FFF));
    EXPECT_EQ(InvalidatedLand(), std::vector<uint32_t>{0x3FFF});

    // Run length: 8 + 2 x height + the header's byte count of run data.
    Bytes art = GappedArt();
    Bytes message = art;
    message.insert(message.end(), {1, 2, 3});
    UpdateArt(message.data(), static_cast<uint32_t>(message.size()), 0x40FF, 1, 0);
    EXPECT_EQ(StoredArt(0x40FF), art);
    EXPECT_EQ(GetArtPixel(GetArt(0x40FF), 5, 0), C);
    EXPECT_EQ(ReinsertedGraphics(), std::vector<uint32_t>{0xFF});
}

TEST_F(ArtPictures, UpdateDropsShortData) {
    OpenArt({{100, {Bytes(2048, 7)}}, {0x4000, {GappedArt()}}});
    Bytes land(2047);
    UpdateArt(land.data(), 2047, 100, 0, 0);
    Bytes art = GappedArt();
    art[4] = 5;
    UpdateArt(art.data(), static_cast<uint32_t>(art.size() - 1), 0x4000, 0, 0);
    UpdateArt(art.data(), 7, 0x4000, 0, 0);
    UpdateArt(nullptr, 0, 0x4000, 0, 0);
    EXPECT_EQ(StoredArt(100), Bytes(2048, 7));
    EXPECT_EQ(StoredArt(0x4000), GappedArt());
    EXPECT_TRUE(InvalidatedLand().empty());
    EXPECT_TRUE(ReinsertedGraphics().empty());
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(ArtPictures, NothingWithoutTheDataFiles) {
    files.reset();
    EXPECT_FALSE(GetArt(0x4000));
    Bytes art = GappedArt();
    UpdateArt(art.data(), static_cast<uint32_t>(art.size()), 0x4000, 0, 0);
    EXPECT_EQ(ReinsertedGraphics(), std::vector<uint32_t>{0});  // the world still redraws
}

}  // namespace
