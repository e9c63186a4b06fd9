// The multi placement preview: components read from multi.mul, placed as parts at the top
// height of their tiles around the tile under the pointer, and taken out again.
#include "MapGumpTestSupport.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/MultiFile.h"
#include "support/SolidGump.h"
#include "world/CMultiPart.h"

namespace {

using fixtures::IndexEntry;
using fixtures::MultiEntry;

struct MultiPreviewTest : MapGumpTest {
    void WriteFiles() override {
        // Land heights for the top height of (106, 103): its east and south neighbours.
        map.SetCell(107, 103, kFlatLand, 10);
        map.SetCell(106, 104, kFlatLand, 20);
        // Multi 0: three records whatever their flags; multi 1 missing; multi 2 one record and
        // a piece of another.
        fixtures::WriteIndexedPair(
            files->ProgramFolder(), "multi.idx", "multi.mul",
            {IndexEntry::Of(MultiEntry(
                 {{0x0100, 0, 0, 0, 0}, {0x0101, 2, -1, 5, 1}, {0x0102, -3, 4, 0, 0x20}})),
             IndexEntry::Absent(), IndexEntry::Of(MultiEntry({{0x0200, 5, 5, 0, 0}}) + "xyz")});
    }
    void SetUp() override {
        MapGumpTest::SetUp();
        SetTileFlags(kItemGraphic, 0, 7);
        Describe(kItem, kItemGraphic, 104, 104, 3);  // its top is at 10
    }
    void TearDown() override {
        g_MultiPreview->RemoveParts();
        MapGumpTest::TearDown();
    }

    struct Part {
        uint16_t graphic;
        int32_t x, y, z;
        bool operator==(const Part&) const = default;
    };
    // The preview's parts, newest first; each must be linked in its tile's cell.
    static std::vector<Part> Parts() {
        std::vector<Part> parts;
        for (CMultiPart* p = g_ObjectLists.previewHead; p; p = p->previewNext) {
            EXPECT_TRUE(InCellAt(p, p->x, p->y)) << p->graphic;
            parts.push_back({p->graphic, p->x, p->y, p->z});
        }
        return parts;
    }
};

TEST_F(MultiPreviewTest, PartsStandAtTheTopHeightOfTheirTilesUntilRemoved) {
    ASSERT_TRUE(g_MultiPreview->LoadMulti(0, 1, 1, 9));
    EXPECT_EQ(g_MultiPreview->active, 1u);
    g_MultiPreview->PlaceAt(105, 105);
    // Offsets less (1, 1): (-1, -1), (1, -2), (-4, 3).
    const std::vector<Part> placed = {
        {0x0102, 101, 108, 0}, {0x0101, 106, 103, 15}, {0x0100, 104, 104, 10}};
    EXPECT_EQ(Parts(), placed);

    g_MultiPreview->RemoveParts();
    EXPECT_EQ(g_ObjectLists.previewHead, nullptr);
    for (const Part& p : placed)
        for (const CObject* o : StaticsAt(p.x, p.y)) EXPECT_NE(o->graphic, p.graphic);
    EXPECT_NE(g_World->FindObject(kItem), nullptr);

    g_MultiPreview->PlaceAt(110, 100);  // the same components again, elsewhere
    EXPECT_EQ(Parts().size(), 3u);
    EXPECT_EQ(Parts().back(), (Part{0x0100, 109, 99, 0}));
}

TEST_F(MultiPreviewTest, AMissingEntryChangesNothingAndANewOneReplacesTheList) {
    ASSERT_TRUE(g_MultiPreview->LoadMulti(0, 0, 0, 0));
    g_MultiPreview->active = 0;
    for (int32_t missing : {1, 3, -1}) EXPECT_FALSE(g_MultiPreview->LoadMulti(missing, 0, 0, 0));
    EXPECT_EQ(g_MultiPreview->active, 0u);
    g_MultiPreview->PlaceAt(100, 90);
    EXPECT_EQ(Parts().size(), 3u);
    g_MultiPreview->RemoveParts();

    ASSERT_TRUE(g_MultiPreview->LoadMulti(2, 0, 0, 0));  // the piece of a record is no component
    g_MultiPreview->PlaceAt(100, 90);
    EXPECT_EQ(Parts(), (std::vector<Part>{{0x0200, 105, 95, 0}}));
    g_MultiPreview->RemoveParts();

    g_MultiPreview->Clear();
    EXPECT_FALSE(g_MultiPreview->HasComponents());
    g_MultiPreview->PlaceAt(100, 90);
    EXPECT_EQ(g_ObjectLists.previewHead, nullptr);
}

// Around a redraw: at the land tile under the pointer, but only while the pointer is over the
// world view and a multi is loaded.
TEST_F(MultiPreviewTest, TheRedrawPlacesThePreviewAtTheLandTileUnderThePointer) {
    CRenderObj* land = LandAt(112, 110);
    ASSERT_NE(land, nullptr);
    ShowAt(land, 300, 200);
    g_Mouse->SetPointerPos(300, 200);

    PlaceMultiPreviewUnderPointer();  // nothing loaded
    EXPECT_EQ(g_ObjectLists.previewHead, nullptr);

    ASSERT_TRUE(g_MultiPreview->LoadMulti(2, 0, 0, 0));
    PlaceMultiPreviewUnderPointer();
    EXPECT_EQ(Parts(), (std::vector<Part>{{0x0200, 117, 115, 0}}));
    RemoveMultiPreviewParts();
    EXPECT_EQ(g_ObjectLists.previewHead, nullptr);

    CGump* window = AddSolidGump(250, 150, 100, 100, 0x7FFF);
    PlaceMultiPreviewUnderPointer();
    EXPECT_EQ(g_ObjectLists.previewHead, nullptr);
    delete window;

    g_Mouse->SetPointerPos(kEmptyX, kEmptyY);  // no land there
    PlaceMultiPreviewUnderPointer();
    EXPECT_EQ(g_ObjectLists.previewHead, nullptr);
}

}  // namespace
