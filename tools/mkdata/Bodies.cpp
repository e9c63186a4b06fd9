#include "Bodies.h"

#include <cmath>
#include <iterator>
#include <map>
#include <vector>

#include "Canvas.h"
#include "demoworld/DemoWorld.h"
#include "fixtures/AnimFile.h"

namespace mkdata {
namespace {

constexpr double kPi = 3.14159265358979;

// The five stored directions face, on the screen: down, down-left, left, up-left, up. sideX is
// how far the figure faces to the left (-1) or right, towardViewer how far it faces out.
struct Facing {
    double sideX, towardViewer;
};
constexpr Facing kFacings[5] = {{0, 1}, {-0.7, 0.7}, {-1, 0}, {-0.7, -0.7}, {0, -1}};

enum class Pose { Stand, Walk, Run, Dead };

void ThickLine(Canvas& c, double x0, double y0, double x1, double y1, int32_t r, uint16_t colour) {
    const int32_t n = static_cast<int32_t>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int32_t i = 0; i <= n; ++i)
        c.Disc(static_cast<int32_t>(std::lround(x0 + (x1 - x0) * i / n)),
               static_cast<int32_t>(std::lround(y0 + (y1 - y0) * i / n)), r, colour);
}

struct Look {
    uint16_t skin, hair, robe, legs;
    bool bones;
};

// A person or skeleton standing on the bottom row's centre of a 40 x 72 picture.
Canvas Person(const Look& look, const Facing& f, Pose pose, int32_t frame, int32_t frames) {
    Canvas c(40, 72);
    if (pose == Pose::Dead) {
        // Falling over: the figure leans further each frame and ends flat on the ground.
        const double lean = std::min(1.0, (frame + 1) / static_cast<double>(frames)) * kPi / 2;
        const double fx = 20 - std::sin(lean) * 4, fy = 70;
        const double hx = fx + std::sin(lean) * 26 * (f.sideX <= 0 ? -1 : 1) * -1,
                     hy = fy - std::cos(lean) * 52;
        ThickLine(c, fx, fy, (fx + hx) / 2, (fy + hy) / 2, 3, look.legs);
        ThickLine(c, (fx + hx) / 2, (fy + hy) / 2, hx, hy, 5, look.robe);
        c.Disc(static_cast<int32_t>(hx), static_cast<int32_t>(hy) - 4, 5, look.skin);
        return c;
    }
    const double cx = 20;
    const double swing = pose == Pose::Stand
                             ? 0
                             : std::sin(2 * kPi * frame / frames) * (pose == Pose::Run ? 1.4 : 1);
    const double spread = 3.5 * (0.3 + std::fabs(f.towardViewer));
    const double stride = 7 * (0.4 + std::fabs(f.sideX));
    const double bob = pose == Pose::Stand ? 0 : std::fabs(swing) * 1.5;
    // Legs and feet.
    for (int32_t side = -1; side <= 1; side += 2) {
        const double hipX = cx + side * spread, hipY = 46 - bob;
        const double footX = hipX + side * swing * stride * (f.sideX != 0 ? 1 : 0.3);
        const double footY = 70 - (side * swing > 0.2 ? 2 * side * swing : 0);
        ThickLine(c, hipX, hipY, footX, footY, look.bones ? 1 : 2, look.legs);
    }
    // Body.
    const int32_t top = static_cast<int32_t>(24 - bob);
    const int32_t half = look.bones ? 4 : 7;
    for (int32_t y = top; y < 48 - bob; ++y) {
        const int32_t w = half + (y - top) / 6;
        c.FillRect(static_cast<int32_t>(cx) - w, y, 2 * w, 1,
                   look.bones && y % 4 == 0 ? Shade(look.robe, -8)
                                            : Shade(look.robe, (y - top) % 11 == 0 ? -3 : 0));
    }
    // Arms swing against the legs.
    for (int32_t side = -1; side <= 1; side += 2) {
        const double shoulderX = cx + side * (half + 1), shoulderY = top + 3;
        const double handX = shoulderX - side * swing * stride * 0.6 * (f.sideX != 0 ? 1 : 0.3);
        ThickLine(c, shoulderX, shoulderY, handX, top + 18, look.bones ? 1 : 2,
                  look.bones ? look.skin : Shade(look.robe, -2));
        c.Disc(static_cast<int32_t>(handX), top + 19, look.bones ? 1 : 2, look.skin);
    }
    // Head: the face shows towards the viewer, the hair away from them.
    const int32_t hx = static_cast<int32_t>(cx + f.sideX * 1.5),
                  hy = static_cast<int32_t>(15 - bob);
    c.Disc(hx, hy, 6, look.skin);
    for (int32_t y = hy - 6; y <= hy - 2 + (f.towardViewer < 0 ? 8 : 0); ++y)
        for (int32_t x = hx - 6; x <= hx + 6; ++x)
            if (c.At(x, y) == look.skin) c.Put(x, y, look.hair);
    if (f.towardViewer >= 0) {
        const int32_t ex = hx + static_cast<int32_t>(f.sideX * 3);
        c.Put(ex - 2, hy, Rgb(2, 2, 2));
        if (f.sideX > -0.9) c.Put(ex + 2, hy, Rgb(2, 2, 2));
    }
    return c;
}

struct Beast {
    uint16_t coat, belly;
    double length, legLength;
};

// A four-legged animal standing on the bottom row's centre of a 56 x 52 picture.
Canvas Animal(const Beast& b, const Facing& f, Pose pose, int32_t frame, int32_t frames) {
    Canvas c(56, 52);
    const double cx = 28, bodyY = 50 - b.legLength - 6;
    if (pose == Pose::Dead) {
        const double fall = std::min(1.0, (frame + 1) / static_cast<double>(frames));
        for (int32_t y = -6; y <= 6; ++y)
            c.FillRect(static_cast<int32_t>(cx - b.length),
                       static_cast<int32_t>(bodyY + fall * (b.legLength) + y / 2),
                       static_cast<int32_t>(2 * b.length), 1, y > 2 ? b.belly : b.coat);
        return c;
    }
    const double swing = pose == Pose::Stand ? 0 : std::sin(2 * kPi * frame / frames);
    const double a = 4 + b.length * std::fabs(f.sideX) + 3 * std::fabs(f.towardViewer);
    for (int32_t end = -1; end <= 1; end += 2)
        for (int32_t side = -1; side <= 1; side += 2) {
            const double hipX = cx + end * a * 0.7 * (f.sideX != 0 ? 1 : 0.3) + side * 2;
            const double step = end * side * swing * 5 * (pose == Pose::Run ? 1.5 : 1);
            ThickLine(c, hipX, bodyY + 3, hipX + step * (f.sideX != 0 ? 1 : 0.2), 50, 1,
                      Shade(b.coat, -4));
        }
    for (int32_t y = -6; y <= 6; ++y) {
        const double w = a * std::sqrt(1 - (y / 6.5) * (y / 6.5));
        c.FillRect(static_cast<int32_t>(cx - w), static_cast<int32_t>(bodyY + y),
                   static_cast<int32_t>(2 * w), 1, y > 2 ? b.belly : b.coat);
    }
    const double headX = cx + (f.sideX != 0 ? (f.sideX < 0 ? -1 : 1) * (a + 2) : 0);
    const double headY = bodyY - 8 + (f.towardViewer > 0 ? 4 : 0);
    ThickLine(c, cx + (headX - cx) * 0.7, bodyY - 2, headX, headY, 2, b.coat);
    c.Disc(static_cast<int32_t>(headX), static_cast<int32_t>(headY), 5, b.coat);
    if (f.towardViewer >= 0)
        c.Put(static_cast<int32_t>(headX + f.sideX * 2), static_cast<int32_t>(headY) - 1,
              Rgb(1, 1, 1));
    return c;
}

// One anim frame from a picture whose foot point is the bottom row's centre.
fixtures::AnimFrameSpec Frame(const Canvas& c, std::map<uint16_t, uint8_t>& palette) {
    fixtures::AnimFrameSpec frame;
    frame.centreX = static_cast<int16_t>(c.Width() / 2);
    frame.centreY = 0;
    frame.width = static_cast<uint16_t>(c.Width());
    frame.height = static_cast<uint16_t>(c.Height());
    for (int32_t y = 0; y < c.Height(); ++y)
        for (int32_t x = 0; x < c.Width();) {
            if (c.At(x, y) == 0) {
                ++x;
                continue;
            }
            fixtures::AnimRun run{x - c.Width() / 2, y - c.Height(), ""};
            for (; x < c.Width() && c.At(x, y) != 0; ++x) {
                const uint16_t colour = c.At(x, y);
                auto it = palette.find(colour);
                // Index 0 stays unused; a colour past the 255th reuses one already there.
                if (it == palette.end() && palette.size() < 255)
                    it = palette.emplace(colour, static_cast<uint8_t>(palette.size() + 1)).first;
                if (it == palette.end()) it = std::prev(palette.end());
                run.bytes.push_back(static_cast<char>(it->second));
            }
            frame.runs.push_back(run);
        }
    return frame;
}

int32_t EntryBase(uint16_t body) {
    if (body < 200) return body * 110;
    if (body < 400) return 22000 + (body - 200) * 65;
    return 35000 + (body - 400) * 175;
}

struct ActionPlan {
    int32_t action;
    Pose pose;
    int32_t frames;
};

}  // namespace

