// Character creation's appearance screen: sex, hair and beard, their colours and the figure.
#include <gtest/gtest.h>

#include "CreationTestKit.h"
#include "fixtures/TileDataFile.h"
#include "gump/CButtonGump.h"
#include "gump/CCharCreationGump.h"
#include "gump/CCharStatGump.h"
#include "gump/CCityChoiceGump.h"
#include "gump/CInitSkillGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "gump/CThumbGump.h"
#include "gump/CreationControls.h"

namespace {

class AppearanceTest : public CreationFixture {
protected:
    // The screen pointer is taken from the manager again on each call, so a test can delete the
    // screen and make another in a loop.
    CCharCreationGump* MakeScreen() {
        ShowCreationScreen<CCharCreationGump>(Manager().charCreationGump);
        screen = static_cast<CCharCreationGump*>(Manager().charCreationGump.Get());
        return screen;
    }
    // The list is found through the manager's modal gump. With no modal, or one of another kind,
    // the result is empty, so a comparison fails instead of reading through a null pointer.
    std::vector<std::string> ChoiceTexts() {
        std::vector<std::string> texts;
        auto* list = dynamic_cast<CScrollChoiceGump*>(Manager().modal.Get());
        if (list)
            for (int32_t i = 0; i < list->count; ++i) texts.push_back(list->texts[i]);
        return texts;
    }
    // This and BeardSlidersHidden are not opposites: with one slider shown and the other hidden
    // both are false, so a half-done change fails whichever is expected.
    bool BeardSlidersShown() const {
        return screen->beardShadeSlider->visible && screen->beardGroupSlider->visible;
    }
    bool BeardSlidersHidden() const {
        return !screen->beardShadeSlider->visible && !screen->beardGroupSlider->visible;
    }
    // This does what a pick from the list leads to, without opening the list: the field gets its
    // number and text, and then the screen is told, which is when it updates the sliders.
    void Choose(CInputControlGump* field, int32_t id, const char* text) {
        SetChoice(*field, id, text);
        screen->OnChildChanged(field);
    }

