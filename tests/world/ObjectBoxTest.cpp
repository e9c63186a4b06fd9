// What objects take from their art: the screen box that picking and drawing read, and the
// place an item leaves in the gumps of its container.
#include <utility>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/PictureEntries.h"
#include "world/ObjectTestSupport.h"

namespace {

class ObjectBoxTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        fixtures::WriteMinimalDataFiles(env_.ProgramFolder());
        WriteArtFiles(env_.ProgramFolder(),
                      {{0x4200, {StaticArtFromPixels(10, 20, std::vector<uint16_t>(200, 1))}},
                       {0x4201, {StaticArtFromPixels(12, 8, std::vector<uint16_t>(96, 1))}}});
        env_.Open();
    }
    fixtures::DataFilesEnvironment env_;
};

TEST_F(ObjectBoxTest, TheBoxStandsOnTheTileBottomAndIsCentredOnItsColumn) {
    SetTile(0x0201, kTileFlagStackable);
    CObject* sign = CObject::Alloc(0x0200);
    CItem* coins = CItem::Create(0x40000001, 0x0201, 0);
    coins->amount = 2;                       // drawn doubled: 5 pixels more each way
    CObject* bare = CObject::Alloc(0x0300);  // no art
    // Tile (100, 101) at z 2: column 22 * 6143 = 135146, row 22 * 201 = 4422.
    struct Case {
        CObject* object;
        Rect box;
    } cases[] = {
        {sign, {135141, 4437, 135151, 4457}},
        {coins, {135138, 4444, 135155, 4457}},
        {bare, {135146, 4414, 135190, 4458}},
    };
    for (const Case& c : cases) {
        PlaceAtTile(c.object, 100, 101, 2);
        EXPECT_EQ((Rect{c.object->left, c.object->top, c.object->right, c.object->bottom}), c.box)
            << c.object->graphic;
    }
}

}  // namespace
