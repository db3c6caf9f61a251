// A new player's first hour of game time, offline, through the document object and its
// real services: a scripted player taps whatever a tutorial points at (or its line when it
// points at nothing), closes with the back key any window left open, presses the lobby's
// start, and once the level-up tutorial has taught it taps the battle's character bar to
// level the party up. Nothing may stall: no tutorial step waits long enough for the idle
// skip to end it, no window stays open, and the battle moves on (a new stage, act or
// tutorial step) within a battle's time limit. Then the player goes home, the game is
// stopped and started again on the same data folder, and the save carries on.
//
// An hour is 216,000 frames of 1000/60 ms: about 2.5 s in the optimised build, 35 s in an
// unoptimised debug build and 105 s under the sanitizers, a third of the suite's limit of
// 300 s a test on a quiet machine; the sanitized build, which runs beside the rest of its
// suite, plays the first 35 minutes instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "back_btn_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "main_document.h"
#include "obj/hero/logic/hero_manager.h"
#include "platform/core/clock.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"
#include "platform/display/button.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/util/util_check_stage_fail.h"
#include "stages/world/stage_world.h"
#include "support/shell_fixture.h"
#include "support/touch_area.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/text_button.h"

namespace first_hour_test {

namespace fs = std::filesystem;
using vesk::common_lib::stage::stage_enum;
using vesk::common_lib::stage::stage_manager;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::tutorial::tutorial_enum;

constexpr int STORY_DUNGEON = 20;
constexpr int FPS = 60;
constexpr int HOUR = 60 * 60 * FPS;
// The sanitized build plays the first 35 minutes: they hold every tutorial and the first
// boss the hour brings, at about half the hour's 105 s there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int PLAYED = 35 * 60 * FPS;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int PLAYED = 35 * 60 * FPS;
#else
constexpr int PLAYED = HOUR;
#endif
#else
constexpr int PLAYED = HOUR;
#endif
// The player acts ten times a second.
constexpr int PLAYER_EVERY = 6;
// A tutorial step the player can go on from goes on within a few taps; the idle skip ends
// a run after 60 s, so a step still waiting at 30 s waits for nothing the player can do.
constexpr int STEP_LIMIT = 30 * FPS;
// A window the back key does not close within this long stays over the game.
constexpr int WINDOW_LIMIT = 10 * FPS;
// One battle may last until its time limit fails it; the walk to the next wave and the
// result come on top.
constexpr int BATTLE_LIMIT =
    static_cast<int>(vesk::stages::ingame_abstract::util::util_check_stage_fail::DURATION + 120) * FPS;

class first_hour : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    vesk::platform::seed_random(20);
    data_ = fs::path(VESK_BINARY_DIR) / "test-tmp" / "first-hour";
    fs::remove_all(data_);
    fs::create_directories(data_);
    boot();
  }
  void TearDown() override {
    shut();
    shell_fixture::TearDown();
    vesk::platform::local_storage::getInstance().clear();
  }
  // The game started on the data folder, as the binary does: its store, its log, the
  // document of the default mode.
  void boot() {
    ASSERT_TRUE(vesk::platform::local_storage::getInstance().open((data_ / "storage.db").string()));
    vesk::platform::open_log_file(data_ / vesk::platform::LOG_FILE_NAME);
    stage_ = vesk::platform::display_stage::create(1360, 768);
    ASSERT_TRUE(vesk::conf::select_mode("release_mobile_one_store"));
    doc_ = std::make_unique<vesk::main_document>(*stage_, 1360, 768, 60, [] {});
    ASSERT_TRUE(doc_->init());
  }
  // The game stopped as a player closes it: the binary writes the last moments of play
  // before the store closes.
  void shut() {
    if (doc_) doc_->save_before_exit();
    doc_.reset();
    if (stage_) stage_->dispose();
    stage_.reset();
    vesk::platform::local_storage::getInstance().close();
    vesk::platform::close_log_file();
  }
  // A new process on the same folder: every singleton back to its start.
  void restart() {
    shut();
    shell_test::reset_shell();
    vesk::logic::enums::set_screen_metrics(1360, 768, 768, 60);
    boot();
  }

  void frame() { vesk::test::frame(stage_.get(), 1000.0 / FPS, false); }
  void click(float in_x, float in_y) {
    stage_->on_pointer_down(0, in_x, in_y);
    stage_->on_pointer_up(0, in_x, in_y);
  }
  // The rectangle the tutorial's mask leaves open; empty when there is none.
  static vesk::platform::rectangle hole() {
    const auto& mask = tutorials().gpu_mask();
    if (!mask) return {};
    using part = vesk::tutorial::ui::gpu_mask::part;
    const auto& left = mask->rect_of(part::LEFT);
    const auto& top = mask->rect_of(part::TOP);
    const auto& right = mask->rect_of(part::RIGHT);
    const auto& bottom = mask->rect_of(part::BOTTOM);
    if (!left || !top || !right || !bottom || !left->visible()) return {};
    return {left->width(), top->height(), right->x() - left->width(), bottom->y() - top->height()};
  }
  static unsigned stage_id() { return stage_manager::getInstance().current_stage_id(); }
  static vesk::tutorial::tutorial_manager& tutorials() { return vesk::tutorial::tutorial_manager::getInstance(); }
  static const vesk::tutorial::tutorial_data_manager& finished() {
    return vesk::tutorial::tutorial_data_manager::getInstance();
  }
  static int playing() { return tutorials().is_playing(0) ? tutorials().current_type() : 0; }
  static vesk::stages::ingame_abstract::stage_ingame_abstract* battle() {
    return dynamic_cast<vesk::stages::ingame_abstract::stage_ingame_abstract*>(
        stage_manager::getInstance().current_stage().get());
  }
  // The windows on show, as "kind,kind,"; empty when none.
  static std::string open_windows() {
    auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
    std::string kinds;
    for (auto k : popups.show_popup_index_vec())
      if (popups.is_show(k)) kinds += std::to_string(k) + ",";
    return kinds;
  }
  static double gold() { return vesk::logic::user::user_data::getInstance().gold(); }
  static int hero_level() { return vesk::obj::hero::logic::hero_manager::getInstance().level(); }
  static int best_stage() { return dungeon_info_manager::getInstance().get_max_stage_all_time(STORY_DUNGEON); }
  static int current_stage() { return dungeon_info_manager::getInstance().get_current_stage(STORY_DUNGEON); }

  // One action of the player.
  void play() {
    if (tutorials().is_playing(0)) {
      const auto h = hole();
      if (h.width > 0 && h.height > 0) {
        // The hole is what the step points at: the touch area of that control. A step
        // shown while its screen still comes in (an entry curtain, a window on its way)
        // is checked again until the player's tap goes on.
        const std::pair<int, int> step{playing(), tutorials().current_step()};
        if (auto it = holes_.find(step); it == holes_.end() || !it->second.empty())
          holes_[step] = vesk::test::hole_mismatch(*stage_, h);
        click(h.x + h.width / 2, h.y + h.height / 2);
      } else {
        click(680, 400);
      }
      return;
    }
    if (!open_windows().empty()) {
      (void)vesk::back_btn_manager::getInstance().touch_back_btn();
      return;
    }
    const auto& current = stage_manager::getInstance().current_stage();
    if (stage_id() == stage_enum::ID_WORLD) {
      auto world = std::dynamic_pointer_cast<vesk::stages::world::stage_world>(current);
      if (world && world->is_settled()) (void)world->press_start();
      return;
    }
    if (stage_id() != stage_enum::ID_DUNGEON_STORY || !finished().is_exist(tutorial_enum::TYPE_LEVEL_UP)) return;
    auto* b = battle();
    auto* bar = b ? b->character_info() : nullptr;
    if (!bar || bar->item_vec().empty()) return;
    const auto& slot = bar->item_vec()[taps_++ % bar->item_vec().size()];
    if (!slot || !slot->stage() || !slot->visible()) return;
    const auto r = slot->get_bounds(nullptr);
    click(r.x + r.width / 2, r.y + r.height / 2);
  }

  // What moves the game on: the stage kind, the battle's stage and act, the running
  // tutorial and its step.
  struct moment {
    unsigned stage = 0;
    int level = -1, act = -1, tutorial = 0, step = -1;
    bool operator==(const moment&) const = default;
  };
  static moment now() {
    moment m{stage_id(), -1, -1, playing(), tutorials().is_playing(0) ? tutorials().current_step() : -1};
    if (auto* b = battle(); b && b->game_data_abstract()) {
      m.level = b->game_data_abstract()->stage_level();
      m.act = b->game_data_abstract()->act();
    }
    return m;
  }
  static std::string describe(const moment& in_m) {
    std::ostringstream out;
    out << "stage kind " << in_m.stage << ", stage " << in_m.level << " act " << in_m.act << ", tutorial "
        << in_m.tutorial << " step " << in_m.step << ", windows [" << open_windows() << "], best " << best_stage()
        << ", heroine level " << hero_level() << ", gold " << gold();
    return out.str();
  }

  // Plays in_frames frames; fails at the first stall. The tutorials seen running are
  // added to io_met.
  void play_for(int in_frames, std::set<int>& io_met) {
    moment last = now();
    int last_change = 0, step_since = 0, window_since = -1;
    for (int f = 0; f < in_frames; ++f) {
      if (f % PLAYER_EVERY == 0) play();
      frame();
      const moment m = now();
      if (m.tutorial) io_met.insert(m.tutorial);
      if (m.tutorial != last.tutorial || m.step != last.step) step_since = f;
      if (!(m == last)) last_change = f;
      last = m;
      const bool window = !m.tutorial && !open_windows().empty();
      if (!window) window_since = -1;
      if (window && window_since < 0) window_since = f;
      ASSERT_FALSE(m.tutorial && f - step_since > STEP_LIMIT)
          << "a tutorial step the player cannot go on from, at frame " << f << ": " << describe(m);
      ASSERT_FALSE(window_since >= 0 && f - window_since > WINDOW_LIMIT)
          << "a window the back key does not close, at frame " << f << ": " << describe(m);
      ASSERT_LE(f - last_change, BATTLE_LIMIT) << "nothing moved on, at frame " << f << ": " << describe(m);
    }
  }

  std::vector<std::string> log_lines_with(const std::string& in_part) const {
    std::ifstream in(data_ / vesk::platform::LOG_FILE_NAME);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);)
      if (line.find(in_part) != std::string::npos) found.push_back(line);
    return found;
  }
  std::vector<std::string> log_errors() const {
    std::ifstream in(data_ / vesk::platform::LOG_FILE_NAME);
    std::vector<std::string> errors;
    for (std::string line; std::getline(in, line);)
      if (line.find(" E [") != std::string::npos) errors.push_back(line);
    return errors;
  }

  fs::path data_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::unique_ptr<vesk::main_document> doc_;
  unsigned taps_ = 0;
  // Per (tutorial, step) with a hole: empty when the hole was its control's touch area.
  std::map<std::pair<int, int>, std::string> holes_;
};

