// The overhead texts of an object: at most three, newest first, gone with the object.
#include <string>
#include <vector>

#include "gump/CBarkGump.h"
#include "world/ObjectTestSupport.h"

namespace {

// Follows the chain of texts shown over an object: how it is limited to three, replaced, refused
// for a missing font and removed with its owner. The object holds the newest bark, and each bark
// points to the next older one, so Texts lists them newest first. The last test also checks where
// the barks stand on the screen.
class OverheadTextTest : public ObjectTest {
protected:
    static std::vector<std::string> Texts(CObject* object) {
        std::vector<std::string> texts;
        for (auto* b = static_cast<CBarkGump*>(object->overheadTexts.Get()); b; b = b->older)
            texts.push_back(b->text);
        return texts;
    }
};

TEST_F(OverheadTextTest, AFourthTextRemovesTheOldest) {
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    for (const char* text : {"one", "two", "three"}) item->AddOverheadText(text, 0, 3, nullptr);
    EXPECT_EQ(Texts(item), (std::vector<std::string>{"three", "two", "one"}));
    CGump* fourth = item->AddOverheadText("four", 0, 3, nullptr);
    // The returned gump is the new head of the chain.
    EXPECT_EQ(fourth, item->overheadTexts.Get());
    EXPECT_EQ(Texts(item), (std::vector<std::string>{"four", "three", "two"}));
    EXPECT_EQ(item->OverheadTextCount(), 3);
}

TEST_F(OverheadTextTest, SetOverheadTextLeavesOnlyTheNewText) {
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    item->AddOverheadText("one", 0, 3, nullptr);
    item->AddOverheadText("two", 0, 3, nullptr);
    item->SetOverheadText("only", 0, 3, nullptr);
    EXPECT_EQ(Texts(item), (std::vector<std::string>{"only"}));
}

// Font 4 is missing.
TEST_F(OverheadTextTest, ABarkThatCannotBeMadeGivesNull) {
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    // A failed bark must also leave the chain empty, not only return null.
    EXPECT_EQ(item->AddOverheadText("lost", 0, 4, nullptr), nullptr);
    EXPECT_EQ(item->overheadTexts.Get(), nullptr);
}

TEST_F(OverheadTextTest, ReleasingAnObjectDeletesItsTextsWithoutRestacking) {
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    CObject* tree = CObject::Alloc(0x0CCA);
    auto* mobile = new CMobile(2, 200, 0);
    // The casts give the braced list one element type, without which the loop would not compile.
    for (CObject* object : {static_cast<CObject*>(item), tree, static_cast<CObject*>(mobile)}) {
        object->AddOverheadText("a", 0, 3, nullptr);
        object->AddOverheadText("b", 0, 3, nullptr);
    }
    item->Release();
    tree->Release();
    mobile->Release();
    int32_t barks = 0;
    // Counts barks among the top-level gumps, because the released objects can no longer be asked
    // for their chains.
    for (CGump* g = g_GumpManager->head; g; g = g->next) barks += g->IsBarkGump();
    EXPECT_EQ(barks, 0);

    // The chains are not left frozen: a bark that goes later restacks the rest of its chain.
    // Each text is 6 high; the owner's box top stands at 100, the anchor 4 below it.
    CObject* sign = CObject::Alloc(0x0CCA);
    // The box is set by hand, since this object is never placed.
    sign->left = 40;
    sign->right = 60;
    sign->top = 100;
    sign->AddOverheadText("old", 0, 3, nullptr);
    auto* newer = static_cast<CBarkGump*>(sign->AddOverheadText("new", 0, 3, nullptr));
    auto* older = newer->older;
    ASSERT_NE(older, nullptr);
    // The anchor is 100 + 4 = 104. The newer text stands directly on it with its top at 98, the
    // older one above that at 92.
    EXPECT_EQ(newer->y, 104 - 6);
    EXPECT_EQ(older->y, 104 - 12);
    // Setting the top moves no text by itself, so a changed y on the older bark proves that
    // deleting the newer one restacked the chain.
    sign->top = 200;
    delete newer;
    EXPECT_EQ(older->y, 204 - 12);
}

}  // namespace
