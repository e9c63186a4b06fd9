#pragma once
// What the SDL backend's sound and music files share: the one output device, whose callback
// mixes the sound buffers and then the music.
#include <SDL.h>

#include <cstdint>

namespace sdl {

// The open output, 0 while none is open.
SDL_AudioDeviceID AudioDevice();
// Adds the playing song to frames stereo frames of out; runs on the device's thread.
void MixMusic(int16_t* out, uint32_t frames);
// Called by the video after each frame it puts on the screen: from the first on the music may
// load its SoundFont (on a thread of its own), and a song that waited for it starts once it is in.
void FrameShown();

}  // namespace sdl
