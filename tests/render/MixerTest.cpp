/*
 * Checks the sound output by rendering samples into plain float buffers and looking at their
 * peaks. The first tests drive a ClipVoice directly; the fixture tests go through a Mixer, whose
 * voice belongs to a SoundSource found in a live scene. A change to a source's volume is followed
 * by Refresh before the next Mix, and successive Mix calls carry on through the clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "backends/sdl/Mixer.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "support/FakePlatform.h"

namespace {

constexpr int kRate = 8000;
const SoundStyle kBeep = {Waveform::Square, {440, 0, 660}, 0.01f, 0.5f};  // 80 samples a note

// Covers from up to but not including to, cut off at the buffer's end; an empty range gives 0. A
// NaN sample leaves the peak as it was, since its comparison is false, so the test with odd notes
// looks at each sample itself.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

std::vector<float> Play(ClipVoice& voice, int frames, float volume = 1) {
    std::vector<float> out(frames);
    voice.MixInto(out.data(), frames, volume);
    return out;
}

}  // namespace

TEST(ClipVoice, PlaysItsNotesWithRestsThenEnds) {
    ClipVoice voice(kBeep, false, kRate);
    // Three notes of 80 samples end at 240, so the last 60 frames lie past the clip.
    const std::vector<float> out = Play(voice, 300);
    EXPECT_GT(Peak(out, 0, 80), 0.1f);
    EXPECT_EQ(Peak(out, 80, 160), 0);  // the rest
    EXPECT_GT(Peak(out, 160, 240), 0.1f);
    EXPECT_EQ(Peak(out, 240), 0);
    EXPECT_TRUE(voice.finished());
    EXPECT_LE(Peak(out), 0.5f * 0.5f + 1e-6f);  // the clip's gain times the square wave's level
}

TEST(ClipVoice, LoopsAndFollowsTheVolume) {
    ClipVoice looping(kBeep, true, kRate);
    // Two passes take 480 samples; the last 20 begin a third.
    const std::vector<float> out = Play(looping, 500);
    EXPECT_GT(Peak(out, 240, 320), 0.1f);  // the first note again
    EXPECT_FALSE(looping.finished());

    ClipVoice quiet(kBeep, false, kRate), loud(kBeep, false, kRate), muted(kBeep, false, kRate);
    EXPECT_NEAR(Peak(Play(quiet, 80, 0.5f)), Peak(Play(loud, 80, 5)) / 2,
                1e-6f);  // volume is clamped to 0..1
    EXPECT_EQ(Peak(Play(muted, 80, 0)), 0);
}

TEST(ClipVoice, MalformedClipsAreSilentAndFinished) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SoundStyle styles[] = {
        {Waveform::Sine, {}, 0.1f, 0.5f},
        {Waveform::Sine, {440}, 0, 0.5f},
        {Waveform::Sine, {440}, -1, 0.5f},
        {Waveform::Sine, {440}, nan, 0.5f},
    };
    for (const SoundStyle& style : styles) {
        // Looping is on, so a clip without any length must not keep the voice alive.
        ClipVoice voice(style, true, kRate);
        EXPECT_TRUE(voice.finished());
        EXPECT_EQ(Peak(Play(voice, 100)), 0);
    }
    ClipVoice odd({Waveform::Noise, {nan, -20, 1e9f}, 0.01f, 3}, false, kRate);
    const std::vector<float> out = Play(odd, 300);
    EXPECT_TRUE(
        std::all_of(out.begin(), out.end(), [](float s) { return std::isfinite(s) && std::fabs(s) <= 1; }));
}

class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene("S", [](Engine&, Scene& scene) {
            auto& source = scene.root().AddChild("ClickAud").AddComponent<SoundSource>();
            source.clip = "Beep";
            source.loop = true;
        });
        ASSERT_TRUE(engine.OpenFirstScene("S"));
    }
    // Looked up on each call, so after a scene change it gives the new scene's source.
    SoundSource& Source() { return *engine.activeScene()->Find("ClickAud")->GetComponent<SoundSource>(); }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(frames);
        mixer.Mix(out.data(), frames);
        return out;
    }

    FakePlatform platform;
    Engine engine{platform, 1};
    Mixer mixer{kRate};
};

TEST_F(MixerTest, VoicesFollowTheirSourceLiveVolume) {
    mixer.Play(Source(), kBeep);
    const float full = Peak(Mix(80));
    EXPECT_GT(full, 0.1f);
    Source().volume = 0.25f;
    mixer.Refresh();
    // The first 80 samples are used up, so these 240 hold the rest, the third note and, from 160,
    // the first note again: the same one that gave the full peak.
    EXPECT_NEAR(Peak(Mix(80 * 3), 160), full * 0.25f, 0.02f);
    Source().volume = 0;
    mixer.Refresh();
    EXPECT_EQ(Peak(Mix(240)), 0);
}

TEST_F(MixerTest, PlayingASourceAgainRestartsItsVoice) {
    mixer.Play(Source(), kBeep);
    const std::vector<float> once = Mix(80);
    // The voice now stands at the rest; without a restart the next 80 samples would be silent.
    mixer.Play(Source(), kBeep);
    mixer.Play(Source(), kBeep);
    EXPECT_EQ(Mix(80), once);  // one voice from the start, not three on top of each other
}

TEST_F(MixerTest, AVoiceFallsSilentWhenItsSourceIsDestroyed) {
    mixer.Play(Source(), kBeep);
    engine.LoadScene("S");  // the new scene's source is another one
    engine.Frame(16'000);
    mixer.Refresh();
    // The lost source was looping, so the silence cannot come from the clip's end.
    EXPECT_EQ(Peak(Mix(240)), 0);
    mixer.Play(Source(), kBeep);
    EXPECT_GT(Peak(Mix(80)), 0.1f);
}

TEST_F(MixerTest, AudibleWhileAVoicePlaysAboveSilence) {
    EXPECT_FALSE(mixer.Audible());
    mixer.Play(Source(), kBeep);
    EXPECT_TRUE(mixer.Audible());
    Source().volume = 0;  // the sound switched off: the music goes on, unheard
    mixer.Refresh();
    EXPECT_FALSE(mixer.Audible());
    // No new Play is needed: a voice at volume 0 is still kept.
    Source().volume = 1;
    mixer.Refresh();
    EXPECT_TRUE(mixer.Audible());

    Source().loop = false;
    mixer.Play(Source(), kBeep);
    Mix(1000);  // past its end
    EXPECT_FALSE(mixer.Audible());
}
