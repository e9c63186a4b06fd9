/*
 * Shows rain or snow as small gumps without a parent, one per slot of a fixed array. Set starts,
 * stops or resizes the shower, and Update moves each particle and places it anew when its life
 * runs out. Shift moves them all along with the scrolled view. A slot can fall empty between
 * calls, because gumps may be deleted elsewhere, so the slots are tested before use.
 */
#include "world/CWeather.h"

#include "gump/GumpFace.h"
#include "shell/CApp.h"
#include "world/GumpBlitter.h"
#include "world/PixelFormat.h"

Global<CWeather> g_Weather;

namespace {

constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;
constexpr int32_t kDropSize = 3;
// 5-5-5 colours, row by row.
constexpr uint16_t kRainDrop[kDropSize * kDropSize] = {0x01A5, 0x001E, 0x001E, 0x01A5, 0x001E,
                                                       0x01A5, 0x001E, 0x001E, 0x01A5};
constexpr int32_t kFirstFlakeArt = 6000, kFlakeArts = 3;
constexpr int32_t kRainStep = 16;
constexpr int32_t kGustChance = 25000, kGustStart = 10;
constexpr int32_t kGustStepEvery = 100;
constexpr int32_t kFlutterChance = 10, kFlutterHit = 2;

int32_t RainLife() {
    return Random(10) + 10;
}
int32_t SnowLife() {
    return Random(40) + 40;
}
int32_t FlakeArt() {
    return kFirstFlakeArt + Random(kFlakeArts);
}

}  // namespace

CWeather::~CWeather() {
    DeleteAll();
}

int32_t CWeather::FreeSlot() const {
    for (int32_t i = 0; i < kWeatherSlots; ++i)
        if (!particles[i]) return i;
    return -1;
}

int32_t CWeather::ParticleCount() const {
    int32_t n = 0;
    for (const auto& p : particles) n += p ? 1 : 0;
    return n;
}

void CWeather::AddRainDrop(int32_t asked) {
    // asked is the total wanted, not the number to add now. A total above the number of slots adds
    // nothing at all instead of filling what is free.
    if (asked > kWeatherSlots) return;
    const int32_t slot = FreeSlot();
    if (slot < 0) return;
    const int32_t px = Random(kScreenWidth), py = Random(kScreenHeight);
    uint16_t picture[kDropSize * kDropSize];
    // The drop's colours are 5-5-5 and have to be converted when the screen uses 5-6-5.
    const bool to565 = ScreenPixelFormat() == PixelFormat::Rgb565;
    for (int32_t i = 0; i < kDropSize * kDropSize; ++i)
        picture[i] = to565 ? To565(kRainDrop[i]) : kRainDrop[i];
    auto* drop = new CDumbGump(px, py, nullptr, kDropSize, kDropSize, 0, picture, -1);
    drop->stepX = kRainStep;
    drop->stepY = kRainStep;
    drop->life = RainLife();
    drop->AddToParent(nullptr);
    particles[slot] = drop;
}

void CWeather::AddSnowFlake(int32_t asked) {
    if (asked > kWeatherSlots) return;
    const int32_t slot = FreeSlot();
    if (slot < 0) return;
    const int32_t px = Random(kScreenWidth), py = Random(kScreenHeight);
    const int32_t art = FlakeArt();
    int32_t w = 0, h = 0;
    GetGumpSize(static_cast<uint32_t>(art), &w, &h);
    // Without a width there is no picture to show, so the slot stays free and the shower has fewer
    // flakes than asked.
    if (w == 0) return;
    auto* flake = new CDumbGump(px, py, nullptr, w, h, 0, nullptr, art);
    flake->stepX = Random(4) + 2;
    flake->stepY = Random(4) + 2;
    flake->life = SnowLife();
    flake->AddToParent(nullptr);
    particles[slot] = flake;
}

void CWeather::Add(uint8_t kind, int32_t asked) {
    if (kind == kRain)
        AddRainDrop(asked);
    else
        AddSnowFlake(asked);
}

