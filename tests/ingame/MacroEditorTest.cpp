// The macro editor: its rows, the lines they stand on and what filling them adds, scrolling,
// removal, the drop-down lists, and a long script that keeps the editor's invariants.
#include <random>
#include <string>
#include <vector>

#include "MacroTestKit.h"
#include "gump/CButtonGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CListBoxControlGump.h"
#include "gump/CToggleControlGump.h"
#include "gump/GumpTestKit.h"
#include "ingame/CMacroCmdGump.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CMacroListGump.h"

namespace {

// The options window's stand-in: it counts what the list tells it.
struct EditorWindow : CGump {
    // The drag test counts on this start at 100, 50: a drag of 6 and 4 must leave the window at
    // 106, 54.
    EditorWindow() : CGump(100, 50, nullptr, nullptr, 1, 380, 256) {}
    void OnChildChanged(CGump*) override { ++changes; }
    void OnRButtonUp(int32_t, int32_t) override { ++rightClicks; }
    int changes = 0, rightClicks = 0;
};

class MacroEditorTest : public GumpFixture {
protected:
    void SetUp() override {
        GumpFixture::SetUp();
        SetSkills();
        window = new EditorWindow;
        window->AddToParent(nullptr);
        // The pointer is static and still holds the previous test's list. It has to be null before
        // MakeList, which deletes whatever it finds there.
        list = nullptr;
        MakeList(100);
    }
    void TearDown() override {
        ClearSkills();
        GumpFixture::TearDown();
    }
    // A test calls this again to get a list of another capacity. Deleting null is harmless, so the
    // first call from SetUp takes the same path. The all-zero macro added at the end is the empty
    // key row that each test starts from, and it counts in rowCount.
    void MakeList(int32_t capacity) {
        delete list;
        list = new CMacroListGump(20, 36, 314, 174, 5100, capacity);
        list->AddToParent(window);
        list->AddMacro(0, 0, 0, 0, 0);
    }
    // The index counts macros, not lines, and includes the empty row at the end. An index past the
    // end gives null.
    static CMacroKeyGump* Row(int index) {
        MacroRowNode* node = list->firstNode;
        for (int i = 0; node && i < index; ++i) node = node->next;
        return node ? node->keyRow : nullptr;
    }
    // The row must not be null, so call it only with a row known to exist. An index past the last
    // command gives null.
    static CMacroCmdGump* Command(CMacroKeyGump* row, int index) {
        CMacroCmdGump* c = row->firstCommand;
        for (int i = 0; c && i < index; ++i) c = c->next;
        return c;
    }
    // What the drop-down list's release does: the item's id and text into the field, and the
    // field's row told.
    static void Choose(CInputControlGump* field, int32_t id, const char* text) {
        // The id and the text go in before the row is told, because the row works from the field's
        // new content when it handles the change.
        field->numberValue = id;
        field->SetText(text);
        field->RenderText();
        field->parent->OnChildChanged(field);
    }
    // The names table is indexed by action code. kNoneChoice is not an action, so its text is
    // given here and not looked up.
    static void ChooseAction(CMacroCmdGump* command, int32_t code) {
        Choose(command->actionField, code,
               code == CMacroCmdGump::kNoneChoice ? "(NONE)" : kMacroActionNames[code]);
    }
    // The low byte of vk is put where the scan code stands in keyData, so 0x70 becomes 0x700000.
    // Filled rows are recognised by a keyData other than 0, so the low byte must not be 0. When
    // the key is accepted a new empty row becomes the last one, and repeated calls therefore fill
    // one macro after another.
    static void GiveLastRowKey(uint32_t vk) {
        list->lastNode->keyRow->SetKey(vk, (vk & 0xFF) << 16);
    }
    // The lines from the list's first, as "K" key rows and "C" command rows with their y.
    static std::string Lines() {
        // An "h" after the y marks a hidden line. Lines above the top one have a smaller y than 8,
        // even a negative one, such as "K-18h".
        std::string out;
        for (MacroRowNode* n = list->firstNode; n; n = n->next) {
            out += "K" + std::to_string(n->keyRow->y) + (n->keyRow->visible ? " " : "h ");
            for (CMacroCmdGump* c = n->keyRow->firstCommand; c; c = c->next)
                out += "C" + std::to_string(c->y) + (c->visible ? " " : "h ");
        }
        return out;
    }

