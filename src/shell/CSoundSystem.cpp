/*
 * Shares a fixed set of streaming channels between one-shot sounds and a looping background sound
 * that fades over when it changes. PlaySoundAt turns a map position into volume and pan for
 * PlaySound, which picks a channel, checks the data entry and starts it. SetAmbientSound makes the
 * current background sound the previous one, and repeated Update calls keep the channels streaming
 * while they lower the old sound and raise the new. Init must have opened the audio before
 * anything can play. Channels can change hands, so a remembered channel number is checked against
 * its sound id before it is faded or freed.
 */
#include "shell/CSoundSystem.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "shell/CApp.h"
#include "shell/CDataFiles.h"
#include "shell/Config.h"
#include "shell/ErrorBox.h"
#include "world/CPlayer.h"
#include "world/MapDistance.h"

Global<CSoundSystem> g_SoundSystem;

namespace {

constexpr uint32_t kSoundIndexFile = 7, kSoundDataFile = 8;
constexpr int32_t kSilent = -2500;
// Lies below kSilent and marks that no previous sound is left to fade.
constexpr int32_t kGone = -10000;
constexpr int32_t kFadeStep = 20;
// The background sound rises no further than this: from -2500 in steps of 20 it takes 15 updates
// to get here, and as many to fade out again.
constexpr int32_t kAmbientLoudest = -2200;
constexpr int32_t kHearingTiles = 18;
constexpr int32_t kFullPan = 2500;

// Id 0 stands for no background sound and kNoSound for an idle channel, so neither may be started
// or matched as a sound.
bool IsSoundId(uint32_t id) {
    return id != 0 && id != kNoSound;
}

// Ok and values without a case give an empty text, which leaves the message box without a code.
const char* ResultName(platform::AudioResult r) {
    using platform::AudioResult;
    switch (r) {
        case AudioResult::Allocated:
            return "(DSERR_ALLOCATED)";
        case AudioResult::ControlUnavailable:
            return "(DSERR_CONTROLUNAVAIL)";
        case AudioResult::InvalidParam:
            return "(DSERR_INVALIDPARAM)";
        case AudioResult::InvalidCall:
            return "(DSERR_INVALIDCALL)";
        case AudioResult::Generic:
            return "(DSERR_GENERIC)";
        case AudioResult::PriorityLevelNeeded:
            return "(DSERR_PRIOLEVELNEEDED)";
        case AudioResult::OutOfMemory:
            return "(DSERR_OUTOFMEMORY)";
        case AudioResult::BadFormat:
            return "(DSERR_BADFORMAT)";
        case AudioResult::Unsupported:
            return "(DSERR_UNSUPPORTED)";
        case AudioResult::NoDriver:
            return "(DSERR_NODRIVER)";
        case AudioResult::AlreadyInitialized:
            return "(DSERR_ALREADYINITIALIZED)";
        case AudioResult::NoAggregation:
            return "(DSERR_NOAGGREGATION)";
        case AudioResult::BufferLost:
            return "(DSERR_BUFFERLOST)";
        case AudioResult::OtherAppHasPriority:
            return "(DSERR_OTHERAPPHASPRIO)";
        case AudioResult::Ok:
            break;
    }
    return "";
}

}  // namespace

void ShowDSoundError(const char* text, platform::AudioResult result, const char* detail) {
    std::string box = std::string(text) + " " + ResultName(result) + " " + detail;
    ErrorBox(box.c_str(), "DirectSound Error", 0);
}

CSoundSystem::CSoundSystem()
    : enabled(g_Config.soundEnabled ? 1u : 0u), volume(g_Config.soundVolume) {}

CSoundSystem::~CSoundSystem() {
    Release();
}

void CSoundSystem::Init() {
    if (directSound) return;
    // A failed open leaves directSound false, so a later Init tries again.
    if (platform::OpenAudio() != platform::AudioResult::Ok) return;
    directSound = true;
    primaryBuffer = true;
    for (auto& channel : channels) {
        channel = std::make_unique<CSoundChannel>();
        channel->volumeFactor = static_cast<float>(volume) / 255.0f;
        // A channel without a ring is dropped and its slot stays null. The others still work,
        // which is why the loops over channels test the pointer.
        if (!channel->Create()) channel.reset();
    }
    // While sound is off the channels exist but the output is not started; Enable does that later.
    if (enabled) {
        SetVolume(volume);
        if (platform::AudioResult r = platform::StartAudioOutput(); r != platform::AudioResult::Ok)
            ShowDSoundError("Failed to start playing primary buffer", r, "");
    }
}

void CSoundSystem::Release() {
    // The channels go first because their destructors release rings through the audio that
    // CloseAudio shuts down. ambientId is kept, so that Enable can start the background sound on a
    // new channel.
    for (auto& channel : channels) channel.reset();
    if (directSound) platform::CloseAudio();
    directSound = false;
    primaryBuffer = false;
    // The channels are new after Init: no background sound is left on one.
    ambientChannel = previousChannel = -1;
}