void WriteBodies(const std::string& folder) {
    std::map<int32_t, std::string> entries;
    const uint16_t skin = Rgb(27, 20, 15);
    for (uint16_t body : demoworld::Bodies()) {
        std::vector<ActionPlan> plans;
        if (body < 200)
            plans = {
                {0, Pose::Walk, 10}, {1, Pose::Stand, 10}, {2, Pose::Dead, 6}, {19, Pose::Run, 10}};
        else if (body < 400)
            plans = {
                {0, Pose::Walk, 10}, {1, Pose::Run, 10}, {2, Pose::Stand, 10}, {8, Pose::Dead, 6}};
        else
            plans = {{0, Pose::Walk, 10},  {1, Pose::Walk, 10},  {2, Pose::Run, 10},
                     {3, Pose::Run, 10},   {4, Pose::Stand, 10}, {7, Pose::Stand, 10},
                     {8, Pose::Stand, 10}, {15, Pose::Walk, 10}, {21, Pose::Dead, 6}};
        for (const ActionPlan& plan : plans)
            for (int32_t k = 0; k < 5; ++k) {
                std::map<uint16_t, uint8_t> palette;
                std::vector<fixtures::AnimFrameSpec> frames;
                for (int32_t frame = 0; frame < plan.frames; ++frame) {
                    Canvas picture(1, 1);
                    if (body == 217)
                        picture = Animal({Rgb(14, 9, 4), Rgb(20, 15, 9), 11, 9}, kFacings[k],
                                         plan.pose, frame, plan.frames);
                    else if (body == 237)
                        picture = Animal({Rgb(20, 13, 7), Rgb(27, 23, 17), 13, 14}, kFacings[k],
                                         plan.pose, frame, plan.frames);
                    else if (body < 200)
                        picture = Person({Rgb(27, 27, 25), Rgb(27, 27, 25), Rgb(25, 25, 23),
                                          Rgb(25, 25, 23), true},
                                         kFacings[k], plan.pose, frame, plan.frames);
                    else if (body == 401)
                        picture = Person(
                            {Shade(skin, 1), Rgb(20, 12, 4), Rgb(20, 4, 6), Rgb(10, 4, 4), false},
                            kFacings[k], plan.pose, frame, plan.frames);
                    else
                        picture = Person({skin, Rgb(8, 5, 2), Rgb(4, 8, 20), Rgb(8, 6, 3), false},
                                         kFacings[k], plan.pose, frame, plan.frames);
                    frames.push_back(Frame(picture, palette));
                }
                std::vector<uint16_t> colours(palette.size() + 1, 0);
                for (const auto& [colour, index] : palette) colours[index] = colour;
                entries[EntryBase(body) + plan.action * 5 + k] =
                    fixtures::AnimEntryBytes(colours, frames);
            }
    }
    fixtures::WriteAnimFiles(folder, entries);
}

}  // namespace mkdata
