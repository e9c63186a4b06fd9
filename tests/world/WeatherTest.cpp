// Rain and snow: how the weather message starts, changes and ends them, how the particles move
// and are placed anew, the flakes' flutter, the gusts and the shift with the view.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/PictureEntries.h"
#include "gump/CGumpManager.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "world/CWeather.h"

namespace {

// Runs g_Weather over a small set of data files. Particles are gumps in g_GumpManager's list as
// well as slots of the weather, so the tests can count them from both sides. A test calls Open
// before it uses W().
class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        g_Config = ConfigSettings{};
        env_.emplace();
        fixtures::WriteMinimalDataFiles(env_->ProgramFolder());
    }
    // The weather goes first, while the manager that lists its particles still exists. The last
    // test covers the opposite order.
    void TearDown() override {
        g_Weather.Destroy();
        g_GumpManager.Destroy();
        env_.reset();
        g_Config = ConfigSettings{};
    }
    // Flakes 6000 to 6002: 2 x 2, 3 x 1 and 1 x 4 pixels of red.
    void Open(bool flakes = true) {
        std::map<uint32_t, PictureEntry> gumps;
        if (flakes) {
            gumps[6000] = GumpEntryFromPixels(2, 2, std::vector<uint16_t>(4, 0x7C00));
            gumps[6001] = GumpEntryFromPixels(3, 1, std::vector<uint16_t>(3, 0x7C00));
            gumps[6002] = GumpEntryFromPixels(1, 4, std::vector<uint16_t>(4, 0x7C00));
        }
        // 6003 entries, so that the index reaches the last flake, 6002.
        WriteGumpFiles(env_->ProgramFolder(), gumps, 6003);
        env_->Open();
        g_GumpManager.Construct();
        g_Weather.Construct();
    }
    static CWeather& W() { return *g_Weather; }
    // Keeps the empty slots as null, so an index here is the slot's own number.
    static std::vector<CDumbGump*> Slots() {
        std::vector<CDumbGump*> slots;
        for (int32_t i = 0; i < kWeatherSlots; ++i) slots.push_back(W().Particle(i));
        return slots;
    }
    // No other gumps are opened in these tests, so the length of the list shows whether a particle
    // was left behind.
    static int32_t TopLevelGumps() {
        int32_t n = 0;
        for (CGump* g = g_GumpManager->head; g; g = g->next) ++n;
        return n;
    }

    // Optional, so that a test can close the data files and start again with fresh ones.
    std::optional<fixtures::DataFilesEnvironment> env_;
};

TEST_F(WeatherTest, RainStartsWithItsCountUpTo70AndNoneAbove) {
    Open();
    struct Case {
        uint8_t count;
        int32_t particles;
    } cases[] = {{10, 10}, {70, 70}, {71, 0}};
    for (const Case& c : cases) {
        W().Set(CWeather::kRain, c.count);
        // The type is set even for a count of 71, which makes no drops.
        EXPECT_EQ(W().type, CWeather::kRain);
        EXPECT_EQ(W().ParticleCount(), c.particles) << int{c.count};
        EXPECT_EQ(TopLevelGumps(), c.particles) << int{c.count};
        for (int32_t i = 0; i < c.particles; ++i) {
            const CDumbGump* p = W().Particle(i);
            ASSERT_NE(p, nullptr) << i;
            EXPECT_EQ(p->width, 3);
            EXPECT_EQ(p->height, 3);
            EXPECT_EQ(p->stepX, 16);
            EXPECT_EQ(p->stepY, 16);
            // Life is random, so only its range, 10 to 19 updates, can be checked.
            EXPECT_GE(p->life, 10);
            EXPECT_LE(p->life, 19);
            EXPECT_TRUE(p->x >= 0 && p->x < 640 && p->y >= 0 && p->y < 480);
        }
        W().Set(CWeather::kNone, 0);
        EXPECT_EQ(W().type, CWeather::kNone);
        EXPECT_EQ(TopLevelGumps(), 0);
    }
}

TEST_F(WeatherTest, RainDropsHoldTheirPictureInEitherPixelFormat) {
    struct Case {
        // The dark colour has green 13 and blue 5. Green has one bit more in 565, so 13 becomes 26
        // and 0x01A5 becomes 0x0345; the pure blue is the same in both.
        bool use565;
        uint16_t dark, blue;
    } cases[] = {{false, 0x01A5, 0x001E}, {true, 0x0345, 0x001E}};
    Open();
    for (const Case& c : cases) {
        // Set before the rain starts, because the drop's picture is made in the format in force
        // then.
        g_Config.use565 = c.use565;
        W().Set(CWeather::kRain, 1);
        const Bitmap16* picture = W().Particle(0)->Picture();
        const uint16_t* p = picture->Pixels();
        const uint16_t d = c.dark, b = c.blue;
        EXPECT_EQ(std::vector<uint16_t>(p, p + 9),
                  (std::vector<uint16_t>{d, b, b, d, b, d, b, b, d}))
            << c.use565;
        W().Set(CWeather::kNone, 0);
    }
}

