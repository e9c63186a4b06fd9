// The options window: its pages and the FILTERS lock, the volume sliders, what Apply takes and
// OK writes and sends, and the lists and macros that must come back whole.
#include <string>
#include <vector>

#include "OptionsTestKit.h"
#include "gump/CButtonGump.h"
#include "gump/CDumbGump.h"
#include "gump/CThumbGump.h"
#include "ingame/CHueGump.h"

namespace {

using ClientCfg = OptionsFixture;

// The defaulted comparison lets EXPECT_EQ check the four buttons in one go, so a case also fails
// when a button shows that should be hidden.
struct Shown {
    bool close, ok, defaults, apply;
    bool operator==(const Shown&) const = default;
};

Shown ButtonsShown(const CClientCfgGump& o) {
    return {o.closeButton->visible != 0, o.okButton->visible != 0, o.defaultsButton->visible != 0,
            o.applyButton->visible != 0};
}

// Tabs are 60 pixels apart starting at x 10, and the press lands 5 pixels inside: tab 2 is hit at
// x 135. Press and release share one point, so the window sees a click and not a drag.
void ClickTab(CClientCfgGump& o, int tab) {
    o.OnLButtonDown(10 + tab * 60 + 5, 4);
    o.OnLButtonUp(10 + tab * 60 + 5, 4);
}

TEST_F(ClientCfg, TabsChooseThePageAndTheButtonsFollowTheLock) {
    // The password has to be in place before the window opens, because the unlock field is created
    // then and is missing when there is no password.
    std::strcpy(g_App->filterPassword, "Secret");
    CClientCfgGump& o = OpenOptions();
    EXPECT_STREQ(o.name, "client cfg gump");
    EXPECT_EQ(Manager().clientCfgGump.Get(), &o);
    struct Case {
        int tab;
        uint8_t page;
        Shown shown;
    };
    // Pages count from 1, so tab 2 opens page 3. While locked, that page offers nothing but Close,
    // and page 4 has no Apply even though it is not locked.
    const Case locked[] = {
        {0, 1, {true, true, true, true}},
        {1, 2, {true, true, true, true}},
        {2, 3, {true, false, false, false}},
        {3, 4, {true, true, true, false}},
    };
    for (const Case& c : locked) {
        ClickTab(o, c.tab);
        EXPECT_EQ(o.page, c.page);
        EXPECT_EQ(ButtonsShown(o), c.shown) << c.tab;
    }
    ClickTab(o, 2);
    ASSERT_NE(o.unlockField, nullptr);
    EXPECT_EQ(o.unlockField->page, 3);
    // Page 99 is where hidden controls are parked: the four tabs lead to pages 1 to 4, so none of
    // them brings it up. Locking and unlocking just moves controls between 3 and 99.
    EXPECT_EQ(o.ignoreList->page, 99);
    EXPECT_EQ(o.filterPasswordField->page, 99);
    // A correct beginning is not enough: the whole password must match, though its case may
    // differ, as "sEcReT" shows below.
    o.unlockField->SetText("Secre");
    o.OnChildChanged(o.unlockField);
    EXPECT_EQ(o.ignoreList->page, 99) << "a wrong password keeps the page locked";
    EXPECT_EQ(ButtonsShown(o), (Shown{true, false, false, false}));
    o.unlockField->SetText("sEcReT");
    o.OnChildChanged(o.unlockField);
    for (CGump* c :
         std::vector<CGump*>{o.ignoreList, o.profanityHint, o.profanityHotSpot, o.obscenityToggle,
                             o.ignoreLabel, o.passwordProtectLabel, o.filterPasswordField})
        EXPECT_EQ(c->page, 3) << c->name;
    // The unlock controls trade places with the filter controls, so the two sets are not on page 3
    // together.
    EXPECT_EQ(o.unlockField->page, 99);
    EXPECT_EQ(o.unlockLabel->page, 99);
    EXPECT_EQ(o.obsceneList->page, 99) << "until the hint is clicked";
    EXPECT_EQ(ButtonsShown(o), (Shown{true, true, true, true}));
    // The hint and the word list swap pages in the same way, which keeps the words out of sight
    // until they are asked for.
    ClientCfgEditProfanity(&o);
    EXPECT_EQ(o.obsceneList->page, 3);
    EXPECT_EQ(o.profanityHint->page, 99);
}

TEST_F(ClientCfg, WithoutAPasswordTheFiltersAreOpen) {
    CClientCfgGump& o = OpenOptions();
    EXPECT_EQ(o.unlockField, nullptr);
    EXPECT_EQ(o.ignoreList->page, 3);
    EXPECT_TRUE(o.FiltersUnlocked());
    ClickTab(o, 2);
    EXPECT_EQ(ButtonsShown(o), (Shown{true, true, true, true}));
}

TEST_F(ClientCfg, SlidersSetTheVolumeAtOnce) {
    CClientCfgGump& o = OpenOptions();
    struct Case {
        int32_t position, range;
        uint8_t volume;
    };
    // The position is scaled to the range of a byte: half way, 53 of 106 or 1 of 2, gives 128, and
    // the far end gives 255 and must not wrap to 0.
    const Case cases[] = {{0, 106, 0},     {53, 106, 128}, {105, 106, 253},
                          {106, 106, 255}, {1, 2, 128},    {2, 2, 255}};
    for (const Case& c : cases) {
        o.OnThumbMove(c.position, c.range, o.soundSlider);
        EXPECT_EQ(g_SoundSystem->volume, c.volume) << c.position << "/" << c.range;
        o.OnThumbMove(c.position, c.range, o.musicSlider);
        EXPECT_EQ(g_Music->volume, c.volume) << c.position << "/" << c.range;
    }
    // Starts from 7 because 10 of 10 would give 255, so a move wrongly taken for the sound slider
    // would be noticed.
    g_SoundSystem->SetVolume(7);
    o.OnThumbMove(10, 10, o.speechButton);
    EXPECT_EQ(g_SoundSystem->volume, 7) << "another thumb changes nothing";
}

TEST_F(ClientCfg, OkAppliesWritesAndSendsTheListsInOrder) {
    CApp& app = *g_App;
    // Slot 2 lies in the middle, so writing to a neighbouring slot by mistake would show up in the
    // file compared below.
    app.currentSlot = 2;
    app.permitCount = 1;
    std::strcpy(app.permitNames[0], "Bo");
    app.permitSerials[0] = 0x0102;
    app.friendCount = 1;
    std::strcpy(app.friendNames[0], "Cy");
    app.friendSerials[0] = 0x0304;
    CClientCfgGump& o = OpenOptions();
    // The window edits its own copies. The colours reach g_App when Save applies them.
    o.speechColour = 0x0123;
    o.emoteColour = 0x0456;
    Toggle(o.soundToggle, 0);
    // Empties the record of sent bytes, so that the next reading holds nothing but what Save
    // sends.
    TakeSent();
    ClientCfgSave(&o);
    // The permit list goes first, then the friends. Each message is 12 bytes long and carries that
    // length in its second and third bytes. Names end in a zero, and serial 0x0102 follows as four
    // bytes, high byte first.
    EXPECT_EQ(TakeSent(),
              (Bytes{0x69, 0x00, 0x0C, 0x01, 0x01, 'B', 'o', 0, 0x00, 0x00, 0x01, 0x02,
                     0x69, 0x00, 0x0C, 0x02, 0x01, 'C', 'y', 0, 0x00, 0x00, 0x03, 0x04}));
    EXPECT_EQ(app.speechHue, 0x0123);
    EXPECT_EQ(app.slotSpeechHues[2], 0x0123);
    EXPECT_EQ(app.slotEmoteHues[2], 0x0456);
    // Twenty bytes: five speech hues of two bytes, then five emote hues from offset 10, low byte
    // first. For slot 2 the speech hue 0x0123 stands at offsets 4 and 5 as 23 01, and the emote
    // hue at 14 and 15 as 56 04.
    std::string chardata(20, '\0');
    for (int i = 0; i < 5; ++i) {
        const uint16_t speech = i == 2 ? 0x0123 : 690, emote = i == 2 ? 0x0456 : 549;
        chardata[2 * i] = static_cast<char>(speech & 0xFF);
        chardata[2 * i + 1] = static_cast<char>(speech >> 8);
        chardata[10 + 2 * i] = static_cast<char>(emote & 0xFF);
        chardata[11 + 2 * i] = static_cast<char>(emote >> 8);
    }
    EXPECT_EQ(ReadFile("chardata.mul"), chardata);
    const std::string config = ConfigFile();
    // Searches for each setting by itself, so neither the order of the lines nor other settings in
    // the file matter.
    for (const char* line : {"Sound=off", "SoundVol=255", "Music=on", "MusicVol=255",
                             "FullScreen=", "ObscenityFilter=off", "FilterPassword="})
        EXPECT_NE(config.find(line), std::string::npos) << line;
    EXPECT_NE(Manager().clientCfgGump.Get(), nullptr) << "the window stays open";

    // Permitting everyone replaces the names with a five byte message whose count is 0. The
    // friends message starts right after it at index 5, which puts its list number at index 8.
    Toggle(o.permitAllToggle, 1);
    ClientCfgSave(&o);
    const Bytes sent = TakeSent();
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 5), (Bytes{0x69, 0x00, 0x05, 0x00, 0x00}));
    EXPECT_EQ(sent[8], 0x02) << "then the friends";
    EXPECT_EQ(app.permitCount, 0);
    // Just the count is cleared, the stored names are left in the array.
    EXPECT_STREQ(app.permitNames[0], "Bo") << "the permit list stays";
}