    CCharCreationGump* screen = nullptr;
};

TEST_F(AppearanceTest, StartsMaleWithShortHairNoBeardAndTheFirstHues) {
    OpenCreation();
    MakeScreen();
    // The sex is kept as a number in a field that is never shown to the player here: 0 for male, 1
    // for female. The hair and beard fields likewise carry an item number beside their text, with
    // 0 for none.
    EXPECT_EQ(screen->sexHolder->numberValue, 0);
    EXPECT_EQ(screen->sexHolder->visible, 0u);
    EXPECT_EQ(screen->hairField->numberValue, 8251);
    EXPECT_STREQ(screen->hairField->text, "Short");
    EXPECT_EQ(screen->beardField->numberValue, 0);
    EXPECT_STREQ(screen->beardField->text, "NONE");
    EXPECT_TRUE(BeardSlidersHidden());
    EXPECT_EQ(screen->skinHue, 1001);
    EXPECT_EQ(screen->hairHue, 1101);
    EXPECT_EQ(screen->beardHue, 1101);
    // Linked at top level with its two side pictures in front of it.
    EXPECT_EQ(Manager().head->next->next, screen);
}

TEST_F(AppearanceTest, TheSexToggleResetsHairAndBeard) {
    OpenCreation();
    MakeScreen();
    // Hair and beard are both moved off their starting values first, so that the toggle has
    // something to reset in each.
    Choose(screen->beardField, 8256, "Goatee");
    EXPECT_TRUE(BeardSlidersShown());
    Choose(screen->hairField, 0, "NONE");

    CharCreationToggle(screen);  // female
    EXPECT_EQ(screen->sexHolder->numberValue, 1);
    EXPECT_EQ(screen->hairField->numberValue, 8251);
    EXPECT_STREQ(screen->hairField->text, "Short");
    EXPECT_TRUE(screen->hairShadeSlider->visible && screen->hairGroupSlider->visible);
    EXPECT_EQ(screen->beardField->numberValue, 0);
    EXPECT_STREQ(screen->beardField->text, "NONE");
    // A female has no beard to choose, so the button is disabled as well as the field being
    // cleared. Toggling back enables the button but does not bring the goatee back.
    EXPECT_EQ(screen->beardButton->disabled, 1u);
    EXPECT_TRUE(BeardSlidersHidden());

    CharCreationToggle(screen);  // male again: the beard stays none
    EXPECT_EQ(screen->sexHolder->numberValue, 0);
    EXPECT_EQ(screen->beardButton->disabled, 0u);
    EXPECT_EQ(screen->beardField->numberValue, 0);
    EXPECT_TRUE(BeardSlidersHidden());
    EXPECT_STREQ(screen->hairField->text, "Short");
}

// The beard field takes 10 characters by typing; a name from the list is shown whole.
TEST_F(AppearanceTest, ABeardChosenFromTheListShowsItsWholeName) {
    OpenCreation();
    MakeScreen();
    PickBeardStyle(screen);
    // Choices count from 0 with NONE first, so 5 is the sixth entry. Its name has 21 characters,
    // more than the typing limit, and must not be cut.
    PickChoice(5);
    EXPECT_EQ(screen->beardField->numberValue, 8267);
    EXPECT_STREQ(screen->beardField->text, "Short beard/moustache");
    EXPECT_TRUE(BeardSlidersShown());
}

TEST_F(AppearanceTest, HairNoneHidesTheHairSliders) {
    OpenCreation();
    MakeScreen();
    // Number 0 means no hair, which leaves nothing for the two colour sliders to act on. Any real
    // style brings both back.
    Choose(screen->hairField, 0, "NONE");
    EXPECT_EQ(screen->hairShadeSlider->visible, 0u);
    EXPECT_EQ(screen->hairGroupSlider->visible, 0u);
    Choose(screen->hairField, 8252, "Long");
    EXPECT_EQ(screen->hairShadeSlider->visible, 1u);
    EXPECT_EQ(screen->hairGroupSlider->visible, 1u);
}

TEST_F(AppearanceTest, TheStyleListsOfferBunsOnlyToAFemale) {
    OpenCreation();
    MakeScreen();
    const std::vector<std::string> male = {"NONE",    "Short", "Long",     "Pony tail", "Mohawk",
                                           "Pageboy", "Curly", "Receding", "2 Tails",   "Topknot"};
    std::vector<std::string> female = male;
    // Buns goes in at index 6, between Pageboy and Curly, so every later style has an index one
    // higher for a female than for a male.
    female.insert(female.begin() + 6, "Buns");
    struct Case {
        int32_t toggles;
        const std::vector<std::string>& expected;
    } cases[] = {{0, male}, {1, female}};
    // Both cases use the same screen, so the toggles add up: none for the male list, then one for
    // the female list.
    for (const Case& c : cases) {
        for (int32_t i = 0; i < c.toggles; ++i) CharCreationToggle(screen);
        PickHairStyle(screen);
        EXPECT_EQ(screen->leftPicture->visible, 0u);
        EXPECT_EQ(ChoiceTexts(), c.expected);
        delete Manager().modal.Get();  // closing the list shows the side pictures again
        EXPECT_EQ(screen->leftPicture->visible, 1u);
    }
    // The screen is still female here and its beard button disabled; calling the function directly
    // opens the list all the same.
    PickBeardStyle(screen);
    EXPECT_EQ(screen->rightPicture->visible, 0u);
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{
                                 "NONE", "Goatee", "Long beard", "Short beard", "Moustache",
                                 "Short beard/moustache", "Long beard/moustache", "Vandyke"}));
}

