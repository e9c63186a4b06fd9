// Light, the game clock, sounds, music, weather, mobile animations, graphic effects and the
// server's order to end the connection.
#include "ingame/PaperdollCallbacks.h"
#include "net/CConnection.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "net/WorldHandlers.h"
#include "shell/CApp.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "world/AnimationList.h"
#include "world/CEffectSequence.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/CWeather.h"
#include "world/DirtyRects.h"
#include "world/PlayEffect.h"
#include "world/WorldLight.h"

namespace {

// The cut is made at this value itself: level 31 is kept as sent, 32 and above become 31.
constexpr int32_t kDarkestLight = 31;
// The limit is inclusive: OnMsgPlaySound still plays id 587 and drops 588.
constexpr uint16_t kLastSoundId = 587;
constexpr uint8_t kAmbientSoundMode = 0;

// Puts x in the low half and y in the high half, the form the effect calls take: x 1000 and y 2000
// give 0x07D003E8. y is widened before the shift, since a uint16_t would be promoted to a signed
// int and a y of 0x8000 or more would reach its sign bit.
uint32_t PackPosition(uint16_t x, uint16_t y) {
    return static_cast<uint32_t>(x) | (static_cast<uint32_t>(y) << 16);
}

// An effect's end is a mobile, or only a place.
CMobile* EffectMobile(uint32_t serial) {
    // Serial 0 stands for a bare place and is not looked up; a serial that is unknown or belongs
    // to something other than a mobile gives null as well.
    return serial ? FindMobile(serial) : nullptr;
}

}  // namespace

void OnMsgGlobalLight(MsgReader& msg) {
    uint8_t level = 0;
    if (!msg.U8(1, level)) return;
    // The light pass indexes its tables by the level: keep it in 0 to 31.
    const int32_t held = level > kDarkestLight ? kDarkestLight : level;
    // The cut value is compared, so a level of 40 while 31 is held changes nothing and causes no
    // redraw.
    if (held == g_WorldLight.globalLevel) return;
    g_WorldLight.globalLevel = held;
    InvalidateView();
}

// g_Player is tested before the comparison because an unknown serial gives null, which would
// otherwise equal a missing player. The level is a signed byte: 0xFF arrives as -1.
void OnMsgPersonalLight(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    const int8_t level = f.I8();
    if (!f.Ok()) return;
    // Only the player has a personal light.
    if (g_Player && FindAnyObject(serial) == g_Player) g_Player->SetPersonalLight(level);
}

void OnMsgGameTime(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint8_t hour = f.U8();
    const uint8_t minute = f.U8();
    const uint8_t step = f.U8();
    // The three values are stored together or, when the message is short, not at all, so the clock
    // never mixes two times.
    if (!f.Ok()) return;
    g_App->gameHour = hour;
    g_App->gameMinute = minute;
    g_App->gameStep = step;
}

void OnMsgPlaySound(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint8_t mode = f.U8();
    const uint16_t id = f.U16();
    f.Skip(2);
    const uint16_t x = f.U16();
    const uint16_t y = f.U16();
    const uint16_t z = f.U16();
    if (!f.Ok()) return;
    // Mode 0 sets the ambient sound and ends here; the position, the id limit and the sequence
    // below concern the other modes.
    if (mode == kAmbientSoundMode) {
        if (g_SoundSystem.Exists()) g_SoundSystem->SetAmbientSound(id);
        return;
    }
    if (id > kLastSoundId) return;
    // When this returns true the sound is not played here. z goes only to this call, as
    // PlaySoundAt takes just x and y.
    if (RecordSequenceSound(id, x, y, z)) return;
    if (g_SoundSystem.Exists()) g_SoundSystem->PlaySoundAt(id, x, y, 1.0f, false, 0, false);
}

void OnMsgPlayMusic(MsgReader& msg) {
    uint16_t song = 0;
    // The read is tested first, so a message too short for the song number does not start song 0.
    if (msg.U16(1, song) && g_Music.Exists()) g_Music->PlaySong(song, true, false);
}

void OnMsgWeather(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint8_t type = f.U8();
    f.Skip(1);
    const uint8_t count = f.U8();
    if (f.Ok() && g_Weather.Exists()) g_Weather->Set(type, count);
}

