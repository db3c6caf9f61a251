/*
 * Checks fonts and sounds without real audio, by driving the singleton managers and looking at
 * what they leave behind. The font tests start the font manager with, without and with a broken
 * package, and count how often bitmap fonts are requested. The sound tests swap in an output that
 * records loads and channels, then step the clock in 100 ms frames and read the levels of whatever
 * is playing. Because the managers and the saved options are shared by the whole process, both
 * fixtures reset them before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common_lib/font/bitmap_font_gpu.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/font/font_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "platform/display/font_registry.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "sound/sound_output.h"
#include "support/fake_services.h"
#include "support/resource_fixture.h"
#include "support/test_stage.h"

namespace vesk {
namespace {

// --- fonts ---

class font_test : public test::resource_test {
 protected:
  void SetUp() override {
    resource_test::SetUp();
    reset();
  }
  void TearDown() override {
    reset();
    resource_test::TearDown();
  }
  // Empties all three font singletons, as a font left registered by one test would otherwise be
  // found by the next.
  static void reset() {
    common_lib::font::font_manager::getInstance().clear();
    common_lib::font::bitmap_font_gpu::getInstance().clear();
    platform::font_registry::getInstance().clear();
  }
  // Listens before calling init, so a signal sent during init itself is counted as well as one
  // that arrives while pumping. Callers expect exactly 1, whether the package loads or not.
  int init_and_count_signals() {
    auto& fm = common_lib::font::font_manager::getInstance();
    int signals = 0;
    auto h = platform::listen(fm, "event_complete_load", [&](const platform::common_event&) { ++signals; });
    fm.init();
    pump();
    return signals;
  }
};

TEST_F(font_test, without_a_font_package_the_game_still_starts_on_the_fallback_font) {
  conf::select_mode(conf::MODE_RELEASE_MOBILE);  // base url empty: font/notosans.ftpk is missing
  EXPECT_EQ(init_and_count_signals(), 1);
  auto& ff = common_lib::font::font_finder::getInstance();
  EXPECT_EQ(ff.normal_font(), "arial");
  EXPECT_EQ(ff.name_font(), "arial");
  EXPECT_EQ(common_lib::font::font_manager::getInstance().get_font_name(5), "");
}

TEST_F(font_test, a_font_package_unlocks_notosans_and_a_broken_one_falls_back) {
  auto files = platform::font_registry::default_font_files();
  std::string font_bytes;
  // Takes the first default font file that can be read as the package's content; a machine with
  // none skips the test instead of failing it.
  for (auto& f : files)
    if (auto b = platform::read_file(f)) {
      font_bytes = *b;
      break;
    }
  if (font_bytes.empty()) GTEST_SKIP() << "no font file on this machine";
  put("app/font/notosans.ftpk", font_bytes);
  // The application folder: conf's base url is not settable, so the package path is
  // read relative to the working directory through a full path in a fresh manager.
  std::filesystem::current_path(root_ / "content" / "app");
  EXPECT_EQ(init_and_count_signals(), 1);
  EXPECT_EQ(common_lib::font::font_finder::getInstance().normal_font(), "notosans");

  // Without this reset the good font from the first half would still be registered, and the broken
  // package could not show its fallback.
  reset();
  put("app/font/notosans.ftpk", "definitely not a font");
  EXPECT_EQ(init_and_count_signals(), 1);
  EXPECT_EQ(common_lib::font::font_finder::getInstance().normal_font(), "arial");
  // The working directory belongs to the whole process, so it is put back for later tests. The
  // checks above are EXPECTs, which do not leave the test when they fail.
  std::filesystem::current_path(VESK_BINARY_DIR);
}

TEST_F(font_test, a_bitmap_font_is_made_once_and_registered_on_every_fetch) {
  auto fnt = platform::read_file(std::filesystem::path(VESK_SOURCE_DIR) / "tests/fixtures/display/digits.fnt");
  ASSERT_TRUE(fnt);
  int asked = 0;
  auto& gpu = common_lib::font::bitmap_font_gpu::getInstance();
  // Serves one font name and refuses the others, counting each request, so the test can tell a
  // cached font from one that is asked for again.
  gpu.set_resource_provider([&](const std::string& in_name, std::string& png, std::string& out_fnt) {
    ++asked;
    if (in_name != "noto_bold_stroke_3") return false;
    png = test::make_png(64, 64);
    out_fnt = *fnt;
    return true;
  });
  auto& ff = common_lib::font::font_finder::getInstance();
  std::string name = ff.noto_bold_stroke();
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(ff.noto_bold_stroke(), name);
  EXPECT_EQ(gpu.made_count(), 1);
  EXPECT_TRUE(platform::font_registry::getInstance().get_bitmap_font(name));
  EXPECT_EQ(ff.number_font(), "");  // cannot be made: "" and tried again next time
  EXPECT_EQ(ff.number_font(), "");
  // One request for the bold font, whose second fetch needs none, plus one for each of the two
  // failed number font fetches: 1 + 2 = 3.
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(gpu.get_font(8), nullptr);
}

// --- sounds ---

// Records what the sound classes ask of the machine; loads complete on the next pass.
class recording_output final : public sound::sound_output {
 public:
  // One playing sound: which loaded file it plays, its present level, and the callback to run when
  // it ends by itself.
  struct channel {
    sound_id sound;
    double level;
    std::function<void()> on_end;
  };
  // Full paths whose load is to fail. A path must be added before its load is asked for, since
  // load decides the result at once.
  std::set<std::string> missing;
  std::map<sound_id, std::string> paths;
  std::map<channel_id, channel> playing;
  int loads = 0;
  // Sounds and channels draw from the same counter, so a sound id never equals a channel id, and 0
  // is never handed out.
  uint64_t next = 1;

  sound_id load(const std::string& in_path, std::function<void(bool, const std::string&)> in_done) override {
    ++loads;
    sound_id id = next++;
    paths[id] = in_path;
    bool ok = !missing.count(in_path);
    // The answer is put off through a zero timeout, so the caller has the returned id before
    // in_done runs. This also leaves a gap between load and pump in which tests can act on a sound
    // that is still loading.
    platform::event_loop::getInstance().set_timeout([in_done, ok] { in_done(ok, ok ? "" : "missing"); }, 0);
    return id;
  }
  // Forgets the path only; a channel still playing this sound stays in playing, but levels_of no
  // longer finds it.
  void unload(sound_id in_sound) override { paths.erase(in_sound); }
  channel_id play(sound_id in_sound, double in_level, std::function<void()> in_on_end) override {
    channel_id id = next++;
    playing[id] = {in_sound, in_level, std::move(in_on_end)};
    return id;
  }
  void set_level(channel_id in_channel, double in_level) override {
    // The check matters because operator[] would otherwise create an empty channel for one that
    // has already stopped.
    if (playing.count(in_channel)) playing[in_channel].level = in_level;
  }
  // A stopped channel is dropped without calling on_end; only end_all_of plays the part of a sound
  // reaching its end.
  void stop(channel_id in_channel) override { playing.erase(in_channel); }

  // Channels now playing the file that ends with in_suffix, with their levels.
  std::vector<double> levels_of(const std::string& in_suffix) const {
    // The map is ordered by channel id and ids only grow, so the levels come out in the order the
    // channels were started.
    std::vector<double> out;
    for (auto& [id, c] : playing) {
      auto p = paths.find(c.sound);
      if (p != paths.end() && p->second.ends_with(in_suffix)) out.push_back(c.level);
    }
    return out;
  }
  void end_all_of(const std::string& in_suffix) {
    // The callbacks are gathered first and run after the walk. Looping music starts a new channel
    // from its callback, and that channel gets a higher id: called inside the loop, it would be
    // met again and ended again without end.
    std::vector<std::function<void()>> ends;
    for (auto it = playing.begin(); it != playing.end();) {
      auto p = paths.find(it->second.sound);
      if (p != paths.end() && p->second.ends_with(in_suffix)) {
        ends.push_back(it->second.on_end);
        it = playing.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& f : ends) f();
  }
};

class sound_test : public test::resource_test {
 protected:
  // The recording output is made current before the sound manager is used, and both sound options
  // are switched on so that each test starts from the same settings.
  void SetUp() override {
    resource_test::SetUp();
    out_ = std::make_shared<recording_output>();
    sound::sound_output::set_current(out_);
    test::start_clocks();
    sound::sound_manager::getInstance().clear();
    logic::game::save_data::getInstance().set_use_bgm(true);
    logic::game::save_data::getInstance().set_use_effect(true);
  }
  void TearDown() override {
    // Cleared while the recording output is still current, so that whatever the manager stops or
    // unloads goes there.
    sound::sound_manager::getInstance().clear();
    sound::sound_output::set_current(nullptr);
    logic::game::save_data::getInstance().set_use_bgm(true);
    logic::game::save_data::getInstance().set_use_effect(true);
    resource_test::TearDown();
  }
  sound::sound_manager& sm() { return sound::sound_manager::getInstance(); }
  // Steps the clock in frames of 100 ms: 0.5 gives 5 frames and 2.1 gives 21. Adding 0.5 before
  // the cast rounds to the nearest frame, so a product just below a whole number does not lose
  // one.
  void seconds(double in_s) {
    for (int i = 0; i < static_cast<int>(in_s * 10 + 0.5); ++i) test::frame(nullptr, 100);
  }
  std::shared_ptr<recording_output> out_;
};

TEST_F(sound_test, a_cross_fade_lowers_the_old_track_then_raises_the_new_one) {
  sm().load();
  pump();
  // With false as the last argument the track starts at its full level, with no fade in.
  ASSERT_TRUE(sm().play_bgm(sound::sound_enum::BGM_OUTGAME, 1, false));
  EXPECT_EQ(out_->levels_of("outgame.mp3"), std::vector<double>{1});
  EXPECT_FALSE(sm().play_bgm(sound::sound_enum::BGM_OUTGAME, 3));  // already playing: nothing changes
  EXPECT_EQ(out_->levels_of("outgame.mp3"), std::vector<double>{1});

  // The fades run one after the other. The old track is at about half after 0.5 s and gone by 1.1
  // s, and only then does the new one have a channel. A second later that one is near 1.25, half
  // of 2.5; the tolerance of 0.15 leaves room for one frame, worth about 0.125 of level.
  ASSERT_TRUE(sm().play_bgm(sound::sound_enum::BGM_INGAME, 2.5));
  seconds(0.5);
  ASSERT_EQ(out_->levels_of("outgame.mp3").size(), 1u);
  EXPECT_NEAR(out_->levels_of("outgame.mp3")[0], 0.5, 0.05);
  EXPECT_TRUE(out_->levels_of("ingame.mp3").empty());
  seconds(0.6);
  EXPECT_TRUE(out_->levels_of("outgame.mp3").empty());
  ASSERT_EQ(out_->levels_of("ingame.mp3").size(), 1u);
  seconds(1.0);
  EXPECT_NEAR(out_->levels_of("ingame.mp3")[0], 1.25, 0.15);
  seconds(1.2);
  EXPECT_DOUBLE_EQ(out_->levels_of("ingame.mp3")[0], 2.5);
  // Music loops: a channel that ends starts again.
  out_->end_all_of("ingame.mp3");
  EXPECT_EQ(out_->levels_of("ingame.mp3").size(), 1u);
}

TEST_F(sound_test, stopping_during_a_cross_fade_starts_nothing_afterwards) {
  sm().load();
  pump();
  sm().play_bgm(sound::sound_enum::BGM_OUTGAME, 1, false);
  sm().play_bgm(sound::sound_enum::BGM_STORY, 2);
  // The music option goes off while the old track fades: the setting stops the music.
  logic::game::save_data::getInstance().set_use_bgm(false);
  EXPECT_FALSE(sm().stop_bgm()) << "already stopping";
  // Long enough for the old track's fade to finish and for the story track to have started, had it
  // still been waiting its turn.
  seconds(3);
  EXPECT_TRUE(out_->playing.empty());
  EXPECT_EQ(sm().bgm_list().current_bgm(), nullptr);
  EXPECT_FALSE(sm().play_bgm(sound::sound_enum::BGM_STORY));
}

// The music option: off fades the playing track out with the default fade; on plays
// the shown stage's track again when "event_play_bgm" arrives.
TEST_F(sound_test, the_music_option_stops_the_music_and_brings_the_stage_track_back) {
  sm().load();
  pump();
  // A stage with a track of its own (the lobby alternates two and is tested with the lobby).
  struct music_stage : test::test_stage {
    music_stage()
        : test_stage("music_stage", 1, sound::sound_enum::BGM_OUTGAME2, sound::sound_enum::BGM_VOLUMN_OUTGAME2) {}
  };
  auto world = platform::make_node<music_stage>();
  world->show();
  ASSERT_TRUE(world->visible());
  // The stage's track fades in over about two seconds, so after 2.1 s it has reached its full
  // level of 4.
  seconds(2.1);
  ASSERT_EQ(out_->levels_of("outgame2.mp3"), std::vector<double>{4});

  logic::game::save_data::getInstance().set_use_bgm(false);
  // Halfway through the two-second fade the level is about 2 of 4; a further 1.1 s takes it past
  // the end, when the channel is gone.
  seconds(1);
  ASSERT_EQ(out_->levels_of("outgame2.mp3").size(), 1u);
  EXPECT_NEAR(out_->levels_of("outgame2.mp3")[0], 2, 0.25) << "a fade, not a cut";
  seconds(1.1);
  EXPECT_TRUE(out_->playing.empty());
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
  EXPECT_TRUE(out_->playing.empty()) << "music is off";

  logic::game::save_data::getInstance().set_use_bgm(true);
  EXPECT_TRUE(out_->playing.empty()) << "switching on starts nothing by itself";
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
  seconds(2.1);
  EXPECT_EQ(out_->levels_of("outgame2.mp3"), std::vector<double>{4});

  // A hidden stage no longer answers the event.
  world->hide();
  // Stops the music at once, without a fade, so that any channel found afterwards could only have
  // been started by the event.
  sm().stop_bgm(false);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
  EXPECT_TRUE(out_->playing.empty());
}

TEST_F(sound_test, loading_twice_keeps_one_item_and_one_channel_per_sound) {
  sm().load();
  pump();
  const int loads = out_->loads;
  // Five tracks and 25 effects, matching the list sizes checked below; a sound added to either
  // list changes these numbers too.
  EXPECT_EQ(loads, 30);
  sm().play_bgm(sound::sound_enum::BGM_OUTGAME, 1, false);
  sm().load();
  pump();
  EXPECT_EQ(out_->loads, loads);
  EXPECT_EQ(out_->playing.size(), 1u);
  EXPECT_EQ(sm().bgm_list().size(), 5u);
  EXPECT_EQ(sm().effect_list().size(), 25u);
  // Replacing an item stops the old one's channels.
  EXPECT_TRUE(sm().load_bgm(sound::sound_enum::BGM_OUTGAME, content() + "other.mp3"));
  EXPECT_TRUE(out_->playing.empty());
}

// Every effect of sound_enum's list is loaded at boot from its file and plays it: an effect
// whose index EFFECT_INDICES lacks (never loaded, so play_effect stays silent) or whose case
// effect_file lacks is named, and so is an index of EFFECT_INDICES that no effect names.
TEST_F(sound_test, every_listed_effect_is_loaded_from_its_file_and_plays) {
  sm().load();
  pump();
  const auto& loaded = sound::sound_enum::EFFECT_INDICES;
  std::set<int> listed;
  for (const auto& e : sound::sound_enum::effects) {
    listed.insert(e.index);
    const std::string file = sound::sound_enum::effect_file(e.index);
    EXPECT_FALSE(file.empty()) << e.name << " (" << e.index
                               << ") has no file: its case in sound_enum::effect_file is missing";
    // An effect that is not loaded is reported and skipped, without ending the test, so one run
    // names all the effects at fault.
    if (std::find(std::begin(loaded), std::end(loaded), e.index) == std::end(loaded)) {
      ADD_FAILURE() << e.name << " (" << e.index << ") is not in sound_enum::EFFECT_INDICES, so it is never loaded";
      continue;
    }
    EXPECT_TRUE(sm().play_effect(e.index)) << e.name << " (" << e.index << ") does not play";
    if (!file.empty()) {
      // Exactly one channel per file: each effect is played once, so two effects naming the same
      // file would show up here as a count of 2.
      EXPECT_EQ(out_->levels_of("sound/effect/" + file).size(), 1u) << e.name << " does not play " << file;
    }
  }
  // The check in the other direction: an index that is loaded but belongs to no listed effect.
  for (int i : loaded) EXPECT_TRUE(listed.count(i)) << "index " << i << " of EFFECT_INDICES is no effect of the list";
}

TEST_F(sound_test, effects_overlap_and_are_refused_as_the_options_say) {
  sm().load();
  pump();
  EXPECT_TRUE(sm().play_effect(sound::sound_enum::SOUND_BUTTON));
  EXPECT_TRUE(sm().play_effect(sound::sound_enum::SOUND_BUTTON, 12));
  // Both clicks sound together, in the order they were asked for: the first at its default level
  // 0.7, the second asked for 12 and held at 10.
  EXPECT_EQ(out_->levels_of("btn_click.mp3"), (std::vector<double>{0.7, 10}));
  out_->end_all_of("btn_click.mp3");
  EXPECT_TRUE(out_->levels_of("btn_click.mp3").empty());  // played once each

  struct refusal {
    const char* what;
    std::function<bool()> call;
  };
  // Each call must be refused for its own reason while the options are still on and the
  // application is active, so neither of those can be the cause.
  for (const auto& r : std::vector<refusal>{
           {"no item at 1", [&] { return sm().play_effect(1); }},
           {"level 0", [&] { return sm().play_effect(0, 0); }},
           {"music level 0", [&] { return sm().play_bgm(0, 0); }},
           {"no track at 3", [&] { return sm().play_bgm(3); }},
           {"none", [&] { return sm().play_bgm(99); }},
       })
    EXPECT_FALSE(r.call()) << r.what;
  logic::game::save_data::getInstance().set_use_effect(false);
  EXPECT_FALSE(sm().play_effect(0));
  // Switched on again so that the refusals that follow can come only from the application state.
  logic::game::save_data::getInstance().set_use_effect(true);
  test::fake<test::fake_app_state>().on_is_gpu_started = [] { return false; };
  EXPECT_FALSE(sm().play_effect(0));
  EXPECT_FALSE(sm().play_bgm(0));
}

// Sounds that start later (an effect asked for during its load, the next track after a
// fade-out) stay silent when the application went to the background in between.
TEST_F(sound_test, a_sound_due_to_start_later_stays_silent_in_the_background) {
  bool active = true;
  // The fake reads active by reference, so changing the variable later moves the application to
  // the background and back in the middle of the test.
  test::fake<test::fake_app_state>().on_is_gpu_started = [&] { return active; };
  sm().load();
  // Accepted although the file is still loading; the sound is due when the load completes, by
  // which time the application is in the background.
  EXPECT_TRUE(sm().play_effect(sound::sound_enum::SOUND_PICK, 1));
  active = false;
  pump();
  EXPECT_TRUE(out_->levels_of("pick.mp3").empty());

  active = true;
  ASSERT_TRUE(sm().play_bgm(sound::sound_enum::BGM_OUTGAME, 1, false));
  // Starts the old track's fade and leaves the new one waiting behind it; the application goes to
  // the background before the new one's turn comes.
  ASSERT_TRUE(sm().play_bgm(sound::sound_enum::BGM_INGAME, 1));
  active = false;
  seconds(3);
  EXPECT_TRUE(out_->levels_of("outgame.mp3").empty());
  EXPECT_TRUE(out_->levels_of("ingame.mp3").empty());
}

TEST_F(sound_test, a_play_during_the_load_waits_and_a_missing_file_stays_silent) {
  // Marked before load is called, because the recording output settles each load's result at the
  // moment it is asked for.
  out_->missing.insert(content() + "sound/effect/shake.mp3");
  sm().load();
  EXPECT_TRUE(sm().play_effect(sound::sound_enum::SOUND_PICK, 1));
  EXPECT_TRUE(sm().play_effect(sound::sound_enum::SOUND_PICK, 2));  // the last request wins
  EXPECT_TRUE(out_->playing.empty());
  pump();
  // A single channel at level 2: the second request replaced the first instead of adding to it.
  EXPECT_EQ(out_->levels_of("pick.mp3"), std::vector<double>{2});
  EXPECT_FALSE(sm().play_effect(sound::sound_enum::SOUND_SHAKE));
  EXPECT_TRUE(sm().stop_effect(sound::sound_enum::SOUND_PICK, false));
  EXPECT_TRUE(out_->levels_of("pick.mp3").empty());
  // There is no effect at index 1, so there is nothing to stop and the call reports false.
  EXPECT_FALSE(sm().stop_effect(1));
}

}  // namespace
}  // namespace vesk