TEST_F(ClientCfg, ASlotOutsideZeroToFourKeepsTheSavedColours) {
    // Slots run from 0 to 4, so 5 is the first value past the end. The colour then has no slot to
    // go to, yet the file is still written in full with the old hues.
    g_App->currentSlot = 5;
    CClientCfgGump& o = OpenOptions();
    o.speechColour = 0x0123;
    ClientCfgSave(&o);
    for (uint16_t hue : g_App->slotSpeechHues) EXPECT_EQ(hue, 690);
    const std::string chardata = ReadFile("chardata.mul");
    ASSERT_EQ(chardata.size(), 20u);
    // 690 is 0x02B2, so the low byte B2 comes first. In the same way 549 is 0x0225 and is stored
    // as 25 02.
    EXPECT_EQ(chardata.substr(0, 2), std::string("\xB2\x02")) << "690, little-endian";
    EXPECT_EQ(chardata.substr(10, 2), std::string("\x25\x02")) << "549";
}

TEST_F(ClientCfg, AForbiddenMacroKeyStopsApplyAndOk) {
    CClientCfgGump& o = OpenOptions();
    // The scan code sits in the bits from 16 up, as in the lParam of a Windows key message, and 13
    // is the virtual key of Enter.
    o.macroList->lastNode->keyRow->SetKey(13, 0x1C << 16);
    o.speechColour = 0x0777;
    ClientCfgSave(&o);
    EXPECT_EQ(FrontBoxText(), "Fail: Illegal macro Enter");
    // The macros are checked before anything is taken over, so one bad key also holds back the
    // colour, the messages and the macro file.
    EXPECT_EQ(g_App->speechHue, 946);
    EXPECT_EQ(g_App->macros, nullptr);
    EXPECT_EQ(TakeSent(), Bytes{}) << "nothing is sent";
    EXPECT_FALSE(FileExists("macros.txt"));
    // Mended, it applies.
    o.macroList->firstNode->keyRow->SetKey(0x70, 0x3B << 16);
    delete Boxes().front();
    ClientCfgApply(&o);
    EXPECT_EQ(g_App->speechHue, 0x0777);
    ASSERT_NE(g_App->macros, nullptr);
    EXPECT_EQ(g_App->macros->vk, 0x70u);
}