// Tries three choices in order: the channel already playing this id unless duplicates are allowed,
// then a free one, then the quietest. The result is -1 when no usable channel exists.
int32_t CSoundSystem::ChooseChannel(uint32_t id, bool allowDuplicate) const {
    if (!allowDuplicate) {
        for (int32_t i = 0; i < kSoundChannels; ++i)
            if (channels[i] && channels[i]->soundId == id) return i;
    }
    for (int32_t i = 0; i < kSoundChannels; ++i)
        if (channels[i] && channels[i]->soundId == kNoSound) return i;
    // The quietest, the later one on a tie, and never the background sound's.
    int32_t quietest = -1, lowest = 0;
    for (int32_t i = 0; i < kSoundChannels; ++i) {
        if (!channels[i] || i == ambientChannel) continue;
        const int32_t v = platform::GetSoundBufferVolume(channels[i]->buffer);
        // The first candidate is taken whatever its volume, as lowest means nothing until then.
        // The volume compared is the ring's own, with the master factor in it. The previous
        // background sound is not spared, so its channel may be taken while it fades.
        if (quietest < 0 || v <= lowest) {
            quietest = i;
            lowest = v;
        }
    }
    return quietest;
}

int32_t CSoundSystem::PlaySound(uint32_t id, int32_t pan, int32_t volumeArg, bool loop,
                                int32_t pitchSpread, bool allowDuplicate) {
    if (!enabled || id > kMaxSoundId || !primaryBuffer || !g_DataFiles.Exists()) return -1;
    const int32_t index = ChooseChannel(id, allowDuplicate);
    if (index < 0) return -1;
    CSoundChannel& channel = *channels[index];
    // A sound that is already playing goes on as it is: the pan, volume and loop of this call are
    // not applied to it.
    if (!allowDuplicate && channel.soundId == id) return index;

    const uint8_t* record = g_DataFiles->GetRecord(kSoundIndexFile, id);
    if (!record) return -1;
    IndexRecord entry;
    std::memcpy(&entry, record, sizeof entry);
    // Entries marked absent by offset -1, or with no samples behind the header, are refused before
    // Start, so the sound on the chosen channel is not cut off for nothing.
    if (entry.offset == -1 || entry.length <= kSoundHeaderBytes) return -1;
    // An entry that reaches past its data file is no sound.
    uint32_t length = 0, extra = 0;
    if (!g_DataFiles->GetEntry(kSoundIndexFile, kSoundDataFile, id, length, extra) ||
        length <= kSoundHeaderBytes)
        return -1;

    // Stays 0 without a spread, which tells Start to use the ring's own frequency.
    uint32_t frequency = 0;
    if (pitchSpread > 0) {
        // The draw is a percentage of the output rate: a draw of 5 moves the frequency by 5% of
        // it, and a second draw decides whether down or up.
        const auto shift = static_cast<int32_t>(static_cast<float>(Random(pitchSpread)) * 0.01f *
                                                platform::kAudioOutputRate);
        const bool lower = Random(2) == 0;
        frequency = static_cast<uint32_t>(static_cast<int32_t>(platform::kAudioOutputRate) +
                                          (lower ? -shift : shift));
    }
    if (!channel.Start(id, static_cast<uint32_t>(entry.offset), length, pan, volumeArg, loop,
                       frequency))
        return -1;
    return index;
}

int32_t CSoundSystem::PlaySoundAt(uint32_t id, int32_t x, int32_t y, float factor, bool loop,
                                  int32_t pitchSpread, bool allowDuplicate) {
    if (!g_Player) return -1;
    const int32_t px = g_Player->x, py = g_Player->y;
    const float d = static_cast<float>(MapDistanceXY(x, y, px, py));
    // Distance sets how far the volume drops: 9 tiles with factor 1 give 0.5 x -2500 = -1250, and
    // 18 tiles or more give -2500. The factor scales the drop, not the loudness, so 0.5 makes a
    // distant sound louder.
    const float far = std::min(d / kHearingTiles, 1.0f);
    const auto volumeAt = static_cast<int32_t>(far * factor * kSilent);
    // The pan follows the difference of the two axes, so a source equally far along x and y is
    // centred. One 9 tiles away along x alone gives 9 x 0.5 / 18 = 0.25 and a pan of 625.
    const float side = static_cast<float>((x - px) - (y - py)) * 0.5f / kHearingTiles;
    const auto pan = static_cast<int32_t>(std::clamp(side, -1.0f, 1.0f) * kFullPan);
    return PlaySound(id, pan, volumeAt, loop, pitchSpread, allowDuplicate);
}