TEST_F(WeatherTest, FewerParticlesGoFromTheFirstSlotAndMoreFillTheFreeOnes) {
    Open();
    W().Set(CWeather::kRain, 10);
    const std::vector<CDumbGump*> before = Slots();
    // Six of the ten must go: slots 0 to 5 are emptied, and 6 to 9 keep the very same gumps.
    W().Set(CWeather::kRain, 4);
    EXPECT_EQ(W().ParticleCount(), 4);
    EXPECT_EQ(W().count, 4);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(W().Particle(i), nullptr) << i;
    for (int32_t i = 6; i < 10; ++i) EXPECT_EQ(W().Particle(i), before[i]) << i;
    // Three more are needed and go into slots 0 to 2, which leaves 3 to 5 empty.
    W().Set(CWeather::kRain, 7);
    EXPECT_EQ(W().ParticleCount(), 7);
    for (int32_t i = 0; i < 3; ++i) EXPECT_NE(W().Particle(i), nullptr) << i;
    EXPECT_EQ(W().Particle(3), nullptr);
    // Type 4 keeps the weather; a type other than 0 keeps the type.
    W().Set(4, 1);
    EXPECT_EQ(W().ParticleCount(), 7);
    // Rain therefore turns into snow only by way of kNone.
    W().Set(CWeather::kSnow, 7);
    EXPECT_EQ(W().type, CWeather::kRain);
}

TEST_F(WeatherTest, ACountFollowsTheParticlesThereAre) {
    Open();
    // A start above 70 makes none; a later, smaller count makes that many.
    W().Set(CWeather::kRain, 200);
    EXPECT_EQ(W().ParticleCount(), 0);
    W().Set(CWeather::kRain, 5);
    EXPECT_EQ(W().ParticleCount(), 5);
    // Particles deleted by others are not deleted twice, nor counted.
    delete W().Particle(0);
    delete W().Particle(1);
    // Three are left, so one goes. Reckoning from the old count of 5 would delete three and leave
    // none.
    W().Set(CWeather::kRain, 2);
    EXPECT_EQ(W().ParticleCount(), 2);
    W().Set(CWeather::kRain, 0);
    EXPECT_EQ(W().ParticleCount(), 0);
    // Rain without drops is still rain; it takes kNone to end it.
    EXPECT_EQ(W().type, CWeather::kRain);
}

TEST_F(WeatherTest, OnlyRainAndSnowStartAndSnowNeedsItsArt) {
    Open(false);
    W().Set(3, 10);
    EXPECT_EQ(W().type, CWeather::kNone);
    W().Set(4, 10);
    EXPECT_EQ(W().type, CWeather::kNone);
    W().Update();  // nothing to move
    // The snow begins, but without pictures for its flakes no particle can be made.
    W().Set(CWeather::kSnow, 10);
    EXPECT_EQ(W().type, CWeather::kSnow);
    EXPECT_EQ(W().ParticleCount(), 0);
}

TEST_F(WeatherTest, RainFallsSixteenPixelsAndIsPlacedAnewWhenItsLifeRunsOut) {
    Open();
    W().Set(CWeather::kRain, 1);
    CDumbGump& drop = *W().Particle(0);
    const int32_t life = drop.life;
    // Stops one update short of the drop's end, so each pass is a plain move: left by stepX and
    // down by stepY.
    for (int32_t tick = 1; tick < life; ++tick) {
        const int32_t x = drop.x, y = drop.y;
        W().Update();
        EXPECT_EQ(drop.x, x - 16) << tick;
        EXPECT_EQ(drop.y, y + 16) << tick;
        EXPECT_EQ(drop.life, life - tick);
    }
    // The last update of its life places the drop anew in the same gump, so the reference stays
    // good. Its steps are now random from 2 to 5, no longer the 16 of a fresh start.
    W().Update();
    EXPECT_TRUE(drop.stepX >= 2 && drop.stepX <= 5);
    EXPECT_TRUE(drop.stepY >= 2 && drop.stepY <= 5);
    EXPECT_TRUE(drop.life >= 10 && drop.life <= 19);
    EXPECT_TRUE(drop.x >= 0 && drop.x < 640 && drop.y >= 0 && drop.y < 480);
    const int32_t x = drop.x, y = drop.y;
    W().Update();
    EXPECT_EQ(drop.x, x - drop.stepX);
    EXPECT_EQ(drop.y, y + drop.stepY);
}