TEST_F(ClientCfg, AFullIgnoreListKeepsEveryEntry) {
    CApp& app = *g_App;
    app.ignoreCount = 20;
    for (int i = 0; i < 20; ++i) {
        std::snprintf(app.ignoreNames[i], kNameSize, "Name%d", i);
        app.ignoreSerials[i] = 100u + static_cast<uint32_t>(i);
    }
    CClientCfgGump& o = OpenOptions();
    // Twenty names fill the list, so the usual "(new)" row is left out. Adding it would push out a
    // real entry when the rows are read back.
    EXPECT_EQ(o.ignoreList->rowCount, 20) << "no room for the new row";
    ClientCfgApply(&o);
    ASSERT_EQ(app.ignoreCount, 20);
    EXPECT_STREQ(app.ignoreNames[19], "Name19");
    EXPECT_EQ(app.ignoreSerials[19], 119u);
    // Three entries leave room, so the "(new)" row appears at the end. Apply must recognise it as
    // a placeholder and not count it as a fourth name.
    app.ignoreCount = 3;
    CClientCfgGump& again = OpenOptions();
    EXPECT_EQ(RowTexts(again.ignoreList).back(), "(new)");
    ClientCfgApply(&again);
    EXPECT_EQ(app.ignoreCount, 3);
}

