// Character creation's city screen and the new-character record that its done button fills.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CreationTestKit.h"
#include "gump/CCharCreationGump.h"
#include "gump/CCharStatGump.h"
#include "gump/CCityChoiceGump.h"
#include "gump/CInitSkillGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "gump/CThumbGump.h"
#include "gump/CreationControls.h"
#include "peer/LoginMessages.h"
#include "support/SeededDraws.h"

namespace {

// A test calls LoginServerList before it builds the city screen, since the server name and the
// cities shown come from that message. A test that wants an empty city list leaves the call out.
class CityChoiceTest : public CreationFixture {
protected:
    void SetUp() override {
        CreationFixture::SetUp();
        OpenCreation();
    }
    // The login server's list: its servers, and four cities A to D that the shuffle (always
    // the last group left) puts in the order D, C, B, A, with ids 3, 2, 1, 0.
    void LoginServerList(std::vector<PeerServer> servers,
                         std::vector<PeerCity> cities = {{0, "A", "Inn"},
                                                         {1, "B", "Docks"},
                                                         {2, "C", "Gate"},
                                                         {3, "D", "Farm"}}) {
        PeerCharacterList message;
        message.servers = std::move(servers);
        message.cities = std::move(cities);
        std::set<std::string> groups;
        // A set, so two places in the same city count as one group. The draws are seeded before
        // the message is handled, so that the shuffle it sets off uses them.
        for (const PeerCity& c : message.cities) groups.insert(c.city);
        SeedLastGroupFirst(static_cast<int>(groups.size()));
        const PeerBytes bytes = CharacterListMsg(message);
        MsgReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
        OnMsgCharacterList(reader);
        delete Manager().modal.Get();  // the server list
        // Empties the send buffer, so a later TakeSent holds just what the test's own steps
        // queued.
        TakeSent();
    }
};

TEST_F(CityChoiceTest, ShowsTheChosenServerAndTheFirstCity) {
    struct Case {
        bool standalone;
        uint8_t chosen;
        const char* server;
    } cases[] = {{false, 7, "Brill"},
                 {false, 3, "Cove"},  // id -3, which the server list shows as 3
                 {false, 9, "Unknown Server"},
                 {true, 7, "Standalone Server"}};
    // 0xFD is 253, or -3 as a signed byte, so the chosen id 3 has to match it without its sign.
    LoginServerList({{5, "Ashford"}, {7, "Brill"}, {0xFD, "Cove"}});
    for (const Case& c : cases) {
        // The standalone setting wins over the chosen id: the last case also asks for 7, which is
        // Brill in the first, yet expects the standalone name.
        g_Config.hasEditServer = c.standalone;
        g_Config.editServer = {c.standalone ? 0x7F000001u : 0u, 2593};
        g_App->newServerId = c.chosen;
        ShowCreationScreen<CCityChoiceGump>(Manager().cityChoiceGump);
        auto* screen = static_cast<CCityChoiceGump*>(Manager().cityChoiceGump.Get());
        EXPECT_STREQ(screen->serverField->text, c.server);
        EXPECT_STREQ(screen->cityField->text, "D: Farm");
        delete screen;
    }
    // g_Config outlives the test and CreationFixture::TearDown does not reset these two members
    // itself, so they are put back here.
    g_Config.hasEditServer = false;
    g_Config.editServer = {};
}

TEST_F(CityChoiceTest, TheListsOfferTheCitiesAndTheServersThatAreNoTests) {
    LoginServerList({{5, "Ashford"}, {6, "Dev (test)"}, {7, "Brill"}});
    ShowCreationScreen<CCityChoiceGump>(Manager().cityChoiceGump);
    auto* screen = static_cast<CCityChoiceGump*>(Manager().cityChoiceGump.Get());
    // Entry ids are positions in the full lists, not server or city ids. The test server keeps
    // position 1 though it is left out, so Brill is 2; D comes first after the shuffle, so it is 0
    // although its city id is 3. hiddenSide is the picture that gives way while the list is open.
    struct Case {
        void (*pick)(CGump*);
        std::vector<std::pair<uint32_t, std::string>> entries;
        CGump* hiddenSide;
    } cases[] = {
        {PickServer, {{0, "Ashford"}, {2, "Brill"}}, screen->leftPicture.Get()},
        {PickCity,
         {{0, "D: Farm"}, {1, "C: Gate"}, {2, "B: Docks"}, {3, "A: Inn"}},
         screen->rightPicture.Get()},
    };
    for (const Case& c : cases) {
        c.pick(screen);
        auto* choices = dynamic_cast<CScrollChoiceGump*>(Manager().modal.Get());
        ASSERT_NE(choices, nullptr);
        std::vector<std::pair<uint32_t, std::string>> entries;
        for (int32_t i = 0; i < choices->count; ++i)
            entries.emplace_back(choices->ids[i], choices->texts[i]);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(c.hiddenSide->visible, 0u);
        // PickChoice counts rows, not entry ids: row 1 of the servers is Brill, whose entry id is
        // 2. The pick also brings the hidden picture back.
        PickChoice(1);
        EXPECT_EQ(c.hiddenSide->visible, 1u);
    }
    EXPECT_STREQ(screen->serverField->text, "Brill");
    EXPECT_STREQ(screen->cityField->text, "C: Gate");
}

TEST_F(CityChoiceTest, DoneFillsTheRecordFromEveryScreen) {
    LoginServerList({{5, "Ashford"}});
    g_App->savePassword = 1;
    g_App->speechHue = g_App->emoteHue = 946;
    WalkToCity({0, 1});
    // The number is written straight into the control, so the report to the stats screen is made
    // by hand, as with the hair choice below.
    stats->professionHolder->numberValue = 5;  // Blacksmith
    stats->OnChildChanged(stats->professionHolder.get());
    CharCreationToggle(looks);  // female: hair Short, no beard
    SetChoice(*looks->hairField, 8252, "Long");
    looks->OnChildChanged(looks->hairField);
    looks->OnThumbMove(92, 92, looks->hairGroupSlider);  // hair hue 1141
    looks->OnThumbMove(92, 92, looks->skinShadeSlider);  // no skinhue.txt: skin hue 1056
    PickCity(city);
    PickChoice(1);  // "C: Gate", id 2

    CityChoiceDone(city);

    const CApp& app = *g_App;
    EXPECT_STREQ(app.playerName, "Jo");
    EXPECT_STREQ(app.password, "pw");
    EXPECT_EQ(app.newSex, 1);
    EXPECT_EQ((std::vector<int>{app.newStrength, app.newDexterity, app.newIntelligence}),
              (std::vector<int>{32, 12, 21}));
    EXPECT_EQ((std::vector<int>{app.newSkills[0], app.newSkills[1], app.newSkills[2]}),
              (std::vector<int>{4, 5, 7}));
    EXPECT_EQ(
        (std::vector<int>{app.newSkillValues[0], app.newSkillValues[1], app.newSkillValues[2]}),
        (std::vector<int>{33, 33, 34}));
    // The record holds these two hues one above the screen's: skin 1056 goes in as 1057 and hair
    // 1141 as 1142.
    EXPECT_EQ(app.newSkinHue, 1057);
    EXPECT_EQ(app.newHairStyle, 8252);
    EXPECT_EQ(app.newHairHue, 1142);
    EXPECT_EQ(app.newBeardStyle, 0);
    EXPECT_EQ(app.newBeardHue, 1102);
    EXPECT_EQ(app.newCityId, 2);
    EXPECT_EQ(app.currentSlot, 2u);
    EXPECT_EQ(app.speechHue, 690);
    EXPECT_EQ(app.emoteHue, 549);
    const std::string config = ConfigFile();
    EXPECT_NE(config.find("PlayerName=Jo\r\n"), std::string::npos) << config;
    EXPECT_NE(config.find("Password=$+\r\n"), std::string::npos) << config;  // "pw" scrambled
    // No tutorial pages: the character goes at once, and the city screen waits behind the box.
    EXPECT_EQ(FrontBoxText(), "Creating character... ");
    EXPECT_EQ(TakeSent().size(), 100u);
    EXPECT_EQ(city->visible, 0u);
    EXPECT_EQ(city->leftPicture->visible, 0u);
    EXPECT_EQ(city->rightPicture->visible, 0u);
}

TEST_F(CityChoiceTest, TheNewCharacterTakesTheLowestFreeSlot) {
    // A gap is filled before the end is used: {0, 2} gives 1. The order of the used slots does not
    // matter, as {1, 3, 0, 4} gives 2.
    struct Case {
        std::vector<uint32_t> used;
        uint32_t slot;
    } cases[] = {{{}, 0}, {{0, 1}, 2}, {{0, 2}, 1}, {{1, 3, 0, 4}, 2}};
    LoginServerList({{5, "Ashford"}});
    for (const Case& c : cases) {
        WalkToCity(c.used);
        CityChoiceDone(city);
        EXPECT_EQ(g_App->currentSlot, c.slot) << c.used.size();
        // Steps back out of the creation, so that the next WalkToCity can start from a character
        // list of its own.
        delete Manager().messageGump.Get();
        CharStatBack(stats);
        delete list;
    }
}

TEST_F(CityChoiceTest, WithoutSavePasswordNoPasswordIsWritten) {
    LoginServerList({{5, "Ashford"}});
    g_App->savePassword = 0;
    WalkToCity({});
    CityChoiceDone(city);
    EXPECT_EQ(ConfigFile().find("Password="), std::string::npos);
}

TEST_F(CityChoiceTest, ACityTextThatNamesNoCityPicksTheFirst) {
    // The match minds upper and lower case: "b: docks" falls back to D, which is first after the
    // shuffle and has id 3.
    struct Case {
        const char* text;
        uint8_t id;
    } cases[] = {{"B: Docks", 1}, {"Nowhere", 3}, {"", 3}, {"b: docks", 3}};
    LoginServerList({{5, "Ashford"}});
    WalkToCity({});
    for (const Case& c : cases) {
        // 0xEE is no city's id, so a value left from the round before cannot pass.
        g_App->newCityId = 0xEE;
        city->cityField->SetText(c.text);
        CityChoiceDone(city);
        EXPECT_EQ(g_App->newCityId, c.id) << c.text;
        delete Manager().messageGump.Get();
    }
}

// "Northwatch Harbour: Lighthouse Quay" is 35 characters, more than the field takes by typing.
TEST_F(CityChoiceTest, ALongCityChosenFromTheListIsTheCitySent) {
    LoginServerList({{5, "Ashford"}},
                    {{0, "Northwatch Harbour", "Lighthouse Quay"}, {1, "B", "Docks"}});
    WalkToCity({});
    EXPECT_STREQ(city->cityField->text, "B: Docks");  // the shuffle put it first, with id 1
    PickCity(city);
    PickChoice(1);
    EXPECT_STREQ(city->cityField->text, "Northwatch Harbour: Lighthouse Quay");
    CityChoiceDone(city);
    const std::vector<uint8_t> sent = TakeSent();
    ASSERT_EQ(sent.size(), 100u);
    // The ids tell the outcomes apart. If the field had cut the long name, it would name no city,
    // the first one, B, would be taken, and this byte would be 1.
    EXPECT_EQ(sent[91], 0);  // the starting city, before the slot and the address
}

// LoginServerList is not called, so there are no cities. Done still creates the character, with id
// 0 written over the 0xEE set beforehand.
TEST_F(CityChoiceTest, WithoutCitiesTheCityIdIsZero) {
    WalkToCity({});
    EXPECT_STREQ(city->cityField->text, "");
    g_App->newCityId = 0xEE;
    CityChoiceDone(city);
    EXPECT_EQ(g_App->newCityId, 0);
    EXPECT_EQ(FrontBoxText(), "Creating character... ");
}

}  // namespace
