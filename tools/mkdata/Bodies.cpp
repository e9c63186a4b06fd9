#include "Bodies.h"

#include <cmath>
#include <iterator>
#include <map>
#include <vector>

#include "Canvas.h"
#include "Clothes.h"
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

// Fidget: the short idle turn that the program plays by itself on a mobile left standing.
enum class Pose { Stand, Walk, Run, Fidget, Dead };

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

// Where the parts of a person or skeleton lie in one frame of a 40 x 72 picture whose foot
// point is the bottom row's centre. The body and every garment worn over it are drawn from
// the same figure, so that the clothes sit on the body in every frame.
struct Figure {
    Facing facing;
    bool dead, bones;
    // Standing: the legs and arms left (0) and right (1), the torso's rows and half width at
    // its top, the head's centre.
    double hipX[2], hipY, footX[2], footY[2];
    double shoulderX[2], shoulderY, handX[2];
    int32_t handY, top, half;
    double torsoBottom;
    int32_t headX, headY;
    // Fallen: the feet, the hips and the head along one line.
    double feetX, feetY, waistX, waistY, crownX, crownY;
};

Figure FigureOf(const Facing& f, Pose pose, int32_t frame, int32_t frames, bool bones) {
    Figure g{};
    g.facing = f;
    g.bones = bones;
    if (pose == Pose::Dead) {
        // Falling over: the figure leans further each frame and ends flat on the ground.
        const double lean = std::min(1.0, (frame + 1) / static_cast<double>(frames)) * kPi / 2;
        g.dead = true;
        g.feetX = 20 - std::sin(lean) * 4;
        g.feetY = 70;
        g.crownX = g.feetX + std::sin(lean) * 26 * (f.sideX <= 0 ? -1 : 1) * -1;
        g.crownY = g.feetY - std::cos(lean) * 52;
        g.waistX = (g.feetX + g.crownX) / 2;
        g.waistY = (g.feetY + g.crownY) / 2;
        return g;
    }
    const double cx = 20;
    const double cycle = std::sin(2 * kPi * frame / frames);
    // The legs swing as the figure walks or runs; fidgeting, only the arms move.
    const double swing = pose == Pose::Walk ? cycle : pose == Pose::Run ? cycle * 1.4 : 0;
    const double armSwing = pose == Pose::Fidget ? cycle * 0.8 : swing;
    const double spread = 3.5 * (0.3 + std::fabs(f.towardViewer));
    const double stride = 7 * (0.4 + std::fabs(f.sideX));
    const double bob = std::fabs(swing) * 1.5;
    const double sideways = f.sideX != 0 ? 1 : 0.3;
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t side = i == 0 ? -1 : 1;
        g.hipX[i] = cx + side * spread;
        g.footX[i] = g.hipX[i] + side * swing * stride * sideways;
        g.footY[i] = 70 - (side * swing > 0.2 ? 2 * side * swing : 0);
    }
    g.hipY = 46 - bob;
    g.top = static_cast<int32_t>(24 - bob);
    g.half = bones ? 4 : 7;
    g.torsoBottom = 48 - bob;
    g.shoulderY = g.top + 3;
    g.handY = g.top + 19;
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t side = i == 0 ? -1 : 1;
        g.shoulderX[i] = cx + side * (g.half + 1);
        g.handX[i] = g.shoulderX[i] - side * armSwing * stride * 0.6 * sideways;
    }
    g.headX = static_cast<int32_t>(cx + f.sideX * 1.5);
    g.headY = static_cast<int32_t>(15 - bob);
    return g;
}

// The torso's rows, widening downwards, from row `from` on.
void Torso(Canvas& c, const Figure& g, int32_t from, uint16_t colour, bool bands) {
    for (int32_t y = std::max(g.top, from); y < g.torsoBottom; ++y) {
        const int32_t w = g.half + (y - g.top) / 6;
        const uint16_t row = g.bones && y % 4 == 0 ? Shade(colour, -8)
                             : bands               ? Shade(colour, (y - g.top) % 11 == 0 ? -3 : 0)
                                                   : colour;
        c.FillRect(20 - w, y, 2 * w, 1, row);
    }
}