// The message carries the delay last, but PlayAnimation takes it before the repeat count, so the
// two orders must not be mixed up. An unknown serial, or one that is not a mobile, is ignored.
void OnMsgAnimation(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    const uint16_t action = f.U16();
    const uint16_t frameCount = f.U16();
    const uint16_t repeatCount = f.U16();
    const uint8_t backward = f.U8();
    const uint8_t pingPong = f.U8();
    const uint8_t delay = f.U8();
    if (!f.Ok()) return;
    if (CMobile* mobile = FindMobile(serial))
        PlayAnimation(*mobile, action, frameCount, delay, repeatCount, backward != 0,
                      pingPong != 0);
}

// Reads 27 bytes from offset 1, in the order of the message. Either mobile may be null when its
// serial finds none; the packed places are passed in both cases, so PlayEffect still has a
// position for that end.
void OnMsgGraphicEffect(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint8_t type = f.U8();
    const uint32_t sourceSerial = f.U32();
    const uint32_t targetSerial = f.U32();
    const uint16_t art = f.U16();
    const uint16_t sourceX = f.U16();
    const uint16_t sourceY = f.U16();
    const int8_t sourceZ = f.I8();
    const uint16_t targetX = f.U16();
    const uint16_t targetY = f.U16();
    const int8_t targetZ = f.I8();
    const uint8_t speed = f.U8();
    const uint8_t duration = f.U8();
    const uint8_t reverse = f.U8();
    const uint8_t bounce = f.U8();
    const uint8_t fixedDirection = f.U8();
    const uint8_t explode = f.U8();
    if (!f.Ok()) return;
    PlayEffect(type, FindMobile(sourceSerial), FindMobile(targetSerial), art,
               PackPosition(sourceX, sourceY), sourceZ, PackPosition(targetX, targetY), targetZ,
               speed, duration, reverse, bounce, fixedDirection, explode);
}

// Sends a missile between two ends, each a mobile or a place. Speed, direction flag and explosion
// are fixed here because this message has no fields for them.
void OnMsgDragEffect(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint16_t graphic = f.U16();
    const uint8_t frameOffset = f.U8();
    f.Skip(4);
    const uint32_t sourceSerial = f.U32();
    const uint16_t sourceX = f.U16();
    const uint16_t sourceY = f.U16();
    const uint8_t sourceZ = f.U8();
    const uint32_t targetSerial = f.U32();
    const uint16_t targetX = f.U16();
    const uint16_t targetY = f.U16();
    const uint8_t targetZ = f.U8();
    if (!f.Ok()) return;
    constexpr uint8_t kSpeed = 5, kFixedDirection = 1, kNoExplosion = 0;
    // The sum is cut back to 16 bits: graphic 0x0EED with frame offset 2 gives art 0x0EEF.
    const auto art = static_cast<uint16_t>(graphic + frameOffset);
    const uint32_t from = PackPosition(sourceX, sourceY), to = PackPosition(targetX, targetY);
    CMobile* source = EffectMobile(sourceSerial);
    CMobile* target = EffectMobile(targetSerial);
    // A mobile that was found takes precedence over the coordinates sent for its end. With a known
    // source and an unknown target, the missile goes from the source mobile to the packed target
    // place.
    if (source && target)
        CreateMissileObjToObj(art, *source, *target, kSpeed, kFixedDirection, kNoExplosion);
    else if (source)
        CreateMissileObjToLoc(art, *source, to, targetZ, kSpeed, kFixedDirection, kNoExplosion);
    else if (target)
        CreateMissileLocToObj(art, from, sourceZ, *target, kSpeed, kFixedDirection, kNoExplosion);
    else
        CreateMissileLocToLoc(art, from, sourceZ, to, targetZ, kSpeed, kFixedDirection,
                              kNoExplosion);
}

void OnMsgDisconnect(MsgReader&) {
    // What the server sent after it is dropped: the program is closing, and objects released
    // from now on no longer leave the lists.
    if (g_App->connection) {
        g_App->connection->Close();
        g_App->connection->Empty();
    }
    CloseMainWindow();
}
