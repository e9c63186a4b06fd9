// The name-and-stats and skills screens of character creation.
#include <gtest/gtest.h>

#include <string>

#include "CharScreensTestKit.h"
#include "gump/CCharStatGump.h"
#include "gump/CInitSkillGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "gump/CThumbGump.h"
#include "gump/CreationBalance.h"

namespace {

// Adds the three values a rule shares out, in whatever order they come; the balance tests hold
// this total against the rule's own sum.
int32_t Sum(const int32_t v[3]) {
    return v[0] + v[1] + v[2];
}

// Every slider at every position of several track lengths, from the starting values and from
// the values the previous move left: each value stays in its bounds and the sum holds.
TEST(CreationBalance, EverySliderAtEveryPositionKeepsTheBoundsAndTheSum) {
    // Both starting triples already meet their rule: 22 + 21 + 22 = 65 for the stats and 34 + 33 +
    // 33 = 100 for the skills.
    struct Case {
        BalanceRule rule;
        int32_t start[3];
    } cases[] = {{kStatRule, {22, 21, 22}}, {kSkillRule, {34, 33, 33}}};
    for (const Case& c : cases) {
        // 0 leaves a single position and must not lead to a division, and 1 has only the two ends.
        // A track of 35 matches the distance between the stat bounds, 45 - 10, while 166 is
        // longer, so neighbouring positions share a value there.
        for (int32_t range : {0, 1, 35, 50, 90, 166}) {
            for (int32_t moved = 0; moved < 3; ++moved) {
                // Declared outside the position loop, so each move starts from what the last one
                // left behind, whereas fresh begins again from the starting values at every
                // position.
                int32_t carried[3] = {c.start[0], c.start[1], c.start[2]};
                for (int32_t position = 0; position <= range; ++position) {
                    int32_t fresh[3] = {c.start[0], c.start[1], c.start[2]};
                    for (int32_t* values : {fresh, carried}) {
                        values[moved] = SliderValue(c.rule, position, range);
                        // Handed over without initial values, so Balance itself has to write the
                        // entry that is read below.
                        bool changed[3];
                        Balance(c.rule, values, moved, changed);
                        EXPECT_EQ(Sum(values), c.rule.sum)
                            << "range " << range << " slider " << moved << " at " << position;
                        for (int32_t i = 0; i < 3; ++i) {
                            EXPECT_GE(values[i], c.rule.low);
                            EXPECT_LE(values[i], c.rule.high);
                        }
                        // The slider that was moved keeps the value it was given; only the other
                        // two may be adjusted to restore the sum.
                        EXPECT_FALSE(changed[moved]);
                    }
                }
            }
        }
    }
}

TEST(CreationBalance, TheEndsOfTheStrengthSliderFromTheStartingStats) {
    struct Case {
        int32_t position;
        // In the order strength, dexterity, intelligence, which is also the order of the stat
        // fields but not of the derived ones.
        int32_t expected[3];
    } cases[] = {
        {0, {10, 27, 28}},   // deficit 12: 6 to dexterity, 6 to intelligence
        {35, {45, 10, 10}},  // excess 23: 11 from dexterity, 12 from intelligence (held at 10)
    };
    for (const Case& c : cases) {
        int32_t values[3] = {22, 21, 22};
        // Position 0 gives 10, so the sum falls to 10 + 21 + 22 = 53; position 35 gives 45 and
        // raises it to 88. Balance then has to bring either back to 65.
        values[0] = SliderValue(kStatRule, c.position, 35);
        bool changed[3];
        Balance(kStatRule, values, 0, changed);
        EXPECT_EQ(values[0], c.expected[0]);
        EXPECT_EQ(values[1], c.expected[1]);
        EXPECT_EQ(values[2], c.expected[2]);
    }
}

TEST(CreationBalance, ARangeOfZeroGivesTheLowestValue) {
    // The position lies past the end of the empty track and must not matter: the result is the
    // rule's low bound, 10 for stats and 0 for skills.
    EXPECT_EQ(SliderValue(kStatRule, 7, 0), 10);
    EXPECT_EQ(SliderValue(kSkillRule, 7, 0), 0);
}

// The stats of the profession table, worked by hand from its weights.
TEST(CreationBalance, EveryProfessionGivesItsStats) {
    // One row for each profession, in table order, as strength, dexterity, intelligence. If the
    // table grows without a new row here, the missing row is filled with zeros and the test fails,
    // since real stats add up to 65.
    const int32_t expected[kProfessionCount][3] = {
        {13, 17, 35}, {16, 14, 35}, {10, 23, 32}, {10, 29, 26}, {32, 12, 21},
        {16, 29, 20}, {13, 17, 35}, {21, 18, 26}, {10, 26, 29}, {13, 29, 23},
        {10, 26, 29}, {13, 17, 35}, {24, 20, 21}, {16, 14, 35}};
    for (int32_t i = 0; i < kProfessionCount; ++i) {
        int32_t stats[3];
        ProfessionStats(kProfessions[i].weights, stats);
        // Ids count from 1 and follow the table order, so id 5 is the row at index 4. The
        // blacksmith test below relies on this.
        EXPECT_EQ(kProfessions[i].id, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(stats[0], expected[i][0]) << kProfessions[i].name;
        EXPECT_EQ(stats[1], expected[i][1]) << kProfessions[i].name;
        EXPECT_EQ(stats[2], expected[i][2]) << kProfessions[i].name;
        EXPECT_EQ(Sum(stats), 65) << kProfessions[i].name;
    }
}

// Holds raw pointers to the list and both screens, set anew by each StartCreation. They are good
// only while those gumps live, so after leaving creation a test should ask the manager's handles
// instead.
class CharCreationTest : public CharScreensFixture {
protected:
    // New on a list of one character: both screens exist, the skills screen hidden.
    CCharStatGump* StartCreation() {
        list = new CLoginGump;
        list->AddToParent(nullptr);
        Manager().loginGump = list;
        CharListNew(list);
        // CharListNew returns nothing used here; the screens are picked up from the manager's
        // handles. An empty handle would come through the cast as null, hence the assertions in
        // the first test.
        stats = static_cast<CCharStatGump*>(Manager().charStatGump.Get());
        skills = static_cast<CInitSkillGump*>(Manager().initSkillGump.Get());
        return stats;
    }
    // Gathers three fields into a vector so that one comparison covers them all and a failure
    // prints all three numbers.
    static std::vector<int32_t> Values(CInputControlGump* const fields[3]) {
        return {fields[0]->numberValue, fields[1]->numberValue, fields[2]->numberValue};
    }

    CLoginGump* list = nullptr;
    CCharStatGump* stats = nullptr;
    CInitSkillGump* skills = nullptr;
};

TEST_F(CharCreationTest, NewHidesTheListAndMakesBothScreens) {
    StartCreation();
    ASSERT_TRUE(stats);
    ASSERT_TRUE(skills);
    EXPECT_EQ(list->visible, 0u);
    EXPECT_EQ(stats->visible, 1u);
    EXPECT_EQ(skills->visible, 0u);
    // The side picture has a visible flag of its own, so hiding the screen has to hide the picture
    // as well.
    EXPECT_EQ(skills->sidePicture->visible, 0u);
    EXPECT_EQ(Values(stats->statFields), (std::vector<int32_t>{22, 21, 22}));
    // The derived fields repeat strength, intelligence and dexterity.
    EXPECT_EQ(Values(stats->derivedFields), (std::vector<int32_t>{22, 22, 21}));
}

TEST_F(CharCreationTest, MovingAStatSliderBalancesTheOthersAndTheDerivedFields) {
    StartCreation();
    // Position 0 gives 10 on a track of 90 just as on one of 35. The 12 missing points are split
    // as 6 and 6: 21 + 6 = 27 and 22 + 6 = 28.
    stats->OnThumbMove(0, 90, stats->statSliders[0]);
    EXPECT_EQ(Values(stats->statFields), (std::vector<int32_t>{10, 27, 28}));
    EXPECT_EQ(Values(stats->derivedFields), (std::vector<int32_t>{10, 28, 27}));
    stats->OnThumbMove(5, 0, stats->statSliders[1]);  // an empty track: no division
    EXPECT_EQ(Values(stats->statFields)[1], 10);
}

TEST_F(CharCreationTest, ChoosingBlacksmithSetsStatsAndSkills) {
    StartCreation();
    stats->professionHolder->numberValue = 5;
    // The test sets the number directly and then delivers the change notice itself; the stats
    // screen reacts to that notice.
    stats->OnChildChanged(stats->professionHolder.get());
    EXPECT_EQ(Values(stats->statFields), (std::vector<int32_t>{32, 12, 21}));
    // The choice also reaches the skills screen while it is still hidden, and its three values
    // again add up to 100.
    EXPECT_EQ(Values(skills->skillFields), (std::vector<int32_t>{4, 5, 7}));
    EXPECT_EQ(Values(skills->skillValueFields), (std::vector<int32_t>{33, 33, 34}));

    // One past the last id, 14: the stats of the previous choice have to stay.
    stats->professionHolder->numberValue = 15;  // no such profession
    stats->OnChildChanged(stats->professionHolder.get());
    EXPECT_EQ(Values(stats->statFields), (std::vector<int32_t>{32, 12, 21}));
}

TEST_F(CharCreationTest, TheNameCheckGatesNext) {
    // One and two characters mark the border between too short and accepted. The name with a
    // leading digit is long enough, so its refusal has to come from its content.
    struct Case {
        const char* name;
        const char* message;  // null: accepted
    } cases[] = {{"", "Your character name is too short."},
                 {"J", "Your character name is too short."},
                 {"9lives", "Unacceptable name."},
                 {"Jo", nullptr}};
    for (const Case& c : cases) {
        StartCreation();
        stats->nameField->SetText(c.name);
        stats->passwordField->SetText("pw");
        stats->OnEnter();
        if (c.message) {
            EXPECT_EQ(FrontBoxText(), c.message) << c.name;
            // A refusal hides the stats screen behind the message box and must not open the skills
            // screen.
            EXPECT_EQ(stats->visible, 0u);
            EXPECT_EQ(skills->visible, 0u);
        } else {
            EXPECT_TRUE(Boxes().empty()) << c.name;
            EXPECT_EQ(stats->visible, 0u);
            EXPECT_EQ(skills->visible, 1u);
            // Compared with fixed text because only one case is accepted; another accepted name
            // would need its own expected value here.
            EXPECT_STREQ(g_App->playerName, "Jo");
            EXPECT_STREQ(g_App->password, "pw");
        }
        while (!Boxes().empty()) delete Boxes().front();
        // Leaves creation before the next case calls StartCreation and replaces the pointers.
        CharStatBack(stats);
    }
}

TEST_F(CharCreationTest, TwoOfTheSameSkillAreRefused) {
    struct Case {
        // The refused cases put the equal pair at positions 0 and 1, 0 and 2, and 1 and 2, so a
        // check of neighbours alone would fail.
        uint8_t skills[3];
        bool refused;
    } cases[] = {{{5, 5, 7}, true}, {{5, 7, 5}, true}, {{7, 5, 5}, true}, {{5, 6, 7}, false}};
    for (const Case& c : cases) {
        StartCreation();
        const uint8_t values[3] = {34, 33, 33};
        skills->SetSkills(c.skills, values);
        // Shows the skills screen directly, without passing the name check on the stats screen.
        skills->SetShown(true);
        skills->OnEnter();
        // Hidden either way, so only the box text tells a refusal from an acceptance.
        EXPECT_EQ(skills->visible, 0u);
        EXPECT_EQ(FrontBoxText(), c.refused ? "You have two of the same skill." : "<none>");
        while (!Boxes().empty()) delete Boxes().front();
        CharStatBack(stats);
    }
}

TEST_F(CharCreationTest, BackAndForwardKeepEveryValue) {
    StartCreation();
    stats->nameField->SetText("Jo");
    // Intelligence goes to 45 and the sum to 88. The excess of 23 takes 12 from strength and 11
    // from dexterity, leaving both at 10.
    stats->OnThumbMove(35, 35, stats->statSliders[2]);
    CharStatNext(stats);
    skills->OnThumbMove(0, 50, skills->skillSliders[1]);
    const auto skillValues = Values(skills->skillValueFields);
    // The 33 points taken from the middle skill go to the others as 16 and 17: 34 + 16 = 50 and 33
    // + 17 = 50.
    EXPECT_EQ(skillValues, (std::vector<int32_t>{50, 0, 50}));
    InitSkillBack(skills);
    EXPECT_EQ(stats->visible, 1u);
    EXPECT_EQ(skills->visible, 0u);
    // Going forward a second time must show the same screens again and not set the starting values
    // anew.
    CharStatNext(stats);
    EXPECT_EQ(Values(stats->statFields), (std::vector<int32_t>{10, 10, 45}));
    EXPECT_EQ(Values(skills->skillValueFields), skillValues);
}

TEST_F(CharCreationTest, BackOnTheStatsScreenDeletesEveryCreationScreen) {
    StartCreation();
    // Saved now because stats is gone after OnEscape. Later the pointer is only compared, never
    // followed.
    CGump* statsSide = stats->sidePicture;
    auto* appearance = Add(nullptr, "appearance", 0, 0, 10, 10);
    // A plain gump placed in the appearance screen's handle is enough to show that going back
    // deletes that one too.
    Manager().charCreationGump = appearance;
    stats->OnEscape();
    EXPECT_FALSE(Manager().charStatGump);
    EXPECT_FALSE(Manager().initSkillGump);
    EXPECT_FALSE(Manager().charCreationGump);
    EXPECT_TRUE(Named("CharStat gump").empty());
    EXPECT_TRUE(Named("InitSkill gump").empty());
    // Walks the manager's own list, since the side picture could outlive its screen there without
    // any of the handles showing it.
    for (CGump* g = Manager().head; g; g = g->next) EXPECT_NE(g, statsSide);
    EXPECT_EQ(list->visible, 1u);
}

}  // namespace
