// The server's friend lists by sub-type, read within the message, and its dye request.
#include <cstring>
#include <string>
#include <vector>

#include "gump/CEditListGump.h"
#include "gump/CInputControlGump.h"
#include "ingame/CClientCfgGump.h"
#include "ingame/CHueGump.h"
#include "net/HandlerTestSupport.h"

namespace {

class FriendListTest : public HandlerTest {
protected:
    // A friend-list message of a sub-type with entries of a name and a serial.
    static MsgBytes List(uint8_t subType,
                         const std::vector<std::pair<std::string, uint32_t>>& entries,
                         int count = -1) {
        // Without a count the message states its true number of entries; a given count can claim
        // more than it holds. Each name ends in a zero and is followed by a four-byte serial.
        MsgBytes m(0x69, true);
        m.U8(subType).U8(count < 0 ? static_cast<uint32_t>(entries.size()) : count);
        for (const auto& [name, serial] : entries) m.Text(name).U32(serial);
        return m;
    }
    // Each row becomes its text and its number with a space between, so one comparison covers
    // content and order.
    static std::vector<std::string> Rows(const CEditListGump* list) {
        std::vector<std::string> rows;
        for (const CEditListGump::Row* r = list->firstRow; r; r = r->next)
            rows.push_back(std::string(r->control->text) + " " +
                           std::to_string(r->control->numberValue));
        return rows;
    }
};

TEST_F(FriendListTest, PermitAllLeavesThePermitList) {
    // The list is filled beforehand, so that a handler that cleared it would be noticed.
    g_App->permitCount = 1;
    std::strcpy(g_App->permitNames[0], "Ann");
    Feed(List(0, {}).Done());
    EXPECT_EQ(g_App->permitAll, 1u);
    EXPECT_EQ(g_App->permitCount, 1);
    EXPECT_STREQ(g_App->permitNames[0], "Ann");
}

TEST_F(FriendListTest, ThePermitAndFriendListsTakeTheirEntries) {
    g_App->permitAll = 1;
    Feed(List(1, {{"Ann", 5}, {"Bob", 0x01020304}}).Done());
    EXPECT_EQ(g_App->permitAll, 0u);
    ASSERT_EQ(g_App->permitCount, 2);
    EXPECT_STREQ(g_App->permitNames[1], "Bob");
    EXPECT_EQ(g_App->permitSerials[1], 0x01020304u);

    // The online flag is left over from an earlier friend in this slot; a new list must clear it,
    // or the new friend would seem online.
    g_App->friendOnline[0] = 1;
    const std::string longName(40, 'n');
    Feed(List(2, {{longName, 9}}).Done());
    ASSERT_EQ(g_App->friendCount, 1);
    // The 40 characters are cut to 29.
    EXPECT_EQ(std::string(g_App->friendNames[0]), std::string(29, 'n'));
    EXPECT_EQ(g_App->friendSerials[0], 9u);
    EXPECT_EQ(g_App->friendOnline[0], 0u);
}

TEST_F(FriendListTest, CountsAndLengthsStayInsideTheMessageAndTheLists) {
    std::vector<std::pair<std::string, uint32_t>> many;
    // 25 entries are sent and 20 are kept, F0 to F19; the rest must not be written past the
    // arrays.
    for (int i = 0; i < 25; ++i)
        many.push_back({"F" + std::to_string(i), static_cast<uint32_t>(i)});
    Feed(List(2, many).Done());
    EXPECT_EQ(g_App->friendCount, 20);
    EXPECT_STREQ(g_App->friendNames[19], "F19");
    // A count past the entries: what the message holds is taken.
    Feed(List(1, {{"Ann", 5}, {"Bob", 6}}, 5).Done());
    EXPECT_EQ(g_App->permitCount, 2);
    // An entry cut inside its serial, and a name without its end, are not read.
    Feed(List(1, {{"Ann", 5}, {"Bob", 6}}).Done(2));
    EXPECT_EQ(g_App->permitCount, 1);
    MsgBytes open(0x69, true);
    // The name runs to the end of the message without a zero. The entry is dropped, and the count
    // falls to 0 since each list replaces the one before.
    open.U8(1).U8(1).U8('A').U8('n');
    Feed(open.Done());
    EXPECT_EQ(g_App->permitCount, 0);
}

TEST_F(FriendListTest, StatusFlagsGoToTheFriendsInOrder) {
    MsgBytes m(0x69, true);
    // Sub-type 3, a count of 3, then the flags. Any nonzero flag is stored as 1, as the 7 shows.
    m.U8(3).U8(3).U8(1).U8(0).U8(7);
    Feed(m.Done());
    EXPECT_EQ(g_App->friendStatus[0], 1u);
    EXPECT_EQ(g_App->friendStatus[1], 0u);
    EXPECT_EQ(g_App->friendStatus[2], 1u);
    MsgBytes short_(0x69, true);
    // The count claims 30 flags but one byte follows, so only the first friend changes and the
    // third keeps its 1.
    short_.U8(3).U8(30).U8(0);
    Feed(short_.Done());
    EXPECT_EQ(g_App->friendStatus[0], 0u);
    EXPECT_EQ(g_App->friendStatus[2], 1u) << "past the message nothing is read";
}

TEST_F(FriendListTest, AnOpenOptionsWindowShowsTheNewLists) {
    auto* options = new CClientCfgGump(150, 150);
    // The window is placed at top level before the lists arrive; the handler then has to find it
    // and rebuild its rows. The "(new)" row with number 0 stays last.
    options->AddToParent(nullptr);
    Feed(List(2, {{"Ann", 5}, {"Bob", 6}}).Done());
    EXPECT_EQ(Rows(options->friendsList), (std::vector<std::string>{"Ann 5", "Bob 6", "(new) 0"}));
    Feed(List(1, {{"Cy", 7}}).Done());
    EXPECT_EQ(Rows(options->permitList), (std::vector<std::string>{"Cy 7", "(new) 0"}));
    // Bob is set online by hand, because the list that came before cleared the flags. With the
    // status flags 0 and 1 the two rows then differ in hue.
    g_App->friendOnline[1] = 1;
    MsgBytes status(0x69, true);
    status.U8(3).U8(2).U8(0).U8(1);
    Feed(status.Done());
    EXPECT_EQ(options->friendsList->firstRow->control->hue, 33);
    EXPECT_EQ(options->friendsList->firstRow->next->control->hue, 368);
    delete options;
}

TEST_F(FriendListTest, TheDyeRequestOpensThePicker) {
    Feed(MsgBytes(0x95).U32(0x40000077).U16(0x1234).U16(0x0E75).Done());
    auto* picker = static_cast<CHueGump*>(g_GumpManager->head);
    ASSERT_NE(picker, nullptr);
    // The kind is asserted before the picker's own fields are read, since the cast above checks
    // nothing.
    ASSERT_TRUE(picker->IsHueGump());
    EXPECT_EQ(picker->serial, 0x40000077u);
    EXPECT_EQ(picker->echo, 0x1234);
    EXPECT_EQ(picker->graphic, 0x0E75);
    EXPECT_EQ(picker->dyeMode, 1u);
}

}  // namespace
