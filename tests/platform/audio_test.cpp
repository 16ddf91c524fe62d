// What is really heard, by way of the recorded mix, and what happens when something is missing.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "assets/sounds.h"
#include "platform/audio/audio.h"
#include "platform/base/startup_error.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

constexpr int rate = 44100;
constexpr int samples_per_frame = 2 * rate / 60;

/// One of the game's sounds, alone in a data folder of its own that a test may damage.
class Player {
 public:
  explicit Player(Sound original) : info_{.file = "sound", .streamed = original->streamed} {
    fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path() / "data" / original->file,
                  info_.file);
  }

  Audio open(AudioOutput output = AudioOutput::silent) const {
    return Audio({.sounds = {&sound, 1}}, ".", output);
  }

  const Sound sound{&info_};

 private:
  TemporaryFolder folder_;
  SoundInfo info_;
};

Samples listen(Audio& audio, int frames) {
  constexpr int header_size = 44;
  EXPECT_TRUE(audio.record("mix.wav"));
  for (int frame = 0; frame < frames; ++frame) audio.advance(1.0 / 60);
  const std::string bytes = read_file("mix.wav").value().substr(header_size);
  Samples samples(frames * samples_per_frame);
  EXPECT_EQ(bytes.size(), std::span(samples).size_bytes());
  std::memcpy(samples.data(), bytes.data(), std::min(bytes.size(), samples.size() * 2));
  return samples;
}

int peak(std::span<const std::int16_t> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max<int>(-lowest, highest);
}

TEST(AudioTest, MusicLoopsToTheSampleAtAnyPitch) {
  const Player player(mus_shop);
  for (const int pitch : {1, 2}) {
    const auto hear = [&](int lead_in_frames) {
      Audio audio = player.open();
      const Voice voice = audio.play(player.sound, {.loop = true});
      audio.set_pitch(voice, pitch);
      if (lead_in_frames > 0) {
        const double lead_in = pitch * lead_in_frames / 60.0;
        audio.set_position(voice, audio.length(player.sound) - lead_in + 0.5 / rate);
      }
      Samples mix = listen(audio, lead_in_frames + 120);
      // A voice fades in over its first few samples, so one more frame is left out.
      mix.erase(mix.begin(), mix.begin() + (lead_in_frames + 1) * samples_per_frame);
      return mix;
    };
    const Samples first_round = hear(0);
    Samples difference = hear(20);
    std::ranges::transform(difference, first_round, difference.begin(), std::minus());
    EXPECT_GT(peak(first_round), 1000);
    EXPECT_LE(peak(difference), 2) << "At pitch " << pitch;
  }
}

TEST(AudioTest, AVolleyOfEffectsIsLoudButDoesNotClip) {
  const Player player(snd_explosion);
  Audio audio = player.open();
  for (int count = 0; count < 40; ++count) audio.play(player.sound);
  const Samples mix = listen(audio, 60);
  EXPECT_GT(peak(mix), 16000);
  // The limiter lets the very peaks touch full scale; clipping would flatten whole waves.
  const auto at_the_rail = [](int sample) { return std::abs(sample) >= 32767; };
  EXPECT_LT(std::ranges::count_if(mix, at_the_rail), std::ssize(mix) / 100);
}

TEST(AudioTest, PauseGainAndStopAreHeard) {
  const Player player(mus_shop);
  Audio audio = player.open();
  const Voice voice = audio.play(player.sound);
  const auto is_heard = [&] {
    listen(audio, 2);  // A change is faded in over a frame, and the limiter delays it a little.
    return peak(listen(audio, 30)) > 0;
  };
  EXPECT_TRUE(is_heard());
  audio.pause(voice);
  EXPECT_FALSE(is_heard());
  audio.resume(voice);
  EXPECT_TRUE(is_heard());
  audio.set_master_gain(0);
  EXPECT_FALSE(is_heard());
  audio.set_master_gain(1);
  audio.stop(player.sound);
  EXPECT_FALSE(is_heard());
}

TEST(AudioTest, AFloodOfEffectsDoesNotPushOutAHigherPriority) {
  const Player player(snd_ding);
  Audio audio = player.open();
  const Voice important = audio.play(player.sound, {.priority = 1});
  const Voice oldest = audio.play(player.sound);
  for (int count = 0; count < 500; ++count) audio.play(player.sound);
  EXPECT_TRUE(audio.is_playing(important));
  EXPECT_FALSE(audio.is_playing(oldest));
}

TEST(AudioTest, EvenASilentOutputRefusesABrokenFile) {
  for (const Sound sound : {snd_ding, mus_shop}) {
    const Player player(sound);
    for (const std::uintmax_t size : {fs::file_size("sound") / 2, 40UL, 0UL}) {
      fs::resize_file("sound", size);
      EXPECT_THROW(player.open(), StartupError) << sound->name << " cut to " << size;
    }
    fs::remove("sound");
    EXPECT_THROW(player.open(), StartupError);
  }
}

TEST(AudioTest, WithoutADeviceItSaysSoOnceAndKeepsTime) {
  // OpenAL picks its driver once in a process, so this needs a new one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto keeps_time = [] {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const Player player(mus_shop);
    Audio audio = player.open(AudioOutput::device);
    const Voice voice = audio.play(player.sound);
    audio.advance(0.5);
    return audio.position(voice) == 0.5;
  };
  EXPECT_EXIT(_exit(keeps_time()), testing::ExitedWithCode(1), "^No sound device[^\n]*\n$");
}

}  // namespace
