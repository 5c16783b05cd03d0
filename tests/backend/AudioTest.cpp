// The SDL_mixer sound device: a clip reaches SDL's disk driver as sound, voices start and stop,
// and without a sound device the game plays on in silence.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/backend/Backend.h"
#include "engine/backend/SdlAudio.h"
#include "engine/resources/Resources.h"
#include "tests/TestAssets.h"
#include "tests/backend/BackendFixture.h"

namespace df::test {
namespace {

namespace fs = std::filesystem;

// Waits for a one-shot to end; the clip is short, so the limit only guards against a hang.
void WaitUntilDone(const AudioDevice& device, VoiceId voice) {
    for (int i = 0; i < 400 && device.IsPlaying(voice); ++i) SDL_Delay(10);
}

std::vector<int16_t> ReadSamples(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

const AudioClip& GoldClip() {
    Resources::SetRoot(TestAssetsDir());
    const AudioClip* clip = Resources::LoadClip("Clips/gold");
    EXPECT_NE(clip, nullptr);
    static const AudioClip none("none", 44100, nullptr);
    return clip ? *clip : none;
}

TEST(SdlAudioTest, APlayedClipReachesTheDiskDriverAsSound) {
    const AudioClip& clip = GoldClip();
    const fs::path file = fs::temp_directory_path() / ("deepfield-disk-audio-" + std::to_string(getpid()) + ".raw");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", file.string());
        std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open();
        ASSERT_TRUE(device);
        const VoiceId voice = device->Play(clip, 1, false);
        EXPECT_NE(voice, 0u);
        EXPECT_TRUE(device->IsPlaying(voice));
        WaitUntilDone(*device, voice);
        EXPECT_FALSE(device->IsPlaying(voice));
    }
    const std::vector<int16_t> samples = ReadSamples(file);
    fs::remove(file);
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    size_t loud = 0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(int(s)));
        loud += std::abs(int(s)) > 1000;
    }
    EXPECT_GT(peak, 4000);
    EXPECT_LT(peak, 32767);                                        // not clipped
    EXPECT_GT(loud, size_t(clip.length() * 44100 * 2 * 0.1f));  // sound for a good part of the clip, both channels
}

TEST(SdlAudioTest, LoopingVoicesPlayUntilStoppedAndVoicesAreIndependent) {
    const AudioClip& clip = GoldClip();
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open();
    ASSERT_TRUE(device);
    const VoiceId loop = device->Play(clip, 0.5f, true);
    const VoiceId once = device->Play(clip, 0.5f, false);
    EXPECT_NE(loop, once);
    WaitUntilDone(*device, once);
    EXPECT_TRUE(device->IsPlaying(loop));
    device->SetVolume(loop, 0.1f);
    device->Stop(once);  // already over: nothing happens to the loop
    EXPECT_TRUE(device->IsPlaying(loop));
    device->Stop(loop);
    EXPECT_FALSE(device->IsPlaying(loop));
    EXPECT_FALSE(device->IsPlaying(0));
}

TEST(SdlAudioTest, WithoutASoundDeviceTheGameStartsSilentlyAfterOneLine) {
    LogBuffer::Clear();
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(SdlAudioDevice::Open());
    EXPECT_TRUE(LogBuffer::Contains("no sound device"));
    Backend backend;
    BackendOptions options;
    options.offscreen = options.software = true;
    options.width = 320;
    options.height = 180;
    ASSERT_TRUE(backend.Open(options));
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(&AudioDevice::current()), nullptr);
    EXPECT_NE(AudioDevice::current().Play(GoldClip(), 1, false), 0u);  // plays, silently
}

}  // namespace
}  // namespace df::test
