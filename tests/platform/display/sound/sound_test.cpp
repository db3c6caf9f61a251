// Sound with no audio device: everything answers quietly and nothing fails.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/trace.h"
#include "platform/display/placeholder.h"
#include "platform/display/sound/audio_device.h"
#include "platform/display/sound/music_player.h"
#include "platform/display/sound/sound_effect.h"

namespace vesk::platform {
namespace {

// Runs the sound classes on SDL's dummy driver and collects trace lines, so tests can check both
// the quiet answers and how often a missing file is reported.
class sound_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before the device is opened, since SDL reads it when audio starts. The last
    // argument overwrites a value from the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    placeholder::clear();
    set_trace_sink([this](const std::string& l) { lines_.push_back(l); });
  }
  void TearDown() override {
    // The player is cleared before the device, and the sink is removed after both, so anything
    // they trace still reaches lines_ while it exists.
    music_player::getInstance().clear();
    audio_device::getInstance().clear();
    set_trace_sink(nullptr);
    placeholder::clear();
  }
  int traced(const std::string& in_text) const {
    int n = 0;
    // Counts matching lines, not occurrences: a line naming the text twice adds one.
    for (const auto& l : lines_) n += l.find(in_text) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines_;
};

TEST_F(sound_test, the_dummy_driver_is_silence_not_failure) {
  auto& device = audio_device::getInstance();
  EXPECT_FALSE(device.open());
  EXPECT_FALSE(device.available());
  device.poll();

  // A file that exists but cannot be heard: silent effect, no trace of a missing file.
  auto fx = sound_effect::load(std::string(VESK_SOURCE_DIR) + "/tests/fixtures/display_anim/spark.pex");
  EXPECT_FALSE(fx->loaded());
  sound_channel c = fx->play(0.7, 0);
  EXPECT_FALSE(c);
  // The empty channel from the failed play is passed on deliberately; stopping it, setting its
  // volume and querying it must all be harmless.
  sound_effect::stop(c);
  set_channel_volume(c, 0.5);
  EXPECT_FALSE(device.is_playing(c));

  auto& music = music_player::getInstance();
  EXPECT_FALSE(music.play(std::string(VESK_SOURCE_DIR) + "/tests/fixtures/display_anim/spark.pex", 2000));
  music.fade_out(1000);
  music.set_volume(3);
  // The volume is kept even though no device is open.
  EXPECT_EQ(music.volume(), 1);  // clamped
  EXPECT_FALSE(music.is_playing());
  music.stop();
  device.close();
}

TEST_F(sound_test, missing_files_are_silent_and_traced_once_per_path) {
  // The result is ignored because the expectations below do not depend on it.
  audio_device::getInstance().open();
  auto a = sound_effect::load("/nowhere/btn_click.mp3");
  // Loading a missing file still yields an object that can be played, and the second load of the
  // same path adds no trace.
  auto b = sound_effect::load("/nowhere/btn_click.mp3");
  EXPECT_FALSE(a->play());
  EXPECT_FALSE(b->play(1, 3));
  EXPECT_FALSE(music_player::getInstance().play("/nowhere/ingame.mp3", 0, 0));
  EXPECT_FALSE(music_player::getInstance().play("/nowhere/ingame.mp3", 0, 0));
  EXPECT_EQ(traced("btn_click.mp3"), 1);
  EXPECT_EQ(traced("ingame.mp3"), 1);
}

}  // namespace
}  // namespace vesk::platform

namespace vesk::platform {
namespace {

// A machine with no sound card and no sound server is silent without asking the audio
// libraries (which would print a page of errors).
TEST(sound_output_probe_test, finds_a_sound_server_or_an_alsa_playback_device) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(VESK_BINARY_DIR) / "test-tmp" / "sound-probe";
  // Clears leftovers of an earlier run; an old playback node would make the first expectations
  // fail.
  fs::remove_all(root);
  const fs::path snd = root / "snd", run = root / "run";
  fs::create_directories(snd);
  fs::create_directories(run);
  // Writing an empty string just creates the file. A control node and a capture node do not count
  // as output.
  std::ofstream(snd / "controlC0") << "";
  std::ofstream(snd / "pcmC0D0c") << "";  // capture only
  EXPECT_FALSE(audio_device::has_sound_output(snd, run, nullptr));
  EXPECT_FALSE(audio_device::has_sound_output(root / "missing", "", ""));
  // A server address is enough by itself, although snd has no playback device yet.
  EXPECT_TRUE(audio_device::has_sound_output(snd, run, "unix:/tmp/pulse"));  // absolute path on purpose: a socket
  fs::create_directories(run / "pulse");
  std::ofstream(run / "pulse" / "native") << "";
  EXPECT_TRUE(audio_device::has_sound_output(snd, run, nullptr));
  // Without the runtime directory the pulse/native entry is not seen, so the answer is false
  // again.
  EXPECT_FALSE(audio_device::has_sound_output(snd, "", nullptr));
  // In ALSA names a trailing "p" means playback, and this node alone is enough.
  std::ofstream(snd / "pcmC0D0p") << "";
  EXPECT_TRUE(audio_device::has_sound_output(snd, "", nullptr));
}

}  // namespace
}  // namespace vesk::platform