// Skin groups of 3, 4 and 2 colours start at colours 0, 3 and 7; the last group runs to 55.
TEST_F(AppearanceTest, SlidersSetTheHuesByTheirFormulas) {
    // Hair and beard hues are 1101 + 8 * group + shade, with shades 0 to 7 and groups 0 to 5. A
    // slider gives position * highest / track length, rounded down: 40 * 7 / 92 is 3 and 37 * 5 /
    // 92 is 2, so the hue is 1101 + 16 + 3 = 1120. Both beard sliders at the end give 1101 + 40 +
    // 7 = 1148.
    OpenCreation({}, {3, 4, 2});
    struct Case {
        const char* what;
        // Sliders are named by pointers to members because the table is built before any screen
        // exists, and each case then makes a screen of its own.
        std::vector<std::pair<CThumbGump * CCharCreationGump::*, int32_t>> moves;  // of 92
        int32_t skin, hair, beard;
    } cases[] = {
        {"hair group at the right end, shade 0",
         {{&CCharCreationGump::hairGroupSlider, 92}},
         1001,
         1141,
         1101},
        {"hair shade at the right end",
         {{&CCharCreationGump::hairShadeSlider, 92}},
         1001,
         1108,
         1101},
        {"beard both ends",
         {{&CCharCreationGump::beardShadeSlider, 92}, {&CCharCreationGump::beardGroupSlider, 92}},
         1001,
         1101,
         1148},
        {"hair shade 3 of 7 in group 2 of 5",
         {{&CCharCreationGump::hairShadeSlider, 40}, {&CCharCreationGump::hairGroupSlider, 37}},
         1001,
         1120,
         1101},
        {"skin group 1", {{&CCharCreationGump::skinGroupSlider, 46}}, 1004, 1101, 1101},
        {"skin group 1, its last shade",
         {{&CCharCreationGump::skinGroupSlider, 46}, {&CCharCreationGump::skinShadeSlider, 92}},
         1007,
         1101,
         1101},
        {"last skin group, its last shade",
         {{&CCharCreationGump::skinGroupSlider, 92}, {&CCharCreationGump::skinShadeSlider, 92}},
         1056,
         1101,
         1101},
        {"group 0, shade 1 of 2", {{&CCharCreationGump::skinShadeSlider, 46}}, 1002, 1101, 1101},
    };
    // A skin hue is 1001 + the group's first colour + the shade. Group 1 starts at colour 3 and
    // has shades 0 to 3, so its last is 1001 + 3 + 3 = 1007. Group 2 starts at 7 and runs to
    // colour 55, giving 1056. Position 46 of 92 picks group 1 of 0 to 2, or shade 1 of 0 to 2 in
    // group 0.
    for (const Case& c : cases) {
        MakeScreen();
        // The moves are made in the order listed. For skin the group must come first, since the
        // range of the shade slider depends on the group.
        for (const auto& [slider, position] : c.moves)
            screen->OnThumbMove(position, 92, screen->*slider);
        EXPECT_EQ(screen->skinHue, c.skin) << c.what;
        EXPECT_EQ(screen->hairHue, c.hair) << c.what;
        EXPECT_EQ(screen->beardHue, c.beard) << c.what;
        // Deleting the screen gives the next case fresh sliders, so that hues set here do not
        // carry over.
        delete screen;
    }
}

TEST_F(AppearanceTest, TheShadeIsHeldToTheRangeOfANewGroup) {
    OpenCreation({}, {3, 4, 2});
    MakeScreen();
    screen->OnThumbMove(92, 92, screen->skinGroupSlider);  // group 2: shades 0 to 48
    screen->OnThumbMove(92, 92, screen->skinShadeSlider);
    // The last group runs from colour 7 to 55, so its highest shade is 55 - 7 = 48.
    EXPECT_EQ(screen->skinShade, 48);
    screen->OnThumbMove(46, 92, screen->skinGroupSlider);  // group 1: shades 0 to 3
    EXPECT_EQ(screen->skinGroup, 1);
    // If the old shade of 48 were kept, the hue would be 1001 + 3 + 48 = 1052, a colour that
    // belongs to group 2.
    EXPECT_EQ(screen->skinShade, 3);
    EXPECT_EQ(screen->skinHue, 1007);  // colour 6, the last of group 1
}

TEST_F(AppearanceTest, WithoutSkinhueTxtTheColoursAreOneGroup) {
    OpenCreation();  // no skinhue.txt
    MakeScreen();
    // With a single group the group slider has nothing to choose between and stays at 0 even at
    // its right end. The shade slider then spans all colours 0 to 55, up to 1001 + 55 = 1056.
    screen->OnThumbMove(92, 92, screen->skinGroupSlider);
    EXPECT_EQ(screen->skinGroup, 0);
    EXPECT_EQ(screen->skinHue, 1001);
    screen->OnThumbMove(92, 92, screen->skinShadeSlider);
    EXPECT_EQ(screen->skinHue, 1056);
}