TEST_F(WeatherTest, SnowFlakesFlutterOnlyTowardsTheRight) {
    for (bool use565 : {false, true}) {
        g_Config.use565 = use565;
        Open();
        W().Set(CWeather::kSnow, 70);
        // The loops below use every slot without a null check, so all 70 must be filled.
        ASSERT_EQ(W().ParticleCount(), 70);
        const CDumbGump& first = *W().Particle(0);
        // The files hold red as 0x7C00; in 565 the loaded picture has it as 0xF800.
        EXPECT_EQ(first.Picture()->Pixels()[0], use565 ? 0xF800 : 0x7C00);
        int32_t decreases = 0;
        for (int32_t tick = 0; tick < 300; ++tick) {
            std::vector<int32_t> steps, lives;
            for (CDumbGump* p : Slots()) {
                steps.push_back(p->stepX);
                lives.push_back(p->life);
                EXPECT_TRUE(p->stepY >= 2 && p->stepY <= 5);
            }
            W().Update();
            for (int32_t i = 0; i < kWeatherSlots; ++i) {
                const CDumbGump& p = *W().Particle(i);
                // A flake placed anew has a fresh life of at least 10 and a new random step, which
                // says nothing about flutter.
                if (p.life != lives[i] - 1) continue;  // placed anew
                // A flake moves left by stepX, so a step that only ever shrinks lets it drift
                // towards the right.
                EXPECT_TRUE(p.stepX == steps[i] || p.stepX == steps[i] - 1) << i;
                decreases += p.stepX < steps[i];
            }
        }
        EXPECT_GT(decreases, 0);
        // Open runs again in the next pass, so the weather, the manager and the files are all
        // taken down and the folder is prepared anew.
        g_Weather.Destroy();
        g_GumpManager.Destroy();
        env_.reset();
        env_.emplace();
        fixtures::WriteMinimalDataFiles(env_->ProgramFolder());
    }
}

TEST_F(WeatherTest, AGustRisesToItsStrongestHoldsAndFallsAway) {
    Open();
    W().Set(CWeather::kRain, 1);
    // A gust of 1000 steps up to 6 pixels; with one particle each update is one gust step.
    W().gust = 1;
    W().gustMax = 6;
    W().gustWind = 0;
    W().gustStep = 2;
    W().gustTick = 0;
    // The wind changes once every tenth of the length, here 100 updates: 2, 4 and 6 by update 300.
    // It holds to the middle, the step turns to -2 after 500, and the wind is back at 0 by 800.
    // The gust is cleared only once the length has passed, at 1002.
    W().gustLength = 1000;
    struct Point {
        int32_t tick, wind, step;
    } points[] = {{99, 0, 2},   {100, 2, 2},   {200, 4, 2},   {300, 6, 2},  {400, 6, 2},
                  {500, 6, 2},  {501, 6, -2},  {600, 4, -2},  {700, 2, -2}, {800, 0, -2},
                  {900, 0, -2}, {1000, 0, -2}, {1001, 0, -2}, {1002, 0, 0}};
    int32_t tick = 0;
    for (const Point& p : points) {
        // The ticks in the table count from the start of the gust, so each point goes on from the
        // one before.
        while (tick < p.tick) {
            W().Update();
            ++tick;
        }
        EXPECT_EQ(W().gustWind, p.wind) << p.tick;
        EXPECT_EQ(W().gustStep, p.step) << p.tick;
    }
    EXPECT_EQ(W().gust, 0u);
    EXPECT_EQ(W().gustLength, 0);
    // Within a life, the wind pushes the drop further left.
    W().gust = 1;
    W().gustWind = 3;
    // No change and a very long gust keep the wind at 3 for the check.
    W().gustStep = 0;
    W().gustLength = 100000;
    CDumbGump& drop = *W().Particle(0);
    while (drop.life < 2) W().Update();
    const int32_t x = drop.x;
    // At least two updates of life remain, so this one moves the drop and does not place it anew.
    W().Update();
    EXPECT_EQ(drop.x, x - drop.stepX - 3);
}

TEST_F(WeatherTest, ShiftMovesEveryParticleWithTheView) {
    Open();
    W().Set(CWeather::kRain, 3);
    std::vector<int32_t> xs, ys;
    for (int32_t i = 0; i < 3; ++i) {
        xs.push_back(W().Particle(i)->x);
        ys.push_back(W().Particle(i)->y);
    }
    // Different amounts and signs, so that swapped axes would show.
    W().Shift(-3, 44);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(W().Particle(i)->x, xs[i] - 3);
        EXPECT_EQ(W().Particle(i)->y, ys[i] + 44);
    }
}

TEST_F(WeatherTest, TheEndDeletesEveryParticle) {
    Open();
    W().Set(CWeather::kRain, 20);
    g_Weather.Destroy();
    EXPECT_EQ(TopLevelGumps(), 0);
    // The manager's end deletes the particles first: the weather then has none left to delete.
    g_Weather.Construct();
    W().Set(CWeather::kRain, 20);
    g_GumpManager.Destroy();
    // The weather must see that its particles are gone, or its own end in TearDown would delete
    // them a second time.
    EXPECT_EQ(W().ParticleCount(), 0);
}

}  // namespace