void CWeather::DeleteFirst() {
    for (auto& p : particles) {
        if (!p) continue;
        // The slot is not cleared here. Set calls this repeatedly and relies on a slot reading as
        // empty once its gump is gone.
        delete p.Get();
        return;
    }
}

void CWeather::DeleteAll() {
    for (auto& p : particles) delete p.Get();
}

void CWeather::Set(uint8_t newType, uint8_t newCount) {
    if (type == kNone) {
        if (newType != kRain && newType != kSnow) return;
        type = newType;
        for (int32_t i = 0; i < newCount; ++i) Add(newType, newCount);
    } else if (newType == kKeep) {
        return;
    } else if (newType == kNone) {
        DeleteAll();
        type = kNone;
    } else {
        // The particles there are, not the count once asked for: a start that made fewer, or
        // particles the gump manager deleted, are counted as they are.
        const int32_t have = ParticleCount();
        const uint8_t kind = newType == kRain ? kRain : kSnow;
        // At most one of the two loops runs: with 30 particles, a count of 50 adds 20 and a count
        // of 10 deletes 20.
        for (int32_t i = have; i < newCount; ++i) Add(kind, newCount);
        for (int32_t i = newCount; i < have; ++i) DeleteFirst();
    }
    count = static_cast<uint8_t>(ParticleCount());
}

// Runs once per particle, not once per frame, so with 50 flakes gustTick grows by 50 in one
// Update. A new hit during a gust starts it over with no wind.
void CWeather::Blow() {
    if (type == kSnow && Random(kGustChance) == kGustStart) {
        gust = 1;
        gustMax = Random(10);
        gustWind = 0;
        gustStep = 2;
        gustTick = 0;
        gustLength = Random(500) + 15000;
    }
    if (!gust) {
        gustStep = 0;
        gustWind = 0;
        return;
    }
    ++gustTick;
    if (gustTick % kGustStepEvery == 0) {
        // The wind changes by 2 every 100 ticks and is held between 0 and gustMax.
        gustWind += gustStep;
        if (gustWind > gustMax) gustWind = gustMax;
        if (gustWind < 0) gustWind = 0;
    }
    // Past the middle the wind dies down again. A length of 15000 turns at tick 7501 and ends at
    // 15001. The test for a positive step lets the sign flip only once.
    if (gustTick > gustLength >> 1 && gustStep > 0) gustStep = -gustStep;
    if (gustTick > gustLength) {
        gust = 0;
        gustTick = 0;
        gustLength = 0;
    }
}

void CWeather::Move(CDumbGump& p) {
    --p.life;
    p.x -= p.stepX;
    p.y += p.stepY;
    // Wind pushes to the left, on top of the particle's own step.
    p.x -= gustWind;
    if (type == kSnow && Random(kFlutterChance) == kFlutterHit) p.stepX += Random(2) - 1;
}

void CWeather::PlaceAnew(CDumbGump& p) {
    p.stepX = Random(4) + 2;
    p.stepY = Random(4) + 2;
    p.x = Random(kScreenWidth);
    p.y = Random(kScreenHeight);
    if (type == kRain) {
        p.life = RainLife();
        return;
    }
    p.life = SnowLife();
    // Draws a newly chosen flake into the existing picture, so the gump is reused instead of being
    // deleted and made again.
    if (Bitmap16* picture = p.Picture()) DrawArtInto(*picture, FlakeArt(), BlitRowCopy, 0, 0);
}

void CWeather::Update() {
    if (type == kNone) return;
    for (auto& slot : particles) {
        CDumbGump* p = slot;
        if (!p) continue;
        Blow();
        Move(*p);
        if (p->life < 1) PlaceAnew(*p);
    }
}

void CWeather::Shift(int32_t dx, int32_t dy) {
    for (auto& slot : particles)
        if (CDumbGump* p = slot) {
            p->x += dx;
            p->y += dy;
        }
}