TEST_F(first_hour, a_new_player_plays_an_hour_offline_without_a_dead_end_and_the_save_carries_on) {
  std::set<int> met;
  play_for(PLAYED, met);
  if (HasFatalFailure()) return;

  // What a new player meets in the first hour, each run to its end and recorded: the
  // remembrance and the opening, the first pet draw (cut short offline, where draws need
  // the server), the level-up, speed and tap tutorials, the second pet draw, the skill
  // tutorial, and the story scene before the boss of stage 100.
  const int expected[] = {
      tutorial_enum::TYPE_INTRO_REMEMBRANCE, tutorial_enum::TYPE_INTRO,      tutorial_enum::TYPE_PET_TAKE_1,
      tutorial_enum::TYPE_LEVEL_UP,          tutorial_enum::TYPE_SPEED_BUFF, tutorial_enum::TYPE_TAP_DRAGON,
      tutorial_enum::TYPE_PET_TAKE_2,        tutorial_enum::TYPE_SKILL,      tutorial_enum::TYPE_STAGE_100_START};
  for (int type : expected) {
    SCOPED_TRACE("tutorial " + std::to_string(type));
    EXPECT_TRUE(met.count(type)) << "never started";
    EXPECT_TRUE(finished().is_exist(type)) << "not recorded as finished";
  }
  for (const auto& [step, mismatch] : holes_)
    EXPECT_EQ(mismatch, "") << "tutorial " << step.first << " step " << step.second;
  // The two free pet draws the tutorials lead to are refused offline, each traced with its
  // reason; both tutorials end there with the message that says so. The hour's warnings
  // are one line, the start without a server: no refused request adds one.
  std::size_t draws_refused = 0;
  for (const auto& line : traces_) draws_refused += line.rfind("[Session] pick_free refused: ", 0) == 0;
  EXPECT_EQ(draws_refused, 2u);
  const auto warnings = log_lines_with(" W [");
  EXPECT_EQ(warnings.size(), 1u);
  for (const auto& line : warnings)
    EXPECT_TRUE(
        line.ends_with(" W [Session] offline: no game server given; online features are refused for this "
                       "run, until the game is started with --server in a row that uses one"))
        << line;
  EXPECT_GE(best_stage(), 100) << "the first boss is reached within the hour";
  EXPECT_GE(hero_level(), 20);
  EXPECT_EQ(log_errors(), std::vector<std::string>{});

  // The player goes home from the battle (which saves what the battle earned) and closes
  // the game in the lobby.
  ASSERT_EQ(stage_id(), stage_enum::ID_DUNGEON_STORY) << describe(now());
  auto* hud = battle()->hud_btm();
  ASSERT_TRUE(hud && hud->btn_back());
  const auto home = hud->btn_back()->get_bounds(nullptr);
  click(home.x + home.width / 2, home.y + home.height / 2);
  for (int i = 0; i < 30; ++i) frame();
  auto question = std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(
      vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(vesk::common_lib::popup::popup_enums::POPUP_COMMON));
  ASSERT_TRUE(question && question->visible()) << "the home button asks first";
  const auto yes = question->btn(vesk::ui::popup::gpu::common_popup_btn_data::INDEX_YES);
  ASSERT_TRUE(yes);
  const auto yes_rect = yes->get_bounds(nullptr);
  click(yes_rect.x + yes_rect.width / 2, yes_rect.y + yes_rect.height / 2);
  const auto settled = [] {
    auto world =
        std::dynamic_pointer_cast<vesk::stages::world::stage_world>(stage_manager::getInstance().current_stage());
    return world && world->is_settled();
  };
  ASSERT_TRUE(vesk::test::frames_until(stage_.get(), settled, 60 * FPS, 1000.0 / FPS, false)) << describe(now());
  const int best = best_stage(), stage = current_stage();
  const double gold_before = gold();
  const int level_before = hero_level();
  std::set<int> done_before;
  for (int type : met)
    if (finished().is_exist(type)) done_before.insert(type);

  // A new process on the same folder boots into the lobby with what the hour earned and
  // its finished tutorials, goes back into the main dungeon at the saved stage, and plays
  // on with no finished tutorial again.
  restart();
  ASSERT_TRUE(vesk::test::frames_until(stage_.get(), settled, 120 * FPS, 1000.0 / FPS, false)) << describe(now());
  EXPECT_EQ(best_stage(), best);
  EXPECT_EQ(current_stage(), stage);
  EXPECT_EQ(hero_level(), level_before);
  EXPECT_EQ(gold(), gold_before);
  for (int type : done_before) EXPECT_TRUE(finished().is_exist(type)) << "tutorial " << type << " forgotten";
  std::set<int> met_again;
  bool entered = false;
  for (int f = 0; f < 60 * FPS && !entered && !HasFatalFailure(); f += PLAYER_EVERY) {
    play_for(PLAYER_EVERY, met_again);
    auto* b = battle();
    entered = stage_id() == stage_enum::ID_DUNGEON_STORY && b && b->game_data_abstract() &&
              b->game_data_abstract()->stage_level() > 0;
  }
  ASSERT_TRUE(entered) << describe(now());
  EXPECT_EQ(battle()->game_data_abstract()->stage_level(), stage);
  play_for(5 * 60 * FPS, met_again);
  for (int type : met_again) EXPECT_FALSE(done_before.count(type)) << "tutorial " << type << " ran again";
  EXPECT_GE(hero_level(), level_before);
  EXPECT_GE(best_stage(), best);
  EXPECT_EQ(log_errors(), std::vector<std::string>{});

  // The player closes the game in the middle of a battle: what its last seconds earned
  // is there after the next start.
  ASSERT_EQ(stage_id(), stage_enum::ID_DUNGEON_STORY) << describe(now());
  const double gold_at_exit = gold();
  const int level_at_exit = hero_level();
  restart();
  ASSERT_TRUE(vesk::test::frames_until(stage_.get(), settled, 120 * FPS, 1000.0 / FPS, false)) << describe(now());
  EXPECT_EQ(gold(), gold_at_exit);
  EXPECT_EQ(hero_level(), level_at_exit);
}

}  // namespace first_hour_test
