/*
 * Plays clips on SDL_mixer channels. Play has the clip converted to the device's format on first
 * use, finds an idle channel and returns an id made of a serial number and that channel. The other
 * calls turn the id back into a channel and do nothing once another voice has taken it over.
 */
#include "engine/backend/SdlAudio.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace df {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannels = 32, kMostChannels = 128;
// Eight bits hold channels 0 to 255, enough for kMostChannels; raising that beyond 256 needs more
// bits here.
constexpr int kChannelBits = 8;  // a voice id keeps its channel in its low bits

// Rounds to the mixer's 0 to 128 scale: 0.3 gives 38.4 and becomes 38.
int MixerVolume(float volume) { return int(Mathf::Clamp01(volume) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarningf("no sound device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        LogWarningf("no sound device ({}); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on another rate or channel count than requested, so clips are
    // converted to what it reports.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kFirstChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, format, channels));
}

SdlAudioDevice::SdlAudioDevice(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), channelVoice_(kFirstChannels, 0) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Playback stops first because the mixer reads straight from the chunks' memory. The pcm
    // buffers go with converted_ after this body, when the mixer is already closed.
    Mix_HaltChannel(-1);
    for (auto& c : converted_) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    const std::vector<float>& samples = clip.samples();
    // The address alone could belong to a new clip where an old one used to be, so the sample
    // buffer, count and name must match too.
    for (auto& c : converted_)
        if (c->clip == &clip && c->samples == samples.data() && c->count == samples.size() && c->name == clip.name)
            return c->chunk;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, std::max(clip.sampleRate, 1), format_,
                                                 Uint8(channels_), frequency_);
    if (!stream) {
        LogWarningf("cannot convert clip \"{}\": {}", clip.name, SDL_GetError());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>(
        Converted{&clip, samples.data(), samples.size(), clip.name, {}, nullptr});
    SDL_AudioStreamPut(stream, samples.data(), int(samples.size() * sizeof(float)));
    // Without the flush the converter holds back the last samples, and the clip's end would be
    // missing from the size read next.
    SDL_AudioStreamFlush(stream);
    converted->pcm.resize(size_t(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, converted->pcm.data(), int(converted->pcm.size()));
    SDL_FreeAudioStream(stream);
    converted->pcm.resize(size_t(std::max(got, 0)));
    if (converted->pcm.empty()) return nullptr;
    // The chunk only points into pcm and does not copy it, so pcm must not be resized or freed
    // from here on.
    converted->chunk = Mix_QuickLoad_RAW(converted->pcm.data(), Uint32(converted->pcm.size()));
    if (!converted->chunk) return nullptr;
    converted_.push_back(std::move(converted));
    return converted_.back()->chunk;
}

int SdlAudioDevice::FreeChannel() {
    for (int ch = 0; ch < int(channelVoice_.size()); ++ch)
        if (!Mix_Playing(ch)) return ch;
    if (channelVoice_.size() >= size_t(kMostChannels)) return -1;  // every voice busy: this one is dropped
    const int first = int(channelVoice_.size());
    // Doubles from 32 to 64 to 128, keeping the table as long as the mixer's channel list; the
    // first new channel, 32 or 64, is idle and returned.
    channelVoice_.resize(channelVoice_.size() * 2, 0);
    Mix_AllocateChannels(int(channelVoice_.size()));
    return first;
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return 0;
    Mix_Volume(channel, MixerVolume(volume));  // before it starts, so no sample plays at the old level
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    // Serial 5 on channel 3 gives 5 * 256 + 3 = 1283. Serials start at 1, leaving 0 to mean that
    // nothing plays.
    const VoiceId voice = (nextSerial_++ << kChannelBits) | VoiceId(channel);
    channelVoice_[size_t(channel)] = voice;
    return voice;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const size_t channel = voice & ((1u << kChannelBits) - 1);
    // A reused channel holds a newer id, so an old one fails the comparison and cannot stop or
    // change the new sound. A voice that merely ended still matches, which is why IsPlaying also
    // asks the mixer.
    return channel < channelVoice_.size() && channelVoice_[channel] == voice ? int(channel) : -1;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

// Scales the whole mix and leaves channel volumes alone: voices keep running while muted and
// return at their own levels.
void SdlAudioDevice::SetMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

}  // namespace df
