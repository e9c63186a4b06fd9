// The overhead texts of an object: at most three, newest first, gone with the object.
#include <string>
#include <vector>

#include "world/ObjectTestSupport.h"

namespace {

class OverheadTextTest : public ObjectTest {
protected:
    static std::vector<std::string> Texts(CObject* object) {
        std::vector<std::string> texts;
        for (CGump* b = object->overheadTexts; b; b = static_cast<TestBark*>(b)->older)
            texts.push_back(static_cast<TestBark*>(b)->text);
        return texts;
    }
};

TEST_F(OverheadTextTest, AFourthTextRemovesTheOldest) {
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    for (const char* text : {"one", "two", "three"}) item->AddOverheadText(text, 0, 3, nullptr);
    EXPECT_EQ(Texts(item), (std::vector<std::string>{"three", "two", "one"}));
    CGump* fourth = item->AddOverheadText("four", 0, 3, nullptr);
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

TEST_F(OverheadTextTest, ABarkThatCannotBeMadeGivesNull) {
    g_ObjectHooks.newBark = ObjectHooks{}.newBark;
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    EXPECT_EQ(item->AddOverheadText("lost", 0, 3, nullptr), nullptr);
    EXPECT_EQ(item->overheadTexts.Get(), nullptr);
}

TEST_F(OverheadTextTest, ReleasingAnObjectDeletesItsTextsWithoutRestacking) {
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    CObject* tree = CObject::Alloc(0x0CCA);
    auto* mobile = new CMobile(2, 200, 0);
    for (CObject* object : {static_cast<CObject*>(item), tree, static_cast<CObject*>(mobile)}) {
        object->AddOverheadText("a", 0, 3, nullptr);
        object->AddOverheadText("b", 0, 3, nullptr);
    }
    TestBark::restacksWhileUnsuppressed = 0;
    item->Release();
    tree->Release();
    mobile->Release();
    EXPECT_EQ(TestBark::restacksWhileUnsuppressed, 0);
    EXPECT_EQ(TestBark::restackSuppressed, 0);
    int32_t barks = 0;
    for (CGump* g = g_GumpManager->head; g; g = g->next) barks += g->IsBarkGump();
    EXPECT_EQ(barks, 0);
}

}  // namespace
