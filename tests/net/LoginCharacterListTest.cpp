// The login server's character list (machine description, server and city lists, the server
// choice) and the game server's (the character list screen), and its update.
#include "gump/CScrollChoiceGump.h"
#include "net/LoginFlowFixture.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessHardware.h"
#include "shell/CMemory.h"
#include "support/SeededDraws.h"

namespace {

using CharacterList = LoginFlowTest;

// The list most tests start from: one plain server and one with a negative id and no name. At
// least one server is needed for the server choice to open.
PeerCharacterList TwoServers() {
    PeerCharacterList list;
    list.loginKey = 0x2A;
    list.servers = {{1, "Ashford"}, {0xFE, ""}};  // id -2: shown as 2 in the ghost hue
    return list;
}

// Null when no modal gump is open or when it is of another kind, so a test can also use it to
// check that no choice is shown.
CScrollChoiceGump* ServerChoice() {
    return dynamic_cast<CScrollChoiceGump*>(g_GumpManager->modal.Get());
}

// Gives each city as its value and its text, in table order, so that a comparison covers the
// shuffle as well as the contents.
std::vector<std::string> Cities() {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < g_App->cityCount; ++i)
        texts.push_back(std::to_string(g_App->cityValues[i]) + "=" + g_App->cityNames[i]);
    return texts;
}

// Gives the id of each message sent. Anything but 0xA4 is stepped over byte by byte, so an
// unexpected message shows up as extra ids and fails the comparison.
std::vector<uint8_t> SentIds(const PeerBytes& sent) {
    std::vector<uint8_t> ids;
    // Only fixed-length messages go out here: 0xA4 is 149 bytes.
    for (size_t at = 0; at < sent.size(); at += sent[at] == 0xA4 ? 149 : 1) ids.push_back(sent[at]);
    return ids;
}

TEST_F(CharacterList, LoginServersListShowsTheServerChoice) {
    // A waiting box is put up first, so that the list can be seen to close it.
    Screen(g_GumpManager->messageGump);
    Deliver(CharacterListMsg(TwoServers()));
    CScrollChoiceGump* choice = ServerChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(g_GumpManager->head, choice);
    ASSERT_EQ(choice->count, 2);
    EXPECT_EQ(choice->ids[0], 1u);
    EXPECT_STREQ(choice->texts[0], "Ashford");
    EXPECT_EQ(choice->hues[0], 0);
    // Byte 0xFE is -2 as a signed number. The choice shows it without the sign, while the id table
    // below keeps the byte as it came.
    EXPECT_EQ(choice->ids[1], 2u);
    EXPECT_STREQ(choice->texts[1], "Unknown Server");
    EXPECT_EQ(choice->hues[1], 946);
    EXPECT_EQ(g_LoginFlow.serverIdCount, 2);
    EXPECT_EQ(g_LoginFlow.serverIds[1], 0xFE) << "an empty-named server keeps its id";
    EXPECT_EQ(g_App->serverCount, 2);
    EXPECT_EQ(g_App->nextLoginKey, 0x2A);
    // The new key, 0x2A or 42, is written to the configuration file as soon as the list arrives.
    EXPECT_NE(folder.Read("vn.cfg").find("NextLoginKey=42"), std::string::npos);
    EXPECT_EQ(g_GumpManager->messageGump, nullptr);
    // The account screen is hidden, not deleted.
    EXPECT_EQ(accountScreen->visible, 0u);
    EXPECT_EQ(headless::Window().title, "Veldrun - wren Holloway");
}

TEST_F(CharacterList, MachineDescriptionGoesOutOnlyWhenTheStoredOneDiffers) {
    // A clock of 0 is never alike: the machine reports one.
    headless::Hardware().hasProcessorClock = true;
    headless::Hardware().processorClockMHz = 200;
    // The first list finds no stored record, so the description is sent and stored. The second
    // delivery compares against that record.
    Deliver(CharacterListMsg(TwoServers()));
    EXPECT_EQ(SentIds(TakeSent()), std::vector<uint8_t>{0xA4}) << "nothing stored yet";
    delete g_GumpManager->modal.Get();
    TakeSent();
    Deliver(CharacterListMsg(TwoServers()));
    EXPECT_TRUE(TakeSent().empty()) << "the stored record is alike";
    headless::Hardware().processorClockMHz = 250;
    Deliver(CharacterListMsg(TwoServers()));
    EXPECT_EQ(SentIds(TakeSent()), std::vector<uint8_t>{0xA4}) << "the clock moved by a quarter";
    delete g_GumpManager->modal.Get();
    g_LoginFlow.relayed = 1;
    // With the store empty a login server's list would send the description again, so silence here
    // comes from the relayed flag.
    headless::SettingsStore().clear();
    Deliver(CharacterListMsg(TwoServers()));
    EXPECT_TRUE(TakeSent().empty()) << "the game server's list sends none";
}

