/*
 * Plays one sound at a time through a ring buffer that normally keeps running, whether or not it
 * holds a sound. Start fills the ring from the write position round to the play position; after
 * that Service has to be called regularly, and each time playback enters the other half it refills
 * the half just left. Stream does the copying for both and advances written, the place reached in
 * the sound. The samples are looked up again on each call instead of keeping a pointer. When both
 * halves hold silence the channel is free again.
 */
#include "shell/CSoundChannel.h"

#include <algorithm>
#include <cstring>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "shell/CDataFiles.h"
#include "shell/CMouse.h"
#include "shell/CSoundSystem.h"

namespace {

constexpr uint32_t kSoundIndexFile = 7, kSoundDataFile = 8;
constexpr float kSilentVolume = -2500.0f;

// Holds the busy lock for a scope.
class BusyLock {
public:
    BusyLock() { AcquireBusyLock(); }
    ~BusyLock() { ReleaseBusyLock(); }
    BusyLock(const BusyLock&) = delete;
    BusyLock& operator=(const BusyLock&) = delete;
};

}  // namespace

// -2500 x (1 - f x (1 + v / 2500)), written as -2500 + f x (2500 + v) so that full master
// volume gives v itself, without a rounding step below it. The output would still be heard at
// -2500 (25 dB down): the silent end of the scale mutes the ring.
int32_t SoundAttenuation(float volumeFactor, int32_t volume) {
    // At half master volume a sound at 0 gives -2500 + 0.5 x 2500 = -1250, and one at -1000 gives
    // -2500 + 0.5 x 1500 = -1750. A factor of 0 gives -2500 for any volume and so ends in the
    // silent case below.
    const auto attenuation = static_cast<int32_t>(
        kSilentVolume + volumeFactor * (static_cast<float>(volume) - kSilentVolume));
    return attenuation <= kSilentVolume ? platform::kAudioVolumeSilent : attenuation;
}

platform::AudioResult CSoundChannel::SetVolume(int32_t logicalVolume) {
    // Stored before the master factor is applied, so SetVolumeFactor can compute from the original
    // value and repeated changes do not add up.
    volume = logicalVolume;
    return platform::SetSoundBufferVolume(buffer, SoundAttenuation(volumeFactor, volume));
}

void CSoundChannel::SetVolumeFactor(float factor) {
    volumeFactor = factor;
    SetVolume(volume);
}

bool CSoundChannel::Create() {
    platform::AudioResult r = platform::CreateSoundBuffer(kSoundBufferBytes, buffer);
    if (r != platform::AudioResult::Ok) {
        // A negative number marks a channel without a ring, and the destructor then releases
        // nothing.
        buffer = -1;
        ShowDSoundError("Failed to create sound buffer", r, "");
        return false;
    }
    platform::PlaySoundBuffer(buffer);
    return true;
}

CSoundChannel::~CSoundChannel() {
    if (buffer >= 0) platform::ReleaseSoundBuffer(buffer);
}

const uint8_t* CSoundChannel::Samples() const {
    if (!g_DataFiles.Exists()) return nullptr;
    uint32_t length = 0, extra = 0;
    const uint8_t* entry =
        g_DataFiles->GetEntry(kSoundIndexFile, kSoundDataFile, soundId, length, extra);
    // The entry may have been replaced since the sound started: only its samples as counted
    // then are read.
    if (!entry || length <= kSoundHeaderBytes || length - kSoundHeaderBytes < total) return nullptr;
    return entry + kSoundHeaderBytes;
}

// With loopStart 0, loopEnd 1000 and written 900, a request for 300 bytes copies 100, wraps,
// copies 200 and leaves written at 200. Without looping it copies 100, adds 200 zero bytes and
// returns 100.
uint32_t CSoundChannel::Stream(uint8_t* out, uint32_t bytes, const uint8_t* samples) {
    uint32_t done = 0;
    while (done < bytes) {
        if (written >= loopEnd) {
            // An empty loop range has to end here: wrapping would copy nothing and the while loop
            // would not finish.
            if (!loop || loopEnd <= loopStart) break;
            written = loopStart;
        }
        const uint32_t n = std::min(bytes - done, loopEnd - written);
        std::memcpy(out + done, samples + written, n);
        written += n;
        done += n;
    }
    std::memset(out + done, 0, bytes - done);
    return done;
}

void CSoundChannel::Free() {
    // If the lock gives no memory, the clearing is skipped but the channel is still marked free
    // below.
    if (uint8_t* ring = platform::LockSoundBuffer(buffer)) {
        std::memset(ring, 0, kSoundBufferBytes);
        platform::UnlockSoundBuffer(buffer);
    }
    firstHalfSilent = secondHalfSilent = 1;
    soundId = kNoSound;
    written = total = loop = loopStart = loopEnd = 0;
    fillFirstHalf = 1;
    platform::SetSoundBufferFrequency(buffer, 0);
}

