/*
 * Turns a player's double clicks, text commands, target answers and map plots into messages queued
 * on the session's out list. What must last between calls lives in s.magic. Using the lever arms a
 * target id, which the next matching answer consumes. Opening the map fills the course and leaves
 * edit mode off, so plots change the course only after edit mode has been asked for. Input that
 * fails its length, serial or state check is dropped without a reply.
 */
#include "demo-server/DemoMagic.h"

#include <algorithm>
#include <string>

#include "demo-server/DemoGame.h"
#include "demo-server/DemoMessages.h"
#include "demo-server/MagicMessages.h"

namespace demomagic {
namespace {

using namespace demoworld;

constexpr uint8_t kBookCast = 39, kSpellCast = 86, kOpenSpellbook = 0x43;
constexpr uint16_t kSpellbookGump = 0xFFFF;
constexpr uint32_t kFirstSpellSerial = 0x40002010;
constexpr uint8_t kMissileSpeed = 5;
// A place: land may be picked as well as objects and statics.
constexpr uint8_t kTargetPlace = 1;
// With serial 0, both coordinates at this value mean that the target was cancelled.
constexpr uint16_t kNoPlace = 0xFFFF;
// Map plot commands.
constexpr uint8_t kAppend = 1, kInsert = 2, kMove = 3, kRemove = 4, kClear = 5, kAskEdit = 6,
                  kEditState = 7;

// Two pixels a tile from the rectangle's corner.
CoursePin PinAt(int32_t x, int32_t y) {
    // Tile (1054, 1056) lies 62 and 64 tiles from the corner at (992, 992) and becomes pin (124,
    // 128). A tile west or north of the corner would wrap to a large unsigned value, so callers
    // must stay inside the rectangle.
    return {static_cast<uint16_t>((x - kCourseX1) * kWorldPictureScale),
            static_cast<uint16_t>((y - kCourseY1) * kWorldPictureScale)};
}

// The demo's course: from the start to the low stone wall, up the hill and down to the house.
std::vector<CoursePin> DemoCourse() {
    return {PinAt(1054, 1056), PinAt(1036, 1040), PinAt(1080, 1030), PinAt(1066, 1070)};
}

void OpenSpellbook(DemoSession& s) {
    std::vector<PeerContained> spells;
    // Each spell goes out as an item inside the book, with its spell number in the amount field.
    // Serials count up from kFirstSpellSerial, so the third spell gets 0x40002012.
    for (size_t i = 0; i < kBookSpells.size(); ++i)
        spells.push_back({kFirstSpellSerial + static_cast<uint32_t>(i), kGraphicSpell,
                          kBookSpells[i], 0, 0, kSpellbookSerial, 0});
    // The spells first, so that the book opens with them.
    s.out.push_back(ContainerContentsMsg(spells));
    s.out.push_back(OpenGumpMsg(kSpellbookSerial, kSpellbookGump));
}

void OpenCourseMap(DemoSession& s) {
    // A flag decides this, not an empty course: a player who has cleared every pin gets an empty
    // map on reopening, not the demo's course again.
    if (!s.magic.courseSet) {
        s.magic.course = DemoCourse();
        s.magic.courseSet = true;
    }
    // A new window starts out of edit mode.
    s.magic.editing = false;
    // 128 tiles a side at two pixels each make a picture of 256 by 256.
    const uint16_t w = (kCourseX2 - kCourseX1) * kWorldPictureScale,
                   h = (kCourseY2 - kCourseY1) * kWorldPictureScale;
    s.out.push_back(OpenCourseMapMsg(
        {kMapSerial, kCourseArt, kCourseX1, kCourseY1, kCourseX2, kCourseY2, w, h}));
    // The pins follow the message that opens the map. They go in vector order, because later plots
    // name a pin by its index in this vector.
    for (const CoursePin& pin : s.magic.course)
        s.out.push_back(MapPlotMsg(kMapSerial, kAppend, 0, pin.x, pin.y));
}

void AskForTarget(DemoSession& s) {
    // Arming a new id replaces any earlier one, so a late answer to the older request no longer
    // matches.
    s.magic.targetId = s.magic.nextTargetId++;
    // After the counter wraps, 0 is skipped because it marks that no request is armed.
    if (s.magic.nextTargetId == 0) s.magic.nextTargetId = 1;
    s.out.push_back(TargetRequestMsg(kTargetPlace, s.magic.targetId));
}

// The number of up to ten digits at text[at], ended by a space or the text's end; at moves
// past it. False when there is none or it does not fit 32 bits.
bool ReadNumber(const std::string& text, size_t& at, uint32_t& value) {
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum. An eleventh digit
    // stays unread and fails the check for a space or the end. The value is written even on
    // failure, so callers must test the result first.
    constexpr size_t kMaxDigits = 10;
    const size_t start = at;
    uint64_t number = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < kMaxDigits)
        number = number * 10 + static_cast<uint64_t>(text[at++] - '0');
    value = static_cast<uint32_t>(number);
    return at > start && number <= UINT32_MAX && (at == text.size() || text[at] == ' ');
}

// The pointer refers into the caller's vector and holds only while that vector is unchanged.
const Mobile* FindMobile(const std::vector<Mobile>& creatures, uint32_t serial) {
    for (const Mobile& m : creatures)
        if (m.serial == serial) return &m;
    return nullptr;
}

std::string KindName(uint16_t graphic) {
    const ItemKind* kind = FindItemKind(graphic);
    return kind ? std::string("the ") + kind->name : "something";
}

// What a target answer names, as the lever says it.
std::string PickedName(const DemoSession& s, const std::vector<Mobile>& creatures, uint32_t serial,
                       uint16_t x, uint16_t y, uint16_t graphic) {
    // The order matters: the player, then creatures, then items on the ground and in the pack. An
    // unknown serial ends as "something"; only serial 0 goes on to the graphic, and without one to
    // the bare ground.
    if (serial == Player().serial) return "you";
    if (const Mobile* m = FindMobile(creatures, serial)) return m->name;
    if (serial) {
        for (const Item& item : Items())
            if (item.serial == serial) return KindName(item.graphic);
        for (const Item& item : s.pack)
            if (item.serial == serial) return KindName(item.graphic);
        return "something";
    }
    if (graphic) return KindName(graphic);
    return "the ground at " + std::to_string(x) + ", " + std::to_string(y);
}

void LeverSays(DemoSession& s, const std::string& text) {
    s.out.push_back(SpeechMsg({kLeverSerial, kGraphicLever, 0, 0, 3, "lever", text}));
}

void Cast(DemoSession& s, uint32_t spell, const std::vector<Mobile>& creatures) {
    // The spell number only has to be in the book; every known spell then gives the same bolt and
    // sound.
    if (std::find(kBookSpells.begin(), kBookSpells.end(), spell) == kBookSpells.end()) {
        s.out.push_back(SystemLineMsg("You do not know that spell."));
        return;
    }
    // The bolt starts from the mage's present position, so without her in the list nothing is
    // sent.
    const Mobile* mage = FindMobile(creatures, kMageSerial);
    if (!mage) return;
    PeerEffect bolt;
    bolt.source = mage->serial;
    bolt.target = Player().serial;
    bolt.art = kMissileArt;
    bolt.sourceX = static_cast<uint16_t>(mage->x);
    bolt.sourceY = static_cast<uint16_t>(mage->y);
    bolt.sourceZ = mage->z;
    bolt.targetX = static_cast<uint16_t>(s.x);
    bolt.targetY = static_cast<uint16_t>(s.y);
    bolt.targetZ = s.z;
    bolt.speed = kMissileSpeed;
    bolt.explode = true;
    s.out.push_back(GraphicEffectMsg(bolt));
    s.out.push_back(PlaySoundMsg(kSpellSound, bolt.sourceX, bolt.sourceY, mage->z));
}

}  // namespace

