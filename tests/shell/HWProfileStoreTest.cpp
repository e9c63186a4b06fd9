/*
 * Checks that a hardware profile survives being written to the settings store and read back, and
 * that damaged settings are refused. The headless store is a map of text values which the tests
 * can inspect, edit or make fail between a save and a load. Most tests save one sample profile,
 * alter a single entry and look at the load's result, where 1 is success and 0 failure. Because
 * the map is shared, it is emptied before each pass that alters it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "platform/headless/Headless.h"
#include "shell/HWProfile.h"

namespace {

// Must list every value a load needs: the missing-value test removes them one at a time and would
// silently pass over a name left out here.
const char* const kValueNames[] = {
    "processorType",        "processorClock",      "nProcessors",    "szVideoCardDescrip1",
    "szVideoCardDescrip2",  "szModemManufacturer", "szModemDescrip", "totalRAMInMB",
    "largestPartitionInMB", "timeZoneBias",
};

// Values are stored under the prefix "HWProfile" and one backslash.
std::string Key(const char* name) {
    return std::string("HWProfile\\") + name;
}

// Picks values at the edges: an empty text, the largest 16-bit number and a negative bias. The
// record is zeroed first, so the bytes behind each text's terminator are 0 and can be compared.
HWProfile SampleProfile() {
    HWProfile r{};
    r.processorType = 3;
    r.processorClock = 733;
    r.nProcessors = 2;
    std::strcpy(r.szVideoCardDescrip1, "Vega Graphics 2");
    std::strcpy(r.szVideoCardDescrip2, "");
    std::strcpy(r.szModemManufacturer, "Acme");
    std::strcpy(r.szModemDescrip, "FastLink 56K");
    r.totalRAMInMB = 65535;
    r.largestPartitionInMB = 4000;
    r.timeZoneBias = -330;
    return r;
}

// Texts are compared over their full size, so leftovers behind a terminator count as a difference.
// Fields are compared one by one because padding between them need not match.
void ExpectSame(const HWProfile& a, const HWProfile& b) {
    EXPECT_EQ(a.processorType, b.processorType);
    EXPECT_EQ(a.processorClock, b.processorClock);
    EXPECT_EQ(a.nProcessors, b.nProcessors);
    EXPECT_EQ(std::memcmp(a.szVideoCardDescrip1, b.szVideoCardDescrip1, kHWProfileTextSize), 0);
    EXPECT_EQ(std::memcmp(a.szVideoCardDescrip2, b.szVideoCardDescrip2, kHWProfileTextSize), 0);
    EXPECT_EQ(std::memcmp(a.szModemManufacturer, b.szModemManufacturer, kHWProfileTextSize), 0);
    EXPECT_EQ(std::memcmp(a.szModemDescrip, b.szModemDescrip, kHWProfileTextSize), 0);
    EXPECT_EQ(a.totalRAMInMB, b.totalRAMInMB);
    EXPECT_EQ(a.largestPartitionInMB, b.largestPartitionInMB);
    EXPECT_EQ(a.timeZoneBias, b.timeZoneBias);
}

struct HWProfileStoreTest : ::testing::Test {
    void SetUp() override { headless::Reset(); }
    // Returns the live map by reference, so edits made through it are what the next load sees.
    std::map<std::string, std::string>& Store() { return headless::SettingsStore(); }
};

TEST_F(HWProfileStoreTest, SaveThenLoadGivesTheSameProfile) {
    const HWProfile saved = SampleProfile();
    ASSERT_EQ(HWProfile::Save(saved), 1);
    HWProfile loaded{};
    // The pattern makes sure that each loaded field was really written and did not merely start
    // out equal.
    std::memset(&loaded, 0x5A, sizeof loaded);
    ASSERT_EQ(HWProfile::Load(loaded), 1);
    ExpectSame(loaded, saved);
}

TEST_F(HWProfileStoreTest, SavesTenNamedValuesAsText) {
    ASSERT_EQ(HWProfile::Save(SampleProfile()), 1);
    const std::map<std::string, std::string> expected = {
        {Key("processorType"), "3"},
        {Key("processorClock"), "733"},
        {Key("nProcessors"), "2"},
        {Key("szVideoCardDescrip1"), "Vega Graphics 2"},
        {Key("szVideoCardDescrip2"), ""},
        {Key("szModemManufacturer"), "Acme"},
        {Key("szModemDescrip"), "FastLink 56K"},
        {Key("totalRAMInMB"), "65535"},
        {Key("largestPartitionInMB"), "4000"},
        {Key("timeZoneBias"), "-330"},
    };
    // Comparing whole maps also catches a value stored in addition to the ten.
    EXPECT_EQ(Store(), expected);
}

TEST_F(HWProfileStoreTest, EmptyStoreLoadsNothing) {
    HWProfile r{};
    EXPECT_EQ(HWProfile::Load(r), 0);
}

// The profile is saved afresh for each name, so exactly one value is missing at a time.
TEST_F(HWProfileStoreTest, AnyMissingValueFailsTheLoad) {
    for (const char* name : kValueNames) {
        Store().clear();
        ASSERT_EQ(HWProfile::Save(SampleProfile()), 1);
        ASSERT_EQ(Store().erase(Key(name)), 1u) << name;
        HWProfile r{};
        EXPECT_EQ(HWProfile::Load(r), 0) << name;
    }
}

// Numbers must be plain decimal from end to end: empty text, a leading space or plus sign and
// trailing letters fail. Each field has its own range, 255 for the byte, 65535 for 16 bits and the
// full signed 32 bits for the bias. A text may have 31 characters, leaving one byte for the
// terminator.
TEST_F(HWProfileStoreTest, ValueThatDoesNotFitItsFieldFailsTheLoad) {
    const struct {
        const char* name;
        std::string text;
        int result;
    } cases[] = {
        {"processorType", "255", 1},
        {"processorType", "256", 0},
        {"processorClock", "65535", 1},
        {"processorClock", "65536", 0},
        {"processorClock", "-1", 0},
        {"nProcessors", "", 0},
        {"nProcessors", "2x", 0},
        {"nProcessors", " 2", 0},
        {"totalRAMInMB", "+5", 0},
        {"timeZoneBias", "-2147483648", 1},
        {"timeZoneBias", "-2147483649", 0},
        {"szModemDescrip", std::string(31, 'm'), 1},
        {"szModemDescrip", std::string(32, 'm'), 0},
    };
    for (const auto& c : cases) {
        Store().clear();
        ASSERT_EQ(HWProfile::Save(SampleProfile()), 1);
        Store()[Key(c.name)] = c.text;
        HWProfile r{};
        EXPECT_EQ(HWProfile::Load(r), c.result) << c.name << " = " << c.text;
    }
}

// "Ab" must be followed by 30 zero bytes, not by the 'x' that filled the record before.
TEST_F(HWProfileStoreTest, LoadedTextIsZeroBehindItsTerminator) {
    ASSERT_EQ(HWProfile::Save(SampleProfile()), 1);
    Store()[Key("szModemManufacturer")] = "Ab";
    HWProfile r{};
    std::memset(&r, 'x', sizeof r);
    ASSERT_EQ(HWProfile::Load(r), 1);
    const char expected[kHWProfileTextSize] = {'A', 'b'};
    EXPECT_EQ(std::memcmp(r.szModemManufacturer, expected, kHWProfileTextSize), 0);
}

// The record is a valid one, so both failures come from the store.
TEST_F(HWProfileStoreTest, FailingStoreFailsBoth) {
    headless::SetSettingsStoreFails(true);
    HWProfile r = SampleProfile();
    EXPECT_EQ(HWProfile::Save(r), 0);
    EXPECT_EQ(HWProfile::Load(r), 0);
}

}  // namespace