TEST_F(AppearanceTest, AnEmptyTrackGivesTheFirstValue) {
    OpenCreation({}, {3, 4, 2});
    MakeScreen();
    // The track length is 0 here, so dividing the position by it is not possible. Each slider must
    // fall back to value 0, whatever the position says.
    for (CThumbGump* slider :
         {screen->skinGroupSlider, screen->skinShadeSlider, screen->hairShadeSlider,
          screen->hairGroupSlider, screen->beardShadeSlider, screen->beardGroupSlider})
        screen->OnThumbMove(7, 0, slider);
    EXPECT_EQ(screen->skinHue, 1001);
    EXPECT_EQ(screen->hairHue, 1101);
    EXPECT_EQ(screen->beardHue, 1101);
}

// The figure's arts: bodies 12 and 13 in the skin hue, the hair item 8251 (body 100) and the
// beard item 8256 (body 200) worn as art 50100 / 60100 and 50200 in their hues, all of source
// red 31, which picks colour 31 of the ramps.
class AppearancePreviewTest : public AppearanceTest {
protected:
    // The flag decides whether the female body, art 13, exists at all. The female hair art is
    // there in both cases, so leaving out the body is the one difference.
    void OpenFigure(bool femaleBody) {
        std::map<uint32_t, PictureEntry> art = {{12, SolidArt(40, 60, 0x7C00)},
                                                {50100, SolidArt(30, 50, 0x7C00)},
                                                {60100, SolidArt(12, 52, 0x7C00)},
                                                {50200, SolidArt(10, 55, 0x7C00)}};
        if (femaleBody) art[13] = SolidArt(40, 60, 0x7C00);
        std::map<int, FixtureHue> hues;
        for (const auto& [entry, colour] :
             {std::pair{1001, kSkin}, {1101, kHair}, {1102, kBeard}}) {
            // The arts are solid 0x7C00, which is red 31 with no green or blue, so colour 31 is
            // the one entry of each ramp that the figure can show.
            hues[entry].colours[31] = colour;
            hues[entry].end = colour;
        }
        OpenCreation(art, {}, hues);
        FixtureItem hair, beard;
        hair.animation = 100;
        beard.animation = 200;
        // The item data must be loaded before the screen is made, because it links a hair or beard
        // item to its worn art: animation 100 gives 50100 on a male and 60100 on a female.
        const std::string path = fixtures::WriteFixtureFile(
            ProgramFolder(), "tiledata.mul", TileDataFile({}, {{8251, hair}, {8256, beard}}));
        g_TileData.Construct();
        ASSERT_TRUE(g_TileData->Load(path));
        MakeScreen();
    }
    // The picture is asked for on each call, so a check made after a toggle or a slider move sees
    // the figure as it is then.
    uint16_t Frame(int32_t x, int32_t y) const { return PixelOf(screen->CurrentPicture(), x, y); }

    static constexpr uint16_t kSkin = 0x1111, kHair = 0x2222, kBeard = 0x3333;
};

TEST_F(AppearancePreviewTest, TheFigureIsDressedInItsHues) {
    OpenFigure(true);
    Choose(screen->beardField, 8256, "Goatee");
    // Position 1 on a track of 7 is shade 1 exactly, and 1101 + 1 is the hue that carries the
    // beard colour. Hair stays at 1101, so the two can be told apart.
    screen->OnThumbMove(1, 7, screen->beardShadeSlider);  // beard hue 1102
    EXPECT_EQ(Frame(300, 300), 1260);                     // the background
    EXPECT_EQ(Frame(178, 222), 1263);                     // the male pedestal
    EXPECT_EQ(Frame(160, 15), kSkin);                     // body 12 from (124, -40)
    EXPECT_EQ(Frame(150, 5), kHair);                      // 50100: columns to 153, rows to 9
    EXPECT_EQ(Frame(128, 12), kBeard);                    // 50200: columns to 133, rows to 14

    // The hair point moves to row 11 for the female, below the last row of the male hair at 9, so
    // it can be hair only if 60100 was drawn.
    CharCreationToggle(screen);
    EXPECT_EQ(Frame(178, 222), 1264);  // the female pedestal
    EXPECT_EQ(Frame(134, 11), kHair);  // 60100: columns to 135, rows to 11
    EXPECT_EQ(Frame(140, 13), kSkin);  // no beard
}