bool CSoundChannel::Start(uint32_t id, uint32_t offset, uint32_t length, int32_t pan,
                          int32_t startVolume, bool loops, uint32_t frequency) {
    soundId = id;
    entryOffset = offset;
    entryLength = length;
    // The caller must pass a length above the 40 header bytes, since the unsigned subtraction
    // would wrap otherwise. Samples compares the entry with total and looks it up by soundId, so
    // both are set before it is called.
    total = loopEnd = length - kSoundHeaderBytes;
    loopStart = 0;
    written = 0;
    reserved = 0;
    loop = loops ? 1 : 0;
    const uint8_t* samples = Samples();
    if (!samples) {
        Free();
        return false;
    }
    BusyLock busy;

    const char* failed = nullptr;
    // The settings are made before any sample is written, and the chain stops at the first refusal
    // so that r still holds its result for the message.
    platform::AudioResult r = platform::SetSoundBufferPan(buffer, pan);
    if (r != platform::AudioResult::Ok) {
        failed = "DirectSound SetPan failed.";
    } else if (r = SetVolume(startVolume); r != platform::AudioResult::Ok) {
        failed = "DirectSound SetVolume failed.";
    } else if (r = platform::SetSoundBufferFrequency(buffer, frequency);
               r != platform::AudioResult::Ok) {
        failed = "DirectSound SetFrequency failed.";
    }
    if (failed) {
        // A sound whose settings were refused does not play: the channel stays free.
        Free();
        ShowDSoundError(failed, r, "");
        return false;
    }

    startTick = platform::TickCount();
    uint32_t play = 0, write = 0;
    platform::GetSoundBufferPositions(buffer, play, write);
    uint8_t* ring = platform::LockSoundBuffer(buffer);
    // The bytes between the play and the write position are left untouched. With play 10000 and
    // write 12000 the free part wraps: 53536 bytes go to the end of the ring and 10000 to its
    // start. With play 65000 and write 500 it is one piece of 64500 bytes.
    const bool onePiece = write < play;
    if (onePiece) {
        Stream(ring + write, play - write, samples);
    } else {
        Stream(ring + write, kSoundBufferBytes - write, samples);
        Stream(ring, play, samples);
    }
    // fillFirstHalf names the half to refill next, which is the one playing now. The other half is
    // marked as not silent, so Service cannot free the channel before playback has passed through
    // it.
    if (onePiece || play >= kSoundHalfBytes) {
        fillFirstHalf = 0;
        firstHalfSilent = 0;
    } else {
        fillFirstHalf = 1;
        secondHalfSilent = 0;
    }
    platform::UnlockSoundBuffer(buffer);
    if (!platform::SoundBufferPlaying(buffer)) platform::PlaySoundBuffer(buffer);
    return true;
}

void CSoundChannel::Service() {
    if (soundId == kNoSound) return;
    const uint8_t* samples = Samples();
    BusyLock busy;
    if (!samples) {
        Free();
        return;
    }
    // A ring stopped from outside, as CSoundSystem::Enable does, resumes here with its sound where
    // it was.
    if (!platform::SoundBufferPlaying(buffer)) platform::PlaySoundBuffer(buffer);

    uint32_t play = 0, write = 0;
    platform::GetSoundBufferPositions(buffer, play, write);
    const bool inFirstHalf = play < kSoundHalfBytes;
    // True once per change of half. Calls must come more often than playback crosses a half of
    // 32768 bytes, because a move through two halves between calls looks like no move.
    if (inFirstHalf != (fillFirstHalf == 1)) {
        uint8_t* ring = platform::LockSoundBuffer(buffer);
        uint32_t& silent = inFirstHalf ? secondHalfSilent : firstHalfSilent;
        const uint32_t copied =
            Stream(ring + (inFirstHalf ? kSoundHalfBytes : 0u), kSoundHalfBytes, samples);
        silent = copied == 0 ? 1 : 0;
        platform::UnlockSoundBuffer(buffer);
        fillFirstHalf ^= 1;
    }
    // A short sound that fitted into the ring at Start is freed at the second change of half: the
    // first refill copies nothing and marks one half, the next marks the other. Both halves are
    // zeros by then, so the ring needs no clearing as in Free.
    if (firstHalfSilent && secondHalfSilent) {
        loop = 0;
        soundId = kNoSound;
        platform::SetSoundBufferFrequency(buffer, 0);
    }
}
