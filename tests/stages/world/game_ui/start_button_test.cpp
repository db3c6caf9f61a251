// The lobby's start button: its gates at stages 1,000 / 1,001 and 2,000 / 2,001, the game
// type it picks, the one accepted tap per visit and the stage line.
#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "stages/world/game_ui/btn_start.h"
#include "support/fake_services.h"
#include "support/lobby_fixture.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace lobby_test {
namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::logic::game::game_enum;
using vesk::logic::game::game_manager;
using vesk::logic::lang::lang_enum;
using vesk::stages::world::game_ui::btn_start;
using vesk::ui::popup::gpu::popup_manager;

// Serves both as the id that push_data marks as done and as the type the tutorial fake answers
// for, so a finished and a running intro concern the same tutorial.
constexpr int TUTO_TRIAL_INTRO = 31;

class start_button : public lobby_fixture {
 protected:
  // Leaves the button unrefreshed: each test sets its dungeons first and then decides whether to
  // call refresh(), since one case needs the state before it.
  std::shared_ptr<btn_start> make() {
    auto b = btn_start::create();
    display_->add_child(b);
    return b;
  }
  // Sends a real press and release to the centre of the inner button, in display coordinates, so
  // the tap goes through the display's own input path; the frame afterwards lets the result take
  // effect.
  void tap(btn_start& in_btn) {
    auto r = in_btn.btn()->get_bounds(display_.get());
    display_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
    display_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
    frame();
  }
};

TEST_F(start_button, the_gates_of_the_main_dungeon) {
  struct gate_case {
    const char* name;
    int main_stage;
    bool dragon_cleared;
    bool trial_intro_done;
    bool trial_intro_running;
    bool trial_cleared;
    std::optional<std::uint32_t> refusal;  // none: allowed
  };
  // The pairs 1000/1001 and 2000/2001 pin the last open and first closed stage. At 1500 a cleared
  // dragon is not enough: the intro must be finished or running. Clearing the trial does not open
  // 2001, it only changes the refusal to COMING_SOON.
  const std::vector<gate_case> cases = {
      {"stage 1000 before the dragon", 1000, false, false, false, false, std::nullopt},
      {"stage 1001 before the dragon", 1001, false, false, false, false, lang_enum::STAGE_1001_NOT_ENABLE},
      {"dragon cleared, trial intro never finished", 1500, true, false, false, false, lang_enum::MOVE_DEVILDOM_DESC},
      {"the trial intro running", 1500, true, false, true, false, std::nullopt},
      {"stage 2000 before the trial", 2000, true, true, false, false, std::nullopt},
      {"stage 2001 before the trial", 2001, true, true, false, false, lang_enum::STAGE_2001_NOT_ENABLE},
      {"stage 2001 after the trial", 2001, true, true, false, true, lang_enum::COMING_SOON},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set_dungeon(20, c.main_stage, c.main_stage);
    // Only the third argument decides "cleared" here: 2 for yes, 1 for no.
    set_dungeon(23, 1, c.dragon_cleared ? 2 : 1);
    set_dungeon(26, 1, c.trial_cleared ? 2 : 1);
    // The tutorial records sit in a singleton, so without this a finished intro would carry over
    // into later rows.
    vesk::tutorial::tutorial_data_manager::getInstance().clear();
    if (c.trial_intro_done) vesk::tutorial::tutorial_data_manager::getInstance().push_data(TUTO_TRIAL_INTRO, true);
    vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = [&](int in_type) {
      return c.trial_intro_running && in_type == TUTO_TRIAL_INTRO;
    };
    auto b = make();
    b->refresh();
    EXPECT_EQ(b->gate_refusal(), c.refusal);
  }
}

TEST_F(start_button, a_refused_tap_opens_one_message_and_leaves_the_button_usable) {
  set_dungeon(20, 1001, 1001);
  event_log log;
  log.watch(game_manager::getInstance(), {game_enum::EVENT_ENTER_GAME});
  auto b = make();
  b->refresh();
  tap(*b);
  run_ms(600);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  // A refused tap must not use up the visit's single accepted one, or the second tap below could
  // never enter the game.
  EXPECT_FALSE(b->did_click());
  EXPECT_EQ(log.count(game_enum::EVENT_ENTER_GAME), 0);
  popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
  run_ms(600);
  // Judged again: the dragon is cleared now, and tutorial 31 done.
  set_dungeon(23, 1, 2);
  vesk::tutorial::tutorial_data_manager::getInstance().push_data(TUTO_TRIAL_INTRO, true);
  // No refresh() since the progress changed, so the tap itself has to judge the gate anew.
  tap(*b);
  EXPECT_TRUE(b->did_click());
  EXPECT_EQ(log.count(game_enum::EVENT_ENTER_GAME), 1);
  EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_NORMAL);
}

TEST_F(start_button, one_accepted_tap_per_visit_and_the_game_type_of_the_normal_dungeon) {
  struct type_case {
    const char* name;
    bool refresh;
    int infinity_stage;
    int game_type;
  };
  // Stage 5000 in dungeon 21 selects the infinity type although dungeon 20 stands at 2500. The
  // second row has 0 there and skips refresh(), so the same 2500 passes as a normal game.
  for (const auto& c : {type_case{"infinity dungeon, never gated", true, 5000, game_enum::GAME_TYPE_DUNGEON_INFINITY},
                        type_case{"before the first refresh: not gated", false, 0, game_enum::GAME_TYPE_NORMAL}}) {
    SCOPED_TRACE(c.name);
    set_dungeon(20, 2500, 2500);  // the main dungeon's gates would refuse
    set_dungeon(21, c.infinity_stage, c.infinity_stage);
    // A value neither row expects, so the type checked below must come from this row's tap.
    game_manager::getInstance().set_game_type(-1);
    event_log log;
    log.watch(game_manager::getInstance(), {game_enum::EVENT_ENTER_GAME});
    auto b = make();
    if (c.refresh) b->refresh();
    tap(*b);
    // The second tap must add no event: the count stays at 1.
    tap(*b);
    EXPECT_EQ(log.count(game_enum::EVENT_ENTER_GAME), 1);
    EXPECT_EQ(game_manager::getInstance().game_type(), c.game_type);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  }
}

TEST_F(start_button, the_stage_line_names_the_next_stage) {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  set_dungeon(20, 345, 345);
  auto b = make();
  b->refresh();
  EXPECT_EQ(b->dungeon_index(), 20);
  std::string expected = lang.get_text(lang_enum::STAGE);
  // Built from the language text, so rewording it does not break the test; the text must contain
  // "{0}", as replace throws when find returns npos.
  expected.replace(expected.find("{0}"), 3, "345");
  EXPECT_EQ(b->txt_stage()->text(), expected);
  // Dungeon 20 keeps its 345, yet a begun dungeon 21 takes over both the index and the line.
  set_dungeon(21, 12, 12);
  b->refresh();
  EXPECT_EQ(b->dungeon_index(), 21);
  expected = lang.get_text(lang_enum::INFINITY_MODE);
  expected.replace(expected.find("{0}"), 3, "12");
  EXPECT_EQ(b->txt_stage()->text(), expected);
}

}  // namespace
}  // namespace lobby_test