TEST_F(AppearancePreviewTest, WithoutTheBodyArtNothingIsDrawn) {
    OpenFigure(false);
    EXPECT_EQ(Frame(160, 15), kSkin);
    // The sex changes but art 13 is missing, so the new figure is not drawn and the picture made
    // before the toggle stays, pedestal included.
    CharCreationToggle(screen);
    EXPECT_EQ(Frame(178, 222), 1263);  // still the male figure
    EXPECT_EQ(Frame(160, 15), kSkin);
}

using CreationScreensTest = CreationFixture;

TEST_F(CreationScreensTest, NextAndBackHideAndShowTheNeighbours) {
    OpenCreation();
    WalkToAppearance({0});
    ASSERT_NE(looks, nullptr);
    // Going forward hides the earlier screen and does not delete it, which lets Back return to it
    // with its choices.
    EXPECT_EQ(skills->visible, 0u);
    EXPECT_EQ(looks->visible, 1u);

    CharCreationNext(looks);
    city = static_cast<CCityChoiceGump*>(Manager().cityChoiceGump.Get());
    ASSERT_NE(city, nullptr);
    // A screen is linked first and its pictures after it, so they lie in front: right picture,
    // left picture, then the screen itself.
    EXPECT_EQ(Manager().head, city->rightPicture.Get());
    EXPECT_EQ(Manager().head->next, city->leftPicture.Get());
    EXPECT_EQ(Manager().head->next->next, city);
    for (CGump* g :
         {static_cast<CGump*>(looks), looks->leftPicture.Get(), looks->rightPicture.Get()})
        EXPECT_EQ(g->visible, 0u);

    CityChoiceBack(city);
    for (CGump* g :
         {static_cast<CGump*>(looks), looks->leftPicture.Get(), looks->rightPicture.Get()})
        EXPECT_EQ(g->visible, 1u);
    for (CGump* g : {static_cast<CGump*>(city), city->leftPicture.Get(), city->rightPicture.Get()})
        EXPECT_EQ(g->visible, 0u);

    looks->OnEnter();  // the same city screen again
    // Next shows the hidden city screen again instead of making a second one, so a choice made
    // there survives going back and forth.
    EXPECT_EQ(Manager().cityChoiceGump.Get(), city);
    EXPECT_EQ(city->visible, 1u);
    CityChoiceBack(city);
    // Escape must do the same as Back. The city screen was left first, so the appearance screen is
    // the one showing when it is pressed.
    looks->OnEscape();
    EXPECT_EQ(skills->visible, 1u);
    EXPECT_EQ(skills->sidePicture->visible, 1u);
    EXPECT_EQ(looks->visible, 0u);
    InitSkillNext(skills);  // the same appearance screen again
    EXPECT_EQ(Manager().charCreationGump.Get(), looks);
    EXPECT_EQ(looks->visible, 1u);
}

TEST_F(CreationScreensTest, BackOnTheStatsScreenDeletesEveryScreenAndSidePicture) {
    OpenCreation();
    WalkToAppearance({0});
    CharCreationNext(looks);
    // Appearance and city have two side pictures each, and skills has one, which leaves one for
    // stats: six with the four screens and the list make 11. Checking the count first proves there
    // was something to delete.
    int32_t before = 0;
    for (CGump* g = Manager().head; g; g = g->next) ++before;
    ASSERT_EQ(before, 11);  // the list, four screens and six side pictures
    CharStatBack(stats);
    EXPECT_FALSE(Manager().charStatGump);
    EXPECT_FALSE(Manager().initSkillGump);
    EXPECT_FALSE(Manager().charCreationGump);
    EXPECT_FALSE(Manager().cityChoiceGump);
    // The character list is now both first and last at top level, so no side picture was left
    // behind, and it is visible again.
    EXPECT_EQ(Manager().head, list);
    EXPECT_EQ(list->next, nullptr);
    EXPECT_EQ(list->visible, 1u);
}

}  // namespace