TEST_F(ClientCfg, WordsFitTheirSlots) {
    CClientCfgGump& o = OpenOptions();
    ClientCfgEditProfanity(&o);
    CEditListGump& words = *o.obsceneList;
    while (words.firstRow) words.RemoveRow(words.firstRow);
    // Thirty letters are one too many: 29 are kept and the word stays terminated. The empty row
    // added next is skipped, so the count is 1.
    words.AddRow(std::string(30, 'w').c_str(), 0);
    words.AddRow("", 0);
    ClientCfgApply(&o);
    ASSERT_EQ(g_App->obsceneCount, 1);
    EXPECT_EQ(std::string(g_App->obsceneWords[0]), std::string(29, 'w'));
}

TEST_F(ClientCfg, FriendsKeepWhatTheServerSaidOfThem) {
    CApp& app = *g_App;
    app.friendCount = 2;
    std::strcpy(app.friendNames[0], "Ann");
    std::strcpy(app.friendNames[1], "Bob");
    app.friendSerials[0] = 5;
    app.friendSerials[1] = 6;
    // The two friends differ in status but not in online flag, so flags that stayed at their old
    // index would be caught when Bob moves up.
    app.friendOnline[0] = 1;
    app.friendStatus[0] = 1;
    app.friendOnline[1] = 1;
    app.friendStatus[1] = 0;
    CClientCfgGump& o = OpenOptions();
    // Status 1 gives hue 368. Bob is marked online too, but his status of 0 decides the colour and
    // gives 33.
    EXPECT_EQ(o.friendsList->firstRow->control->hue, 368);
    EXPECT_EQ(o.friendsList->firstRow->next->control->hue, 33) << "a clear status wins";
    // The first friend goes from the list: the second keeps its flags at its new place.
    o.friendsList->RemoveRow(o.friendsList->firstRow);
    ClientCfgApply(&o);
    ASSERT_EQ(app.friendCount, 1);
    EXPECT_STREQ(app.friendNames[0], "Bob");
    EXPECT_EQ(app.friendSerials[0], 6u);
    EXPECT_EQ(app.friendOnline[0], 1u);
    // Ann's status at this index was 1. A 0 shows that Bob's own flag moved with him from index 1.
    EXPECT_EQ(app.friendStatus[0], 0u);
}

// Builds a macro on a function key with Ctrl held. The virtual key is derived from the scan code,
// as both rise by one from F1: scan 0x3C gives 0x71, F2. The result is a bare record that the
// caller links through next and hands to g_App, and callers pass no more than ten actions.
MacroRecord* Macro(uint32_t scan, const std::vector<std::pair<int32_t, int32_t>>& actions) {
    auto* m = new MacroRecord;
    m->vk = 0x70 + scan - 0x3B;
    m->keyData = scan << 16;
    m->ctrl = 1;
    for (auto [code, argument] : actions) {
        m->actions[m->count].code = code;
        m->actions[m->count].argument = argument;
        // The Say action alone carries text, the others are described by code and argument.
        if (code == kMacroSay) m->actions[m->count].text = "hello";
        ++m->count;
    }
    return m;
}