    // Both pointers are static so that the static helpers can reach them without a fixture object.
    static inline EditorWindow* window = nullptr;
    static inline CMacroListGump* list = nullptr;
};

// An empty key row has locked toggles and no delete button. Its first key unlocks them, puts an
// empty command row under it and adds the next empty key row. Lines are 26 apart, which gives 8,
// 34 and 60.
TEST_F(MacroEditorTest, AKeyForTheEmptyRowOpensItAndAddsTheNextRows) {
    CMacroKeyGump* row = Row(0);
    EXPECT_EQ(row->ctrlToggle->disabled, 1u);
    EXPECT_EQ(row->deleteButton->visible, 0u);
    EXPECT_EQ(Lines(), "K8 ");
    GiveLastRowKey(0x70);
    EXPECT_EQ(row->vk, 0x70u);
    EXPECT_EQ(row->ctrlToggle->disabled, 0u);
    EXPECT_EQ(row->altToggle->disabled, 0u);
    EXPECT_EQ(row->shiftToggle->disabled, 0u);
    EXPECT_EQ(row->deleteButton->visible, 1u);
    EXPECT_EQ(list->rowCount, 2);
    EXPECT_EQ(Lines(), "K8 C34 K60 ");
    EXPECT_EQ(Command(row, 0)->Code(), 0);
    EXPECT_EQ(Row(1)->keyData, 0u);
    // At least one notice is asked for, not an exact number, so the list may tell its window more
    // than once for one key.
    EXPECT_GE(window->changes, 1);
    // A new key for a macro replaces its key and adds nothing.
    row->SetKey(0x71, 0x3C << 16);
    EXPECT_EQ(Lines(), "K8 C34 K60 ");
    EXPECT_EQ(row->keyData, 0x3Cu << 16);
}

// The key gives one empty command row. Choices one to nine each fill the last row and add another,
// which makes ten. The tenth choice fills the tenth row and adds nothing, and the last two choices
// only set that same row again.
TEST_F(MacroEditorTest, FillingTheLastCommandAddsAnotherUpToTen) {
    GiveLastRowKey(0x70);
    CMacroKeyGump* row = Row(0);
    for (int i = 0; i < 12; ++i) ChooseAction(row->LastCommand(), kMacroBow);
    EXPECT_EQ(row->CommandCount(), 10);
    EXPECT_EQ(row->LastCommand()->Code(), kMacroBow) << "ten actions, no empty row";
}

TEST_F(MacroEditorTest, ArgumentFieldsFollowTheAction) {
    GiveLastRowKey(0x70);
    CMacroCmdGump* c = Command(Row(0), 0);
    ChooseAction(c, kMacroSay);
    ASSERT_NE(c->argumentTextField, nullptr);
    EXPECT_EQ(c->argumentListField, nullptr);
    EXPECT_EQ(c->argumentTextField->x, 98);
    EXPECT_EQ(c->argumentTextField->width, 168);
    EXPECT_EQ(c->argumentTextField->maxLength, 80);
    EXPECT_EQ(c->argumentTextField->editable, 1u);
    EXPECT_STREQ(c->argumentTextField->text, "");
    // A new action on the same row removes the old argument field before the kind it needs is
    // made. A list field starts on item 0, so Walk shows its first direction and Argument() is 0.
    ChooseAction(c, kMacroWalk);
    EXPECT_EQ(c->argumentTextField, nullptr);
    ASSERT_NE(c->argumentListField, nullptr);
    EXPECT_STREQ(c->argumentListField->text, "NW (top)");
    EXPECT_EQ(c->Argument(), 0);
    ChooseAction(c, kMacroCastSpell);
    EXPECT_STREQ(c->argumentListField->text, "Kindle");
    ChooseAction(c, kMacroOpen);
    EXPECT_STREQ(c->argumentListField->text, "Configuration");
    // War/Peace takes no argument, so both field pointers must be back at null and not left at the
    // removed list field.
    ChooseAction(c, kMacroWarPeace);
    EXPECT_EQ(c->argumentListField, nullptr);
    EXPECT_EQ(c->argumentTextField, nullptr);
}

TEST_F(MacroEditorTest, NoneRemovesTheRowAndFillsAFullMacroAgain) {
    GiveLastRowKey(0x70);
    CMacroKeyGump* row = Row(0);
    ChooseAction(row->LastCommand(), kMacroBow);
    ChooseAction(row->LastCommand(), kMacroSalute);
    EXPECT_EQ(Lines(), "K8 C34 C60 C86 K112 ");
    CMacroCmdGump* first = Command(row, 0);
    // The reference turns null when its gump is deleted, which lets the test tell a hidden row
    // from a deleted one without touching freed memory.
    GumpRef<> alive(first);
    // The removed row was at 34, so the Salute row and the empty row each move up by 26 and the
    // next key row goes from 112 to 86.
    ChooseAction(first, CMacroCmdGump::kNoneChoice);
    EXPECT_EQ(Lines(), "K8 C34 C60 K86 ");
    EXPECT_EQ(Command(row, 0)->Code(), kMacroSalute);
    // The row left the lines inside its own handler: it is deleted after it.
    ASSERT_NE(alive.Get(), nullptr);
    EXPECT_EQ(alive->visible, 0u);
    list->DeleteRetired();
    EXPECT_EQ(alive.Get(), nullptr);

    // Both conditions are needed. With ten rows the last can still be empty, and then one more
    // choice has to fill it.
    while (row->CommandCount() < 10 || row->LastCommand()->Code() == 0)
        ChooseAction(row->LastCommand(), kMacroBow);
    // Taking one of ten filled rows leaves nine, and a macro below ten must end with an empty row.
    // One is added, so the count is ten again.
    ChooseAction(Command(row, 3), CMacroCmdGump::kNoneChoice);
    EXPECT_EQ(row->CommandCount(), 10);
    EXPECT_EQ(row->LastCommand()->Code(), 0) << "an empty row at the end again";
}

// Line i stands at 8 + 26 * i from the top line. The sixth starts at 138 and ends at 164, inside
// the list's height of 174. The seventh would end at 190 and is hidden. An arrow shows art 5002
// when there is nothing further in its direction.
TEST_F(MacroEditorTest, SixLinesShowAndScrollingMovesOneLine) {
    for (uint32_t vk : {0x70u, 0x71u, 0x72u}) GiveLastRowKey(vk);
    ChooseAction(Row(0)->LastCommand(), kMacroBow);
    // Lines: K C C K C K C K (8 lines); the seventh and eighth are below the edge.
    EXPECT_EQ(Lines(), "K8 C34 C60 K86 C112 K138 C164h K190h ");
    EXPECT_EQ(list->upButton->gumpArtId, 5002);
    EXPECT_EQ(list->downButton->gumpArtId, 5209);
    // The top moves by one line, not by one macro: the first macro's key row goes to -18 and its
    // first command row becomes the top.
    CMacroListGump::ScrollDown(list);
    EXPECT_EQ(Lines(), "K-18h C8 C34 K60 C86 K112 C138 K164h ");
    EXPECT_EQ(list->upButton->gumpArtId, 5208);
    // Seven steps reach the last of the eight lines. The other calls check that scrolling stops
    // there, with the empty key row alone at the top.
    for (int i = 0; i < 20; ++i) CMacroListGump::ScrollDown(list);
    EXPECT_EQ(list->topNode, list->lastNode);
    EXPECT_EQ(list->downButton->gumpArtId, 5002);
    EXPECT_EQ(list->lastNode->keyRow->y, 8);
    for (int i = 0; i < 20; ++i) CMacroListGump::ScrollUp(list);
    EXPECT_EQ(Lines(), "K8 C34 C60 K86 C112 K138 C164h K190h ");
    EXPECT_EQ(list->upButton->gumpArtId, 5002);
}

TEST_F(MacroEditorTest, RemovingTheTopMacroMovesTheTopOnce) {
    for (uint32_t vk : {0x70u, 0x71u, 0x72u}) GiveLastRowKey(vk);
    CMacroListGump::ScrollDown(list);  // top: the first macro's command row
    CMacroListGump::ScrollDown(list);  // top: the second macro's key row
    EXPECT_EQ(list->topNode, list->firstNode->next);
    MacroRowNode* second = list->topNode;
    // The neighbour is taken before the removal, since the second node must not be read after it.
    MacroRowNode* third = second->next;
    DeleteMacroRow(second->keyRow);
    EXPECT_EQ(list->topNode, third);
    EXPECT_EQ(list->topCommand, nullptr);
    // The third macro takes over index 1, so the top index keeps its value while the top node
    // changes. Two lines of the first macro remain above it, which puts its key row at 8 - 2 * 26
    // = -44.
    EXPECT_EQ(list->topIndex, 1);
    EXPECT_EQ(third->keyRow->y, 8);
    EXPECT_EQ(list->rowCount, 3);
    EXPECT_EQ(Row(0)->y, -44);
}

TEST_F(MacroEditorTest, AFullListRefusesAKeyForItsEmptyRow) {
    // The capacity includes the empty row, so a list of two holds just one macro with a key.
    MakeList(2);
    GiveLastRowKey(0x70);
    EXPECT_EQ(list->rowCount, 2);
    // Accepting this key would need a third row. The row must stay fully empty, with no key and no
    // command row, so that the list still ends as it should.
    GiveLastRowKey(0x71);
    EXPECT_EQ(list->rowCount, 2);
    EXPECT_EQ(list->lastNode->keyRow->vk, 0u) << "the key is refused, so no macro is lost";
    EXPECT_EQ(list->lastNode->keyRow->firstCommand, nullptr);
    list->AddMacro(5, 5, 0, 0, 0);
    EXPECT_EQ(list->rowCount, 2) << "AddMacro at capacity does nothing";
}

// Each of the three right clicks lands on a different kind of gump, and each must reach the window
// through its parents.
TEST_F(MacroEditorTest, RightClicksCloseTheWindowAndDragsMoveIt) {
    GiveLastRowKey(0x70);
    Row(0)->OnRButtonUp(1, 1);
    Command(Row(0), 0)->OnRButtonUp(1, 1);
    list->OnRButtonUp(1, 1);
    EXPECT_EQ(window->rightClicks, 3);
    // The window follows the pointer's offset from the grab point while the button is down.
    list->OnLButtonDown(300, 100);
    list->OnMouseMove(306, 104);
    EXPECT_EQ(window->x, 106);
    EXPECT_EQ(window->y, 54);
    EXPECT_EQ(list->press.dragged, 1u);
    list->OnLButtonUp(300, 100);
    EXPECT_EQ(list->press.dragged, 0u);
    list->OnMouseMove(320, 120);
    EXPECT_EQ(window->x, 106) << "released";
}

TEST_F(MacroEditorTest, TheDropDownListsOfferTheirItems) {
    GiveLastRowKey(0x70);
    CMacroCmdGump* c = Command(Row(0), 0);
    // Opens a field's list, copies what it offers and returns the items with the visible row
    // count. The copies are needed because the box is deleted before the results are checked.
    auto offered = [&](CInputControlGump* field) {
        c->OnListFieldClick(field);
        auto* box = static_cast<CListBoxControlGump*>(Manager().head);
        EXPECT_STREQ(box->name, "ListBoxControl gump");
        std::vector<std::string> items;
        for (int32_t i = 0; i < box->count; ++i)
            items.push_back(std::to_string(box->ids[i]) + " " + box->texts[i]);
        EXPECT_EQ(box->targetField.Get(), field);
        EXPECT_EQ(g_Mouse->captureGump.Get(), box);
        const int32_t rows = box->visibleRows;
        // Without this the old box would stay in front, and the last check, that the window itself
        // is the head again, could not hold.
        delete box;
        return std::make_pair(items, rows);
    };
    auto [actions, actionRows] = offered(c->actionField);
    // The eighteen actions have codes 1 to 18 and (NONE) comes last, which makes nineteen. Code 0
    // is not offered, so an action can be emptied only through (NONE).
    ASSERT_EQ(actions.size(), 19u);
    EXPECT_EQ(actions.front(), "1 Say");
    EXPECT_EQ(actions[17], "18 QuitGame");
    EXPECT_EQ(actions.back(), "99 (NONE)");
    EXPECT_EQ(actionRows, 0);
    ChooseAction(c, kMacroMinimize);
    auto [kinds, kindRows] = offered(c->argumentListField);
    EXPECT_EQ(kinds.size(), 8u) << "no Overview";
    EXPECT_EQ(kinds.back(), "7 Backpack");
    ChooseAction(c, kMacroOpen);
    EXPECT_EQ(offered(c->argumentListField).first.size(), 9u);
    ChooseAction(c, kMacroUseSkill);
    auto [skills, skillRows] = offered(c->argumentListField);
    EXPECT_EQ(skills, (std::vector<std::string>{"0 Alchemy", "1 Animal Lore"}))
        << "only the usable skills";
    EXPECT_EQ(skillRows, 10);
    ChooseAction(c, kMacroCastSpell);
    auto [spells, spellRows] = offered(c->argumentListField);
    EXPECT_EQ(spells.size(), 64u);
    EXPECT_EQ(spells[1], "1 Mend");
    EXPECT_EQ(spellRows, 10);
    ChooseAction(c, kMacroSay);
    // When no list opens, the head is still the window. A box in front of it would make the second
    // condition true and fail the check.
    c->OnListFieldClick(c->argumentTextField);
    EXPECT_FALSE(Manager().head->IsInputControlGump() || Manager().head != window)
        << "a text field gets no list";
}

// Whatever the player does, the editor keeps its shape: one empty key row at the end, every
// macro with fewer than ten actions ends with an empty command row, no macro has more than
// ten, and every line stands at its place from the top line.
TEST_F(MacroEditorTest, AScriptOfEditsKeepsTheInvariants) {
    // A small capacity lets the script reach a full list often, so refused keys are covered along
    // with accepted ones.
    MakeList(6);
    // The fixed seed repeats the same 600 steps in each run, so a failing step number can be
    // reproduced.
    std::mt19937 random(1234);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        // The rows are collected anew in each step, because the step before may have removed or
        // deleted some of them.
        std::vector<CMacroCmdGump*> commands;
        for (MacroRowNode* n = list->firstNode; n; n = n->next)
            for (CMacroCmdGump* c = n->keyRow->firstCommand; c; c = c->next) commands.push_back(c);
        switch (pick(7)) {
            case 0:
                GiveLastRowKey(0x70 + static_cast<uint32_t>(pick(12)));
                break;
            case 1:
                if (!commands.empty())
                    ChooseAction(
                        commands[static_cast<size_t>(pick(static_cast<int>(commands.size())))],
                        1 + pick(18));
                break;
            case 2:
                if (!commands.empty())
                    ChooseAction(
                        commands[static_cast<size_t>(pick(static_cast<int>(commands.size())))],
                        CMacroCmdGump::kNoneChoice);
                break;
            case 3:
                // The range leaves out the last row, which must stay as the empty one. With only
                // that row present there is nothing to delete, and pick(0) would divide by zero.
                if (list->rowCount > 1) DeleteMacroRow(Row(pick(list->rowCount - 1)));
                break;
            case 4:
                CMacroListGump::ScrollDown(list);
                break;
            case 5:
                CMacroListGump::ScrollUp(list);
                break;
            default:
                // Retired rows are deleted only in this step, so several edits may run while
                // removed rows still wait for deletion.
                list->DeleteRetired();
                break;
        }
        // The invariants.
        int32_t nodes = 0, line = 0, topLine = -1;
        std::vector<CGump*> lines;
        for (MacroRowNode* n = list->firstNode; n; n = n->next, ++nodes) {
            CMacroKeyGump* row = n->keyRow;
            ASSERT_EQ(row->node, n);
            // A null topCommand means that the macro's key row is the top line. Otherwise the top
            // is that command, which must belong to topNode.
            if (n == list->topNode && !list->topCommand) topLine = line;
            lines.push_back(row);
            ++line;
            int32_t count = 0;
            for (CMacroCmdGump* c = row->firstCommand; c; c = c->next, ++count, ++line) {
                ASSERT_EQ(c->keyRow, row);
                if (c == list->topCommand) {
                    ASSERT_EQ(n, list->topNode);
                    topLine = line;
                }
                lines.push_back(c);
            }
            ASSERT_LE(count, 10);
            if (n == list->lastNode) {
                ASSERT_EQ(row->keyData, 0u);
                ASSERT_EQ(row->deleteButton->visible, 0u);
                ASSERT_EQ(row->ctrlToggle->disabled, 1u);
                ASSERT_EQ(count, 0);
            } else {
                ASSERT_NE(row->keyData, 0u);
                if (count < 10) {
                    ASSERT_EQ(row->LastCommand()->Code(), 0);
                }
            }
        }
        ASSERT_EQ(nodes, list->rowCount);
        ASSERT_LE(nodes, 6);
        ASSERT_GE(topLine, 0) << "the top line is one of the lines";
        for (size_t i = 0; i < lines.size(); ++i) {
            const int32_t y = 8 + 26 * (static_cast<int32_t>(i) - topLine);
            ASSERT_EQ(lines[i]->y, y) << i;
            ASSERT_EQ(lines[i]->visible, y >= 8 && y + 26 <= 174 ? 1u : 0u) << i;
        }
        ASSERT_EQ(list->topIndex, list->IndexOf(list->topNode));
        // Index 0 alone does not mean the very top: with a command row of the first macro as top
        // line, its key row is still above.
        ASSERT_EQ(list->upButton->gumpArtId,
                  list->topIndex == 0 && !list->topCommand ? 5002 : 5208);
        ASSERT_EQ(list->downButton->gumpArtId, list->topIndex >= list->rowCount - 1 ? 5002 : 5209);
    }
}

}  // namespace