bool OnUse(DemoSession& s, uint32_t serial) {
    switch (serial) {
        case kSpellbookSerial:
            OpenSpellbook(s);
            return true;
        case kMapSerial:
            OpenCourseMap(s);
            return true;
        case kLeverSerial:
            AskForTarget(s);
            return true;
        default:
            return false;
    }
}

void OnTextCommand(DemoSession& s, const PeerBytes& m, const std::vector<Mobile>& creatures) {
    // The type is byte 3 and the text starts at byte 4. The spellbook request needs the fifth byte
    // too, though its text is not read.
    if (m.size() < 5) return;
    const uint8_t type = m[3];
    if (type == kOpenSpellbook) return OpenSpellbook(s);
    if (type != kBookCast && type != kSpellCast) return;
    std::string text;
    // Stops at the zero or at the end of the message, so text without a terminator is still
    // bounded.
    for (size_t i = 4; i < m.size() && m[i] != 0; ++i) text.push_back(static_cast<char>(m[i]));
    size_t at = 0;
    uint32_t spell = 0, book = 0;
    if (!ReadNumber(text, at, spell)) return;
    // For "5 77" the first number leaves at on the space, index 1; the increment steps over it and
    // the second number must run to the end. "5" alone fails the size test before that step, and a
    // double space fails for lack of a digit.
    if (type == kBookCast) {
        // "spell book": the book must be the player's.
        if (at >= text.size() || !ReadNumber(text, ++at, book) || at != text.size() ||
            book != kSpellbookSerial)
            return;
    } else if (at != text.size()) {
        return;
    }
    Cast(s, spell, creatures);
}