TEST_F(ClientCfg, ATenActionMacroComesBackWhole) {
    SetSkills();
    const std::vector<std::pair<int32_t, int32_t>> ten = {
        {kMacroSay, 0},      {kMacroWalk, 3},      {kMacroOpen, 7}, {kMacroMinimize, 2},
        {kMacroUseSkill, 1}, {kMacroCastSpell, 5}, {kMacroBow, 0},  {kMacroLastSkill, 0},
        {kMacroQuitGame, 0}, {kMacroMaximize, 4}};
    g_App->macros = Macro(0x3B, ten);
    // The NULL action stands between two real ones, so a reader that took it for the end of the
    // macro would lose Salute.
    g_App->macros->next = Macro(0x3C, {{kMacroBow, 0}, {kMacroNull, 0}, {kMacroSalute, 0}});
    g_App->macroCount = 2;
    CClientCfgGump& o = OpenOptions();
    CMacroKeyGump* first = o.macroList->firstNode->keyRow;
    EXPECT_EQ(first->CommandCount(), 10) << "no empty row under ten actions";
    EXPECT_EQ(first->ctrlToggle->state, 1u);
    // Two macros and the empty row that waits for a new one.
    EXPECT_EQ(o.macroList->rowCount, 3);
    ClientCfgApply(&o);
    // Read from g_App again after Apply, so the checks look at what the editor wrote back and not
    // at a pointer kept from before.
    const MacroRecord* m = g_App->macros;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->keyData, 0x3Bu << 16);
    EXPECT_EQ(m->ctrl, 1u);
    ASSERT_EQ(m->count, 10);
    for (size_t i = 0; i < ten.size(); ++i) {
        EXPECT_EQ(m->actions[i].code, ten[i].first) << i;
        EXPECT_EQ(m->actions[i].argument, ten[i].second) << i;
    }
    EXPECT_EQ(m->actions[0].text, "hello");
    // A NULL action never cuts the actions after it.
    ASSERT_NE(m->next, nullptr);
    // The NULL is dropped and the rest closes up, so Salute moves from index 2 to 1.
    ASSERT_EQ(m->next->count, 2);
    EXPECT_EQ(m->next->actions[1].code, kMacroSalute);
    EXPECT_EQ(m->next->next, nullptr);
    EXPECT_EQ(g_App->macroCount, 2);
}

TEST_F(ClientCfg, DefaultsRefillTheEditorFromDefaultMac) {
    // Three macros, of which the middle one names a key that does not exist. It must be skipped
    // together with its action without disturbing the A macro behind it.
    fixtures::WriteFixtureFile(ProgramFolder(), "default.mac",
                               "F1 0 1 0\nBow \nSalute \n########\nZed 0 0 0\nBow \n#\n"
                               "A 1 0 0\nOpenDoor \n########\n");
    g_App->macros = Macro(0x3C, {{kMacroBow, 0}});
    g_App->macroCount = 1;
    CClientCfgGump& o = OpenOptions();
    ClickTab(o, 1);
    // Scrolls away from the top first, so the check that the list is back at its first node is a
    // real one.
    CMacroListGump::ScrollDown(o.macroList);
    ClientCfgDefaults(&o);
    CMacroListGump& list = *o.macroList;
    ASSERT_EQ(list.rowCount, 3);
    CMacroKeyGump* f1 = list.firstNode->keyRow;
    EXPECT_EQ(f1->vk, 0x70u);
    EXPECT_EQ(f1->altToggle->state, 1u);
    // Bow, Salute and the empty command row under them, whose code is 0.
    EXPECT_EQ(f1->CommandCount(), 3);
    EXPECT_EQ(f1->firstCommand->Code(), kMacroBow);
    EXPECT_EQ(f1->LastCommand()->Code(), 0);
    EXPECT_EQ(list.firstNode->next->keyRow->vk, static_cast<uint32_t>('A'));
    // F1 and A fill two rows, and the third is the empty one, which has no key yet.
    EXPECT_EQ(list.lastNode->keyRow->keyData, 0u);
    EXPECT_EQ(list.topNode, list.firstNode);
    EXPECT_EQ(f1->y, 8);
    EXPECT_EQ(list.upButton->gumpArtId, 5002);
    EXPECT_EQ(list.downButton->gumpArtId, 5209);
    EXPECT_EQ(g_App->macros->keyData, 0x3Cu << 16) << "nothing reaches the macros before Apply";
}

