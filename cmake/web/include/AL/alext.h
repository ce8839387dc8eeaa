// Emscripten's OpenAL (on Web Audio) ships no alext.h. These are the OpenAL Soft extension names the
// game mentions; the browser reports the extensions absent, so the game falls back as on an old
// OpenAL Soft (no limiter, no loopback mix).
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_SHORT_SOFT 0x1402
#define ALC_OUTPUT_LIMITER_SOFT 0x199A

typedef ALCdevice*(*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar* deviceName);
typedef void(*LPALCRENDERSAMPLESSOFT)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
