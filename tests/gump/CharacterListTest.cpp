// The character list and its play, delete and change-password dialogs.
#include <gtest/gtest.h>

#include <string>

#include "CharScreensTestKit.h"
#include "gump/CCharDialogGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"

namespace {

// Each is the first byte of its message, by which the tests tell what was sent.
constexpr uint8_t kPlayId = 0x5D, kDeleteId = 0x83, kChangePasswordId = 0x84, kLogoutId = 0x01;

// Rows and server slots are different numbers: a row is the place on screen, a slot the
// character's index on the server. Most tests give the two different values so that a mix-up
// shows.
class CharacterListTest : public CharScreensFixture {
protected:
    // A list at top level with the names on the given server slots, as the login flow makes it.
    CLoginGump* OpenList(std::initializer_list<std::pair<const char*, uint32_t>> characters) {
        // The name goes both into the next free row and into the application's table under its
        // server slot. With Aldric on 1 and Brenna on 3, Brenna stands in row 1 but at index 3 of
        // characterNames.
        auto* list = new CLoginGump;
        for (const auto& [characterName, slot] : characters) {
            EXPECT_TRUE(list->AddCharacter(characterName, "", slot));
            std::snprintf(g_App->characterNames[slot], 30, "%s", characterName);
        }
        list->AddToParent(nullptr);
        Manager().loginGump = list;
        return list;
    }
    // Returns the text of every row, so unused rows appear as empty strings.
    static std::vector<std::string> Rows(const CLoginGump& list) {
        std::vector<std::string> rows;
        for (CInputControlGump* field : list.nameFields) rows.emplace_back(field->text);
        return rows;
    }
    static std::vector<int32_t> Slots(const CLoginGump& list) {
        // Two pointers in the braces select the vector's range constructor, which copies all the
        // rows' slots.
        return {list.slotOf, list.slotOf + CLoginGump::kRows};
    }
    // Selects by delivering the click to the list, as the parent of the row's name field.
    static void Select(CLoginGump& list, int32_t row) { list.OnChildClick(list.nameFields[row]); }
};

TEST_F(CharacterListTest, RowsFillInOrderAndRemovingMovesTheLaterRowsUp) {
    CLoginGump* list = OpenList({{"Aldric", 0}, {"Brenna", 2}, {"Cato", 4}});
    EXPECT_EQ(list->count, 3);
    // A slot of -1 marks a row without a character.
    EXPECT_EQ(Slots(*list), (std::vector<int32_t>{0, 2, 4, -1, -1}));

    // The argument is a server slot, not a row. Nobody is on slot 3, so nothing may change, while
    // slot 2 below is Brenna in row 1 and not Cato in row 2.
    list->RemoveCharacter(3);  // no row has it
    EXPECT_EQ(list->count, 3);

    Select(*list, 2);
    list->RemoveCharacter(2);
    EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Aldric", "Cato", "", "", ""}));
    EXPECT_EQ(Slots(*list), (std::vector<int32_t>{0, 4, -1, -1, -1}));
    EXPECT_EQ(list->count, 2);
    // Cato was selected in row 2 and has moved up to row 1; the selection does not follow him.
    EXPECT_EQ(list->currentRow, 2);  // the selection stays on its row, now empty
}

// A row shows its art only while it holds a name; an empty row stays blank, also when it is
// selected or the pointer is over it, and a row emptied by a removal goes blank again.
TEST_F(CharacterListTest, OnlyRowsWithANameDrawTheirArt) {
    // Has to be set before the list is made, which selects row 3 from it. Together with the
    // pointer over row 4 this covers both kinds of empty row that might wrongly draw.
    g_App->currentSlot = 3;
    CLoginGump* list = OpenList({{"Aldric", 0}, {"Brenna", 1}});
    list->nameFields[4]->OnMouseOver(1, 1);
    // Counts a row as painted when at least one pixel of its current picture is not 0. A row
    // without a picture counts as blank.
    auto painted = [list] {
        std::vector<bool> rows;
        for (CInputControlGump* field : list->nameFields) {
            const Bitmap16* picture = field->CurrentPicture();
            bool any = false;
            for (int32_t i = 0; picture && i < picture->PixelCount(); ++i)
                any = any || picture->Pixels()[i] != 0;
            rows.push_back(any);
        }
        return rows;
    };
    EXPECT_EQ(painted(), (std::vector<bool>{true, true, false, false, false}));
    // The kit fills each row art with its own number, so the pixel names the art that was drawn:
    // 1116 + 3 for row 1.
    EXPECT_EQ(PixelOf(list->nameFields[1]->CurrentPicture(), 0, 0), 1119);  // row 1's own art

    // Brenna moves up to row 0, so it is row 1 that has to go blank, and the next name added fills
    // it again.
    list->RemoveCharacter(0);
    EXPECT_EQ(painted(), (std::vector<bool>{true, false, false, false, false}));
    list->AddCharacter("Cato", "", 2);
    EXPECT_EQ(painted(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(CharacterListTest, ASixthNameAndAnEmptyNameAreRefused) {
    CLoginGump* list = OpenList({{"A1", 0}, {"B2", 1}, {"C3", 2}, {"D4", 3}, {"E5", 4}});
    EXPECT_FALSE(list->AddCharacter("F6", "", 0));
    EXPECT_FALSE(list->AddCharacter("", "", 0));
    // Refused names must leave the count and the last row as they were.
    EXPECT_EQ(list->count, 5);
    EXPECT_EQ(Rows(*list)[4], "E5");
}

TEST_F(CharacterListTest, TheCurrentSlotSelectsItsRowAtCreation) {
    g_App->currentSlot = 3;
    CLoginGump* list = OpenList({{"Aldric", 0}});
    // The current slot is taken as a row here, even though that row is empty and the only name
    // stands in row 0.
    EXPECT_EQ(list->currentRow, 3);
    EXPECT_EQ(list->nameFields[3]->highlighted, 1u);
    EXPECT_EQ(list->nameFields[0]->highlighted, 0u);
    // An empty selected row cannot be played.
    CharListPlay(list);
    EXPECT_EQ(FrontBoxText(), "No character to login with.");
    // The list is hidden while the message box stands and comes back when the box is closed.
    EXPECT_EQ(list->visible, 0u);
    CloseMessageGump(Boxes().front());
    EXPECT_EQ(list->visible, 1u);
    EXPECT_TRUE(TakeSent().empty());
}

// The server slot goes out and becomes the current slot; vn.cfg keeps the row.
TEST_F(CharacterListTest, PlayWithoutStoredPasswordSendsAnEmptyOneForTheRowsServerSlot) {
    CLoginGump* list = OpenList({{"Aldric", 1}, {"Brenna", 3}});
    // Stored under server slot 3, while Brenna stands in row 1; looking the hues up by row would
    // miss them.
    g_App->slotSpeechHues[3] = 77;
    g_App->slotEmoteHues[3] = 88;
    Select(*list, 1);
    CharListPlay(list);

    std::vector<uint8_t> sent = TakeSent();
    // 1 byte of id, 4 bytes, 30 of name from 5, 30 of password from 35, 4 of slot from 65 and 4
    // more make 73.
    ASSERT_EQ(sent.size(), 73u);
    EXPECT_EQ(sent[0], kPlayId);
    EXPECT_EQ(Field(sent, 5), "Brenna");
    EXPECT_EQ(Field(sent, 35), "");
    EXPECT_EQ(BigU32(sent, 65), 3u);
    EXPECT_EQ(g_App->currentSlot, 3u);
    EXPECT_EQ(g_App->speechHue, 77);
    EXPECT_EQ(g_App->emoteHue, 88);
    EXPECT_STREQ(g_App->playerName, "Brenna");
    const std::string config = ConfigFile();
    // Row 1 is written here although the message and currentSlot carry slot 3.
    EXPECT_NE(config.find("DefaultChar=1"), std::string::npos) << config;
    EXPECT_NE(config.find("PlayerName=Brenna"), std::string::npos) << config;
    EXPECT_EQ(list->visible, 0u);
}

TEST_F(CharacterListTest, PlayWithStoredPasswordAsksForItAndSendsWhatWasTyped) {
    CLoginGump* list = OpenList({{"Aldric", 0}, {"Brenna", 2}});
    // A password stored for the row's server slot makes Play open the dialog and send nothing
    // until it is confirmed.
    std::strcpy(g_App->characterPasswords[2], "stored");
    Select(*list, 1);
    CharListPlay(list);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(list->visible, 0u);
    auto dialogs = Named("PlayChar gump");
    ASSERT_EQ(dialogs.size(), 1u);
    auto* dialog = static_cast<CPlayCharGump*>(dialogs[0]);
    // The field has the focus from the start, so typing goes into it without a click.
    EXPECT_EQ(Manager().focus, dialog->passwordField);
    dialog->passwordField->SetText("opensesame");
    dialog->OnEnter();

    std::vector<uint8_t> sent = TakeSent();
    ASSERT_EQ(sent.size(), 73u);
    EXPECT_EQ(Field(sent, 5), "Brenna");
    // What was typed goes out as it is, although it differs from the stored password: the dialog
    // does not compare the two.
    EXPECT_EQ(Field(sent, 35), "opensesame");
    EXPECT_EQ(BigU32(sent, 65), 2u);
    EXPECT_STREQ(g_App->password, "opensesame");
    EXPECT_TRUE(Named("PlayChar gump").empty());
}

// The field takes 30 typed characters, and all 30 go out: the wire field has no terminator.
TEST_F(CharacterListTest, AFullLengthTypedPasswordIsSentWhole) {
    CLoginGump* list = OpenList({{"Aldric", 0}});
    // Its content does not matter here; it only has to be non-empty so that the dialog opens.
    std::strcpy(g_App->characterPasswords[0], "x");
    CharListPlay(list);
    auto* dialog = static_cast<CPlayCharGump*>(Named("PlayChar gump").at(0));
    // One character more than the field takes, so the last one must be dropped. The text reaches
    // the field through the focus.
    TypeText(std::string(31, 'p'));
    EXPECT_EQ(std::string(dialog->passwordField->text), std::string(30, 'p'));
    PlayCharConfirm(dialog);
    // Reading it as a C string needs a terminator after the 30th character, so the application's
    // copy has to have room for 31 bytes.
    EXPECT_EQ(std::string(g_App->password), std::string(30, 'p'));
    const std::vector<uint8_t> sent = TakeSent();
    EXPECT_EQ(Field(sent, 35), std::string(30, 'p'));
    EXPECT_EQ(BigU32(sent, 65), 0u);
}

TEST_F(CharacterListTest, RightClickOnADialogClosesItAndShowsTheListAgain) {
    CLoginGump* list = OpenList({{"Aldric", 0}});
    CharListDelete(list);
    // at throws when no such dialog exists, which fails the test before a bad pointer can be used.
    CGump* dialog = Named("DeleteChar gump").at(0);
    EXPECT_EQ(list->visible, 0u);
    dialog->OnEscape();
    EXPECT_TRUE(Named("DeleteChar gump").empty());
    EXPECT_EQ(list->visible, 1u);
}

TEST_F(CharacterListTest, FiveCharactersRefuseANewOneAndTheListStays) {
    CLoginGump* list = OpenList({{"A1", 0}, {"B2", 1}, {"C3", 2}, {"D4", 3}, {"E5", 4}});
    CharListNew(list);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(FrontBoxText(), "You already have 5 characters.");
    EXPECT_EQ(Boxes().front()->large, 0u);
    // Unlike the refusals for an empty row, this one leaves the list visible under its box.
    EXPECT_EQ(list->visible, 1u);
    EXPECT_FALSE(Manager().charStatGump);
}

TEST_F(CharacterListTest, DeleteSendsTheTypedPasswordAndTheRowsServerSlot) {
    CLoginGump* list = OpenList({{"Aldric", 0}, {"Brenna", 4}});
    Select(*list, 1);
    CharListDelete(list);
    auto* dialog = static_cast<CDeleteCharGump*>(Named("DeleteChar gump").at(0));
    dialog->passwordField->SetText("gone");
    dialog->OnEnter();

    // 39 bytes: the id, 30 for the password padded with zeros, the slot 4 and then the machine
    // address the kit has set, both as four bytes with the high byte first.
    const std::vector<uint8_t> expected = {kDeleteId, 'g', 'o', 'n', 'e', 0, 0, 0, 0, 0,  0, 0, 0,
                                           0,         0,   0,   0,   0,   0, 0, 0, 0, 0,  0, 0, 0,
                                           0,         0,   0,   0,   0,   0, 0, 0, 4, 10, 0, 0, 1};
    EXPECT_EQ(TakeSent(), expected);
    EXPECT_EQ(FrontBoxText(), "Deleting character... ");
    // The progress box is also held in the manager's messageGump handle, and the list stays hidden
    // while it stands.
    EXPECT_EQ(Manager().messageGump.Get(), Boxes().front());
    EXPECT_EQ(list->visible, 0u);
    EXPECT_TRUE(Named("DeleteChar gump").empty());
}

TEST_F(CharacterListTest, EmptyRowsRefuseDeleteAndPasswordChange) {
    struct Case {
        // Both button actions have the same signature, so one loop can run them through a pointer.
        void (*action)(CGump*);
        const char* message;
    } cases[] = {{CharListDelete, "No character to delete."},
                 {CharListChangePassword, "No character to change password on."}};
    for (const Case& c : cases) {
        CLoginGump* list = OpenList({});
        c.action(list);
        EXPECT_EQ(FrontBoxText(), c.message);
        EXPECT_EQ(list->visible, 0u);
        CloseMessageGump(Boxes().front());
        EXPECT_EQ(list->visible, 1u);
        // The next case makes a list of its own, so this one must not remain beside it.
        delete list;
    }
    EXPECT_TRUE(Named("DeleteChar gump").empty());
    EXPECT_TRUE(Named("ChgPW gump").empty());
}

TEST_F(CharacterListTest, BackLogsOutAndShowsTheMainMenu) {
    CLoginGump* list = OpenList({{"Aldric", 0}});
    auto* menu = Add(nullptr, "menu", 0, 0, 10, 10);
    // Hidden first, so that its being visible at the end is the work of going back.
    menu->visible = 0;
    Manager().mainMenuGump = menu;
    // Both flags start at 1, so the zeros checked below show that logging out resets them.
    g_LoginFlow.relayed = 1;
    g_ConnectionSettings.autoReconnect = 1;
    list->OnEscape();
    // The logout message is five bytes long: the id and four bytes of 0xFF.
    EXPECT_EQ(TakeSent(), (std::vector<uint8_t>{kLogoutId, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(Manager().loginGump);
    EXPECT_TRUE(Named("Login gump").empty());
    EXPECT_EQ(menu->visible, 1u);
    EXPECT_EQ(g_LoginFlow.relayed, 0);
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
}

TEST_F(CharacterListTest, TheChangePasswordButtonTakesNoPress) {
    CLoginGump* list = OpenList({{"Aldric", 0}});
    int32_t disabled = 0;
    // Counts the disabled buttons among the list's direct children without asking which one it is,
    // so disabling a second button would fail here too.
    for (CGump* child = list->firstChild; child; child = child->next)
        if (child->IsButtonGump()) disabled += static_cast<CButtonGump*>(child)->disabled ? 1 : 0;
    EXPECT_EQ(disabled, 1);
}

TEST_F(CharacterListTest, MismatchedNewPasswordsSendNothingAndKeepTheDialog) {
    CLoginGump* list = OpenList({{"Aldric", 0}, {"Brenna", 3}});
    Select(*list, 1);
    CharListChangePassword(list);
    auto* dialog = static_cast<CChgPWGump*>(Named("ChgPW gump").at(0));
    // The dialog is modal while it is open; the handle has to be empty again once the change is
    // sent.
    EXPECT_EQ(Manager().modal.Get(), dialog);
    dialog->oldField->SetText("old");
    dialog->newField->SetText("new1");
    dialog->verifyField->SetText("new2");
    dialog->OnEnter();
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(FrontBoxText(), "Passwords do not match!");
    // The dialog is only hidden behind the box, not deleted, so the pointer stays good and closing
    // the box brings it back.
    EXPECT_EQ(dialog->visible, 0u);
    CloseMessageGump(Boxes().front());
    ASSERT_EQ(Named("ChgPW gump").size(), 1u);
    EXPECT_EQ(dialog->visible, 1u);
    // The typed text survives the refusal, so correcting the verify field alone is enough for the
    // second try.
    EXPECT_STREQ(dialog->newField->text, "new1");

    dialog->verifyField->SetText("new1");
    dialog->OnEnter();
    std::vector<uint8_t> sent = TakeSent();
    // 1 byte of id, 30 of old password, 30 of new password from 31, 4 of slot from 61 and 4 more
    // make 69. The verify text is not part of it.
    ASSERT_EQ(sent.size(), 69u);
    EXPECT_EQ(sent[0], kChangePasswordId);
    EXPECT_EQ(Field(sent, 1), "old");
    EXPECT_EQ(Field(sent, 31), "new1");
    EXPECT_EQ(BigU32(sent, 61), 3u);
    EXPECT_EQ(FrontBoxText(), "Changing password... ");
    EXPECT_TRUE(Named("ChgPW gump").empty());
    EXPECT_FALSE(Manager().modal);
}

TEST_F(CharacterListTest, TabWalksThePasswordFieldsInACircle) {
    CLoginGump* list = OpenList({{"Aldric", 0}});
    CharListChangePassword(list);
    auto* dialog = static_cast<CChgPWGump*>(Named("ChgPW gump").at(0));
    // The first field stands again at the end, so the third Tab has to lead from the verify field
    // back to it.
    CInputControlGump* order[] = {dialog->oldField, dialog->newField, dialog->verifyField,
                                  dialog->oldField};
    for (CInputControlGump* expected : order) {
        // Checked before Tab is pressed: the first round tests the focus the dialog opens with,
        // and the result of the last Tab is not looked at.
        EXPECT_EQ(Manager().focus.Get(), expected);
        EXPECT_EQ(expected->highlighted, 1u);
        dialog->OnTab();
    }
}

}  // namespace