void OnTargetAnswer(DemoSession& s, const PeerBytes& m, const std::vector<Mobile>& creatures) {
    // The 18 bytes reach the end of the graphic at offset 16. Testing for an armed id first keeps
    // an answer carrying id 0 from matching the idle state.
    if (m.size() < 18 || !s.magic.targetId || BE(m, 2, 4) != s.magic.targetId) return;
    // Disarmed before replying, so a repeated answer is dropped.
    s.magic.targetId = 0;
    const uint32_t serial = BE(m, 6, 4);
    const uint16_t x = static_cast<uint16_t>(BE(m, 10, 2)), y = static_cast<uint16_t>(BE(m, 12, 2)),
                   graphic = static_cast<uint16_t>(BE(m, 16, 2));
    if (serial == 0 && x == kNoPlace && y == kNoPlace) {
        LeverSays(s, "The lever stays as it was.");
        return;
    }
    LeverSays(s, "The lever points at " + PickedName(s, creatures, serial, x, y, graphic) + ".");
}

void OnMapPlot(DemoSession& s, const PeerBytes& m) {
    if (m.size() < 11 || BE(m, 1, 4) != kMapSerial) return;
    const uint8_t command = m[5];
    const size_t n = m[6];
    const CoursePin pin{static_cast<uint16_t>(BE(m, 7, 2)), static_cast<uint16_t>(BE(m, 9, 2))};
    std::vector<CoursePin>& course = s.magic.course;
    // Handled ahead of the editing test below, since otherwise edit mode could never be turned on.
    // Each request flips the mode and reports the new state.
    if (command == kAskEdit) {
        s.magic.editing = !s.magic.editing;
        s.out.push_back(MapPlotMsg(kMapSerial, kEditState, s.magic.editing ? 1 : 0, 0, 0));
        return;
    }
    // The program has made the change on its own map already; the server keeps its copy.
    if (!s.magic.editing) return;
    // With four pins, an insert at 4 adds to the end, while a move or removal at 4 does nothing
    // because the last index is 3. At kMaxPins, appends and inserts leave the course as it is.
    if (command == kAppend && course.size() < kMaxPins) {
        course.push_back(pin);
    } else if (command == kInsert && n <= course.size() && course.size() < kMaxPins) {
        course.insert(course.begin() + static_cast<std::ptrdiff_t>(n), pin);
    } else if (command == kMove && n < course.size()) {
        course[n] = pin;
    } else if (command == kRemove && n < course.size()) {
        course.erase(course.begin() + static_cast<std::ptrdiff_t>(n));
    } else if (command == kClear) {
        course.clear();
    }
}

}  // namespace demomagic