TEST_F(ClientCfg, GeneralDefaultsKeepTheSliders) {
    CClientCfgGump& o = OpenOptions();
    // Moves each setting away from its default, so that a reset which did nothing would fail.
    Toggle(o.soundToggle, 0);
    Toggle(o.fullScreenToggle, 1);
    g_SoundSystem->SetVolume(40);
    ClientCfgDefaults(&o);
    EXPECT_EQ(o.soundToggle->state, 1u);
    EXPECT_EQ(o.musicToggle->state, 1u);
    EXPECT_EQ(o.fullScreenToggle->state, 0u);
    // The default speech colour is held to a range and not to one value, so no particular hue may
    // be relied on here.
    EXPECT_GE(o.speechColour, 1);
    EXPECT_LE(o.speechColour, 1000);
    // The volume took effect as soon as it was set, and the defaults leave it alone.
    EXPECT_EQ(g_SoundSystem->volume, 40);
}

TEST_F(ClientCfg, ClosingThrowsTheCopiesAwayAndCancelsThePickers) {
    CClientCfgGump& o = OpenOptions();
    ClientCfgSpeechColor(&o);
    auto* picker = static_cast<CHueGump*>(Manager().head);
    ASSERT_TRUE(picker->IsHueGump());
    EXPECT_EQ(picker->speechFlag, 1u);
    ClientCfgSpeechColor(&o);
    EXPECT_EQ(Manager().head, picker) << "one picker per colour, brought to the front";
    o.speechColour = 77;
    // The raw pointer dangles once the picker is deleted with the window. The reference turns null
    // instead and can still be asked.
    GumpRef<> alive(picker);
    CloseClientCfg(&o);
    EXPECT_EQ(Manager().clientCfgGump.Get(), nullptr);
    EXPECT_EQ(alive.Get(), nullptr);
    // The colour 77 was never applied, so closing drops it and the old hue remains.
    EXPECT_EQ(g_App->speechHue, 946);
    EXPECT_EQ(CHueGump::cancelled, 0u);
}

TEST_F(ClientCfg, TheFriendNotificationRecoloursTheRowsOfTheName) {
    g_App->friendCount = 1;
    std::strcpy(g_App->friendNames[0], "Ann");
    g_App->friendStatus[0] = 1;
    CClientCfgGump& o = OpenOptions();
    // Names are matched without regard to case, so "aNN" finds Ann's row. The later call for Bob
    // matches no row and must leave the hue as it is.
    RecolourFriendRows("aNN", 368);
    EXPECT_EQ(o.friendsList->firstRow->control->hue, 368);
    RecolourFriendRows("Bob", 33);
    EXPECT_EQ(o.friendsList->firstRow->control->hue, 368);
}

}  // namespace

namespace {

TEST_F(ClientCfg, ADoubleClickRestoresTheMinimisedWindowAndDragsMoveIt) {
    CClientCfgGump& o = OpenOptions();
    CGump::Minimize(&o);
    // Each press is paired with its release at the same point. The second pair makes the double
    // click that restores the window.
    o.OnLButtonDown(5, 5);
    o.OnLButtonUp(5, 5);
    EXPECT_EQ(o.minimised, 1u) << "a single press only brings it to the front";
    o.OnLButtonDown(5, 5);
    o.OnLButtonUp(5, 5);
    EXPECT_EQ(o.minimised, 0u);
    EXPECT_EQ(o.x, 150);
    // A press on a tab that moves drags the window and still chooses the tab.
    o.OnLButtonDown(75, 4);
    // The pointer moves by 10 and 6, and the window goes with it to 160 and 156. Tab 1 begins at x
    // 70, so the press at 75 had already picked page 2.
    o.OnMouseMove(85, 10);
    o.OnLButtonUp(85, 10);
    EXPECT_EQ(o.page, 2);
    EXPECT_EQ(o.x, 160);
    EXPECT_EQ(o.y, 156);
}

}  // namespace