TEST_F(CharacterList, NoServerUpShowsTheDownMessageOverTheHiddenAccountScreen) {
    g_ConnectionSettings.autoReconnect = 1;
    // A list with no servers in it means that none is up.
    Deliver(CharacterListMsg(PeerCharacterList{}));
    EXPECT_EQ(LastMessage(),
              (MessageRecord{"The Veldrun servers are currently down, please try again in a few "
                             "moments.",
                             accountScreen, true, false}));
    EXPECT_EQ(accountScreen->visible, 0u);
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
    EXPECT_EQ(ServerChoice(), nullptr);

    delete accountScreen;
    // Starts a new log, so that the message of the first delivery is not counted for the second.
    g_MessageLog = MessageLog{};
    Deliver(CharacterListMsg(PeerCharacterList{}));
    EXPECT_TRUE(ShownMessages().messages.empty()) << "without the account screen nothing happens";
}

TEST_F(CharacterList, ServerTableKeepsSixtyFourAndTheCitiesAfterThemStillRead) {
    PeerCharacterList list;
    // The ids run from 1 to 70 and the table keeps the first 64, so index 63 holds id 64. The six
    // entries beyond still have to be read past, or the cities would start at the wrong place.
    for (int i = 0; i < 70; ++i) list.servers.push_back({static_cast<uint8_t>(i + 1), "S"});
    list.cities = {{0, "Brindle", "The Gate"}};
    Deliver(CharacterListMsg(list));
    EXPECT_EQ(g_LoginFlow.serverIdCount, 64);
    EXPECT_EQ(g_LoginFlow.serverIds[63], 64);
    EXPECT_EQ(g_App->serverCount, 64);
    ASSERT_NE(ServerChoice(), nullptr);
    EXPECT_EQ(ServerChoice()->count, 64);
    EXPECT_EQ(Cities(), std::vector<std::string>{"0=Brindle: The Gate"});
}

TEST_F(CharacterList, CitiesOfOneNameMoveTogetherInTheShuffle) {
    PeerCharacterList list = TwoServers();
    // Three cities but two groups, since the first two share a name. The draw picks groups, and
    // inside a group the order of the message stays: Inn before Docks.
    list.cities = {{0, "Aldgrave", "Inn"}, {1, "Aldgrave", "Docks"}, {2, "Brindle", "Gate"}};
    struct Case {
        std::vector<std::pair<int, int>> draws;  // of two groups, then one
        std::vector<std::string> cities;
    };
    const Case cases[] = {
        {{{2, 0}, {1, 0}}, {"0=Aldgrave: Inn", "1=Aldgrave: Docks", "2=Brindle: Gate"}},
        // The second group is drawn first.
        {{{2, 1}, {1, 0}}, {"2=Brindle: Gate", "0=Aldgrave: Inn", "1=Aldgrave: Docks"}},
    };
    for (const Case& c : cases) {
        // Seeded before each delivery, because every list that arrives shuffles its cities anew.
        SeedDraws(c.draws);
        Deliver(CharacterListMsg(list));
        EXPECT_EQ(Cities(), c.cities);
        delete g_GumpManager->modal.Get();
    }
}

TEST_F(CharacterList, CityWithAnIndexOutOfRangeIsSkipped) {
    PeerCharacterList list = TwoServers();
    // Index 9 is out of range. Its entry is dropped before the shuffle, so two groups are drawn,
    // and the entry after it is still read.
    list.cities = {{0, "Aldgrave", "Inn"}, {9, "Brindle", "Gate"}, {1, "Corvel", "Pier"}};
    SeedDraws({{2, 0}, {1, 0}});  // the two groups placed, in their order
    Deliver(CharacterListMsg(list));
    EXPECT_EQ(Cities(), (std::vector<std::string>{"0=Aldgrave: Inn", "1=Corvel: Pier"}));
}

TEST_F(CharacterList, FieldsAreCutToTheirSizes) {
    PeerCharacterList list = TwoServers();
    list.servers[0].name = std::string(16, 'S');  // no terminator in the field
    // The same rule as for the server name: 31 characters fill the field and 30 are kept, in both
    // the city and the place.
    list.cities = {{0, std::string(31, 'C'), std::string(31, 'P')}};
    Deliver(CharacterListMsg(list));
    ASSERT_NE(ServerChoice(), nullptr);
    EXPECT_EQ(std::string(ServerChoice()->texts[0]), std::string(15, 'S'));
    EXPECT_EQ(Cities(),
              std::vector<std::string>{"0=" + std::string(30, 'C') + ": " + std::string(30, 'P')});
}