void CSoundSystem::SetAmbientSound(uint32_t id) {
    if (id == ambientId) return;
    // Going back to the sound that is still fading out swaps the two with their volumes. Both
    // fades then turn round from where they are, and neither sound starts again from its
    // beginning.
    if (IsSoundId(id) && id == previousId && previousChannel >= 0) {
        std::swap(ambientId, previousId);
        std::swap(ambientChannel, previousChannel);
        std::swap(ambientVolume, previousVolume);
        return;
    }
    previousId = ambientId;
    previousChannel = ambientChannel;
    previousVolume = ambientVolume;
    ambientId = static_cast<uint16_t>(id);
    ambientVolume = kSilent;
    // Cleared before PlaySound, so the old background channel loses its protection in
    // ChooseChannel and can be picked for the new sound.
    ambientChannel = -1;
    if (!IsSoundId(id)) return;
    // Starts silent and looping; Update raises it from there. With id 0 the function has returned
    // above, and the old sound just fades out.
    ambientChannel = PlaySound(id, 0, kSilent, true, 0, false);
    // The new sound took over the old one's channel. Nothing is left to fade, and keeping the
    // number would leave two entries pointing at one channel.
    if (ambientChannel >= 0 && ambientChannel == previousChannel) {
        previousId = 0;
        previousChannel = -1;
        previousVolume = kGone;
    }
}

// Stops the ring before clearing it. The id test keeps another sound that has taken the channel
// from being wiped.
void CSoundSystem::StopPrevious() {
    if (previousChannel >= 0 && channels[previousChannel]) {
        platform::StopSoundBuffer(channels[previousChannel]->buffer);
        // A faded-out sound is over: its channel is free again.
        if (channels[previousChannel]->soundId == previousId) channels[previousChannel]->Free();
    }
    previousVolume = kGone;
    previousId = 0;
    previousChannel = -1;
}

void CSoundSystem::Update() {
    if (!enabled || !primaryBuffer) return;
    // Runs before the fades, so a sound that has just ended already shows kNoSound when the
    // previous channel's id is tested below.
    for (auto& channel : channels)
        if (channel) channel->Service();

    if (previousChannel >= 0) {
        CSoundChannel* channel = channels[previousChannel].get();
        // A channel taken by another sound since is no longer faded.
        if (!channel || channel->soundId != previousId) {
            previousId = 0;
            previousChannel = -1;
            // The subtraction happens inside the test: at -2490 the step gives -2510, and the
            // sound is stopped instead of being set to that volume.
            previousVolume = kGone;
        } else if ((previousVolume -= kFadeStep) <= kSilent) {
            StopPrevious();
        } else {
            channel->SetVolume(previousVolume);
        }
    }
    if (ambientChannel >= 0 && channels[ambientChannel]) {
        // The minimum caps the last step, and once there the same volume is set again on each
        // update. ChooseChannel does not pick this channel as the quietest, so it keeps its sound
        // however low it is.
        ambientVolume = std::min(ambientVolume + kFadeStep, kAmbientLoudest);
        channels[ambientChannel]->SetVolume(ambientVolume);
    }
}

void CSoundSystem::SetVolume(uint8_t master) {
    // Kept even when there are no channels yet, since Init derives their factor from it.
    volume = master;
    for (auto& channel : channels)
        if (channel) channel->SetVolumeFactor(static_cast<float>(master) / 255.0f);
}

void CSoundSystem::Enable(bool on) {
    enabled = on ? 1 : 0;
    // Without open audio just the flag changes, and Init reads it when it comes to start the
    // output.
    if (!directSound) return;
    if (!on) {
        StopPrevious();
        // The background sound keeps its channel but drops to silence, so it fades in afresh when
        // sound is turned on again.
        ambientVolume = kSilent;
        // The rings are stopped, not freed: they hold their sounds and positions, and Service sets
        // them going again at the first Update after sound is back on.
        for (auto& channel : channels)
            if (channel) platform::StopSoundBuffer(channel->buffer);
        if (platform::AudioResult r = platform::StopAudioOutput(); r != platform::AudioResult::Ok)
            ShowDSoundError("Failed to stop playing primary buffer", r, "");
        return;
    }
    SetVolume(volume);
    if (platform::AudioResult r = platform::StartAudioOutput(); r != platform::AudioResult::Ok)
        ShowDSoundError("Failed to start playing primary buffer", r, "");
    // A background sound chosen while sound was off has an id but no channel, because PlaySound
    // refused it. It is started now, at the volume the fade has reached.
    if (IsSoundId(ambientId) && ambientChannel < 0)
        ambientChannel = PlaySound(ambientId, 0, ambientVolume, true, 0, false);
}

// Can be called before the sound system exists. It plays once at the normal pitch, and calling it
// again while the same id still plays returns that channel without a restart.
int32_t PlaySoundIfEnabled(uint32_t id, int32_t pan, int32_t volume) {
    if (!g_SoundSystem.Exists() || !g_SoundSystem->enabled) return -1;
    return g_SoundSystem->PlaySound(id, pan, volume, false, 0, false);
}