void Legs(Canvas& c, const Figure& g, int32_t r, uint16_t colour) {
    for (int32_t i = 0; i < 2; ++i)
        ThickLine(c, g.hipX[i], g.hipY, g.footX[i], g.footY[i], r, colour);
}

// The arms from the shoulders to the wrists, just above the hands.
void Arms(Canvas& c, const Figure& g, int32_t r, uint16_t colour) {
    for (int32_t i = 0; i < 2; ++i)
        ThickLine(c, g.shoulderX[i], g.shoulderY, g.handX[i], g.handY - 1, r, colour);
}

void Hands(Canvas& c, const Figure& g, int32_t r, uint16_t colour) {
    for (int32_t i = 0; i < 2; ++i) c.Disc(static_cast<int32_t>(g.handX[i]), g.handY, r, colour);
}

Canvas Person(const Look& look, const Figure& g) {
    Canvas c(40, 72);
    if (g.dead) {
        ThickLine(c, g.feetX, g.feetY, g.waistX, g.waistY, 3, look.legs);
        ThickLine(c, g.waistX, g.waistY, g.crownX, g.crownY, 5, look.robe);
        c.Disc(static_cast<int32_t>(g.crownX), static_cast<int32_t>(g.crownY) - 4, 5, look.skin);
        return c;
    }
    const int32_t limb = look.bones ? 1 : 2;
    Legs(c, g, limb, look.legs);
    Torso(c, g, g.top, look.robe, true);
    // Arms swing against the legs.
    Arms(c, g, limb, look.bones ? look.skin : Shade(look.robe, -2));
    Hands(c, g, limb, look.skin);
    // Head: the face shows towards the viewer, the hair away from them.
    const Facing& f = g.facing;
    const int32_t hx = g.headX, hy = g.headY;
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

// A garment's frame: only its own pixels, on the person's figure, in its cloth; the rest
// stays transparent, so the body shows around it.
Canvas Garment(uint16_t graphic, const Figure& g) {
    using namespace demoworld;
    Canvas c(40, 72);
    const uint16_t cloth = GarmentColour(graphic);
    switch (graphic) {
        case kGraphicShirt:
            if (g.dead) {
                ThickLine(c, g.waistX, g.waistY, g.crownX, g.crownY, 5, cloth);
                // The head stays bare.
                c.Disc(static_cast<int32_t>(g.crownX), static_cast<int32_t>(g.crownY) - 4, 5, 0);
                break;
            }
            Torso(c, g, g.top, cloth, true);
            // Sleeves over the arms; the hands stay bare.
            Arms(c, g, 2, Shade(cloth, -2));
            Hands(c, g, 2, 0);
            break;
        case kGraphicTrousers:
            if (g.dead) {
                ThickLine(c, g.feetX, g.feetY, g.waistX, g.waistY, 3, cloth);
                break;
            }
            Legs(c, g, 2, cloth);
            Torso(c, g, static_cast<int32_t>(g.hipY) - 2, Shade(cloth, -2), false);
            break;
        case kGraphicShoes:
            if (g.dead) {
                ThickLine(c, g.feetX, g.feetY, g.feetX + (g.waistX - g.feetX) * 0.12,
                          g.feetY + (g.waistY - g.feetY) * 0.12, 3, cloth);
                break;
            }
            for (int32_t i = 0; i < 2; ++i) {
                const double ankleX = g.footX[i] + (g.hipX[i] - g.footX[i]) * 0.15;
                const double ankleY = g.footY[i] + (g.hipY - g.footY[i]) * 0.15;
                ThickLine(c, ankleX, ankleY, g.footX[i] + g.facing.sideX * 2, g.footY[i], 2, cloth);
            }
            break;
        default:
            break;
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
    const double cycle = std::sin(2 * kPi * frame / frames);
    const double swing = pose == Pose::Walk || pose == Pose::Run ? cycle : 0;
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
    // Fidgeting, the head dips and comes up again.
    const double dip = pose == Pose::Fidget ? 3 * std::sin(kPi * frame / frames) : 0;
    const double headY = bodyY - 8 + (f.towardViewer > 0 ? 4 : 0) + dip;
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

// The actions of a body: those the program chooses for it as it stands, walks, runs, fights
// and dies, and the two idle fidgets it plays by itself on a mobile left standing.
std::vector<ActionPlan> PlansOf(uint16_t body) {
    if (body < 200)
        return {{0, Pose::Walk, 10},   {1, Pose::Stand, 10},  {2, Pose::Dead, 6},
                {17, Pose::Fidget, 5}, {18, Pose::Fidget, 5}, {19, Pose::Run, 10}};
    if (body < 400)
        return {{0, Pose::Walk, 10}, {1, Pose::Run, 10},   {2, Pose::Stand, 10},
                {8, Pose::Dead, 6},  {9, Pose::Fidget, 5}, {10, Pose::Fidget, 3}};
    return {{0, Pose::Walk, 10},  {1, Pose::Walk, 10},  {2, Pose::Run, 10},   {3, Pose::Run, 10},
            {4, Pose::Stand, 10}, {5, Pose::Fidget, 5}, {6, Pose::Fidget, 5}, {7, Pose::Stand, 10},
            {8, Pose::Stand, 10}, {15, Pose::Walk, 10}, {21, Pose::Dead, 6}};
}

// The picture of a body in one frame of an action seen from one of the stored directions.
Canvas BodyFrame(uint16_t body, const Facing& f, Pose pose, int32_t frame, int32_t frames) {
    const uint16_t skin = Rgb(27, 20, 15);
    if (body == 217) return Animal({Rgb(14, 9, 4), Rgb(20, 15, 9), 11, 9}, f, pose, frame, frames);
    if (body == 237)
        return Animal({Rgb(20, 13, 7), Rgb(27, 23, 17), 13, 14}, f, pose, frame, frames);
    const bool bones = body < 200;
    const Figure figure = FigureOf(f, pose, frame, frames, bones);
    if (bones)
        return Person({Rgb(27, 27, 25), Rgb(27, 27, 25), Rgb(25, 25, 23), Rgb(25, 25, 23), true},
                      figure);
    if (body == 401)
        return Person({Shade(skin, 1), Rgb(20, 12, 4), Rgb(20, 4, 6), Rgb(10, 4, 4), false},
                      figure);
    return Person({skin, Rgb(8, 5, 2), Rgb(4, 8, 20), Rgb(8, 6, 3), false}, figure);
}

// The entry of every action of a body or a worn animation number, in each stored direction,
// each frame drawn by draw(facing, pose, frame, frames).
template <class Draw>
void AddEntries(std::map<int32_t, std::string>& entries, uint16_t animation,
                const std::vector<ActionPlan>& plans, Draw draw) {
    for (const ActionPlan& plan : plans)
        for (int32_t k = 0; k < 5; ++k) {
            std::map<uint16_t, uint8_t> palette;
            std::vector<fixtures::AnimFrameSpec> frames;
            for (int32_t frame = 0; frame < plan.frames; ++frame)
                frames.push_back(Frame(draw(kFacings[k], plan.pose, frame, plan.frames), palette));
            std::vector<uint16_t> colours(palette.size() + 1, 0);
            for (const auto& [colour, index] : palette) colours[index] = colour;
            entries[EntryBase(animation) + plan.action * 5 + k] =
                fixtures::AnimEntryBytes(colours, frames);
        }
}

}  // namespace

void WriteBodies(const std::string& folder) {
    std::map<int32_t, std::string> entries;
    for (uint16_t body : demoworld::Bodies())
        AddEntries(entries, body, PlansOf(body),
                   [&](const Facing& f, Pose pose, int32_t frame, int32_t frames) {
                       return BodyFrame(body, f, pose, frame, frames);
                   });
    // A worn garment has every action of a person's body, drawn on the person's figure. The
    // backpack (layer 21) is never drawn on the figure.
    for (const demoworld::ItemKind& kind : demoworld::ItemKinds()) {
        if (!kind.animation || !GarmentColour(kind.graphic)) continue;
        AddEntries(entries, kind.animation, PlansOf(kind.animation),
                   [&](const Facing& f, Pose pose, int32_t frame, int32_t frames) {
                       return Garment(kind.graphic, FigureOf(f, pose, frame, frames, false));
                   });
    }
    fixtures::WriteAnimFiles(folder, entries);
}

}  // namespace mkdata