TEST_F(CharacterList, ListCutShortIsDropped) {
    PeerCharacterList list = TwoServers();
    list.cities = {{0, "Aldgrave", "Inn"}};
    // The first cut leaves 3 header bytes, 2 for the key, 300 for the characters, 1 for the server
    // count and 20 more, which is 3 bytes into the second server. The cut by 64 takes the single
    // city and the count before it.
    const PeerBytes whole = CharacterListMsg(list);
    // In the characters, in the second server entry, before the city count, in the city.
    for (size_t length :
         {size_t{40}, size_t{3 + 2 + 300 + 1 + 20}, whole.size() - 64, whole.size() - 1}) {
        PeerBytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        Deliver(cut);
        EXPECT_EQ(g_GumpManager->modal, nullptr) << length;
        // The key stands near the front, before every cut. That it stays 0 shows that nothing is
        // stored until the whole list has been read.
        EXPECT_EQ(g_App->nextLoginKey, 0) << length;
        EXPECT_EQ(g_App->serverCount, 0) << length;
        EXPECT_TRUE(TakeSent().empty()) << length;
    }
}

TEST_F(CharacterList, GameServersListFillsExactlyTheSlotsItNames) {
    // This flag makes the same message the game server's list, which opens the character screen
    // instead of the server choice.
    g_LoginFlow.relayed = 1;
    CGump* old = OpenCharacterList({"Old"});
    GumpRef<> oldRef = old;
    PeerCharacterList list;
    list.loginKey = 0x33;
    list.characters[0] = {"Ash", "one"};
    // Slots 1 and 2 stay empty. The rows must still carry slot 3 for Dune and not its place among
    // the rows.
    list.characters[3] = {"Dune", "four"};
    Deliver(CharacterListMsg(list));
    CLoginGump* shown = ShownList();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(g_GumpManager->head, shown);
    EXPECT_EQ(oldRef, nullptr) << "the old list is deleted";
    EXPECT_EQ(Rows(shown), (std::vector<std::string>{"Ash 0", "Dune 3"}));
    EXPECT_STREQ(g_App->characterNames[3], "Dune");
    EXPECT_STREQ(g_App->characterPasswords[3], "four");
    EXPECT_STREQ(g_App->characterNames[1], "");
    EXPECT_EQ(g_App->nextLoginKey, 0) << "only the login server renews the key";
    EXPECT_EQ(ServerChoice(), nullptr);
    EXPECT_EQ(shown->visible, 1u) << "shown, not played";
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CharacterList, AutoLogInPlaysAtOnce) {
    g_LoginFlow.relayed = 1;
    g_Config.autoLogIn = true;
    PeerCharacterList list;
    list.characters[0] = {"Ash", ""};  // no password to ask for
    Deliver(CharacterListMsg(list));
    ASSERT_NE(ShownList(), nullptr);
    // The list is made but stays hidden, since the character is played without waiting for a pick.
    EXPECT_EQ(ShownList()->visible, 0u);
    const PeerBytes sent = TakeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], 0x5D) << "the play request";
    EXPECT_EQ(LastMessage().text, "Entering Eldmere... ");
}

TEST_F(CharacterList, UpdateRefillsTheListAfterADeletion) {
    // An empty entry is a slot with no character. Birch's slot 1 is empty here, as after its
    // deletion.
    PeerCharacter characters[5] = {{"Ash", "one"}, {}, {"Cedar", "three"}, {}, {}};
    Deliver(CharacterListUpdateMsg(characters));  // no list: nothing
    EXPECT_STREQ(g_App->characterNames[0], "");
    CLoginGump* list = OpenCharacterList({"Ash", "Birch", "Cedar"});
    // Hidden beforehand, as while a request is pending, so that the update can be seen to show it
    // again.
    list->visible = 0;
    // Put in by hand so that the update has an old name to clear in slot 1.
    std::strcpy(g_App->characterNames[1], "Birch");
    Screen(g_GumpManager->messageGump);
    PeerBytes cut = CharacterListUpdateMsg(characters);
    // One missing byte is enough to drop the update, and the rows must not be half refilled by
    // then.
    cut.resize(cut.size() - 1);
    Deliver(cut);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Ash 0", "Birch 1", "Cedar 2"}))
        << "a cut update is dropped";
    Deliver(CharacterListUpdateMsg(characters));
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Ash 0", "Cedar 2"}));
    EXPECT_STREQ(g_App->characterNames[1], "");
    EXPECT_STREQ(g_App->characterPasswords[2], "three");
    EXPECT_EQ(g_GumpManager->messageGump, nullptr);
    EXPECT_EQ(list->visible, 1u);
}

}  // namespace
