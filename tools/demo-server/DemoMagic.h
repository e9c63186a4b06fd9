#pragma once
// The demo server's magic: the spellbook opened with its spells, a cast answered by the mage's
// firebolt flown at the player with its sound, the lever's target request and its answer, and
// the course map with the pins of its course, which the player may edit.
#include <cstdint>
#include <vector>

#include "demoworld/DemoWorld.h"
#include "peer/WorldMessages.h"

struct DemoSession;

struct CoursePin {
    uint16_t x, y;  // on the map picture
};

// One connection's part of the magic.
struct MagicState {
    uint32_t targetId = 0;  // the target request armed, 0 when none is
    uint32_t nextTargetId = 1;
    bool editing = false;           // the course map's edit mode, granted on request
    std::vector<CoursePin> course;  // at most kMaxPins
    bool courseSet = false;         // the course starts as the demo's own on first opening
};

namespace demomagic {

inline constexpr size_t kMaxPins = 50;
// The world picture of the course map: the area and a little sea, two pixels a tile.
inline constexpr uint16_t kCourseArt = 5021;
inline constexpr uint16_t kCourseX1 = 992, kCourseY1 = 992, kCourseX2 = 1120, kCourseY2 = 1120;

// A double click on the spellbook, the map or the lever, answered; false for any other serial.
bool OnUse(DemoSession& s, uint32_t serial);
// MsgTextCommand (0x12): a cast from the book (39, "spell book") or an icon or a macro (86,
// "spell"), answered by the mage's firebolt at the player and the sound of the cast when the
// book holds the spell; the spellbook request (0x43) opens the book.
void OnTextCommand(DemoSession& s, const PeerBytes& m,
                   const std::vector<demoworld::Mobile>& creatures);
// MsgTarget (0x6C) from the program: the lever names what was picked, or that the target was
// cancelled. An answer to no request armed on the session is dropped.
void OnTargetAnswer(DemoSession& s, const PeerBytes& m,
                    const std::vector<demoworld::Mobile>& creatures);
// MsgMapPlot (0x56) from the program: edit mode asked for, or a change to the course.
void OnMapPlot(DemoSession& s, const PeerBytes& m);

}  // namespace demomagic
