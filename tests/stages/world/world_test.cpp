// The world lobby stage: what a show leaves behind (game type, the row of units, the
// picture), the back key's exit question, the alternating lobby music, unit touches, the
// crystal, the popups and server checks after a return, the dungeon entry, the pet and
// skill refreshes of the character row, and the infinity lobby's background chooser.
#include <any>
#include <nlohmann/json.hpp>
#include <string>

#include "back_btn_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/monster/ui/my_monster_list.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"
#include "platform/display/anim/juggler.h"
#include "sound/sound_enum.h"
#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/world/brain.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/game_ui/deco/duran.h"
#include "stages/world/infinity_lobby/util_bg_manager.h"
#include "stages/world/scene/character_scene.h"
#include "stages/world/scene/deco_btm_scene.h"
#include "stages/world/scene/deco_scene.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/world_enum.h"
#include "support/fake_services.h"
#include "support/lobby_fixture.h"
#include "support/skill_tables.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/gpu/decoration.h"
#include "ui/gpu/particle_obj.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace lobby_test {
namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::logic::game::game_enum;
using vesk::logic::game::game_manager;
using vesk::ui::popup::gpu::popup_manager;

// The lambdas given to frames_until below capture nothing, yet call state(), world() and
// current_stage(). Those helpers must therefore stay static or free functions; as plain members
// they would no longer compile there.
class world_stage : public lobby_fixture {
 protected:
  // Sends a press and a release of pointer 0 through the display, not a direct call on the button,
  // so a box lying over the target can take the touch. The centre is worked out once before the
  // press: bounds at x 100 with width 80 give 140 for both events, even if the press changes the
  // object's size. One frame follows, so longer reactions need a run_ms after the tap.
  void tap(const vp::display_object& in_obj) {
    auto r = in_obj.get_bounds(display_.get());
    display_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
    display_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
    frame();
  }
};

TEST_F(world_stage, a_show_leaves_game_type_zero_and_the_party_in_a_row_behind_the_heroine) {
  lobby();
  EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_NORMAL);
  EXPECT_EQ(state(), 0);
  EXPECT_TRUE(world()->ui_scene()->visible());
  EXPECT_TRUE(save_screen("lobby.png"));

  // The intro's four pets, lined up at the resting spot.
  auto scene = world()->character_scene();
  ASSERT_TRUE(scene->reset_for_intro_type1());
  ASSERT_TRUE(scene->refresh_pos());
  auto hero = world()->hero();
  EXPECT_FLOAT_EQ(hero->x(), static_cast<float>(vesk::logic::enums::WIDTH * 0.74 + 100));
  EXPECT_FLOAT_EQ(hero->y(), 505);
  // Carries the left edge of the unit ahead, starting with the heroine's, so the row is checked by
  // its gaps and not by fixed places. With her left edge at 1000 the first pet must end at 950; if
  // that pet is 100 wide its left edge is 850 and the next must end at 800. Sky types hang at y
  // 420, the others share her ground line.
  double left = hero->left();
  for (const auto& p : scene->pet_list()->data()) {
    EXPECT_NEAR(p->right(), left - 50, 0.5);
    const bool sky = vesk::obj::unit::unit_manager::is_sky_type(
        vesk::obj::unit::unit_manager::getInstance().get_unit_pos_type(p.get()));
    EXPECT_FLOAT_EQ(p->y(), sky ? 420 : 505);
    left = p->left();
  }
}

TEST_F(world_stage, the_back_key_asks_before_it_exits) {
  lobby();
  event_log log;
  // The log is attached before the loop and is not emptied between the cases, so its count runs on
  // through both of them.
  log.watch(game_manager::getInstance(), {game_enum::EVENT_EXIT_GAME});
  struct answer_case {
    const char* name;
    unsigned button;
    // Total exits logged once this case is answered, not the number the case adds. That ties the
    // order of the rows: "no" leaves 0 and "yes" then makes 1, whereas the other way round "no"
    // would already find 1.
    int exits;
  };
  for (const auto& c : {answer_case{"no", vesk::ui::popups::common::common_popup::BTN_CANCEL, 0},
                        answer_case{"yes", vesk::ui::popups::common::common_popup::BTN_OK, 1}}) {
    SCOPED_TRACE(c.name);
    // A toast showing when the question comes is closed, so that it covers nothing.
    ASSERT_TRUE(vesk::logic::notice::notice_manager::getInstance().show_notice("보상을 받았습니다.", true));
    run_ms(100);
    ASSERT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE));
    // One press has two effects to wait for, the toast closing and the question opening; the
    // checks after the 600 ms look at both.
    vesk::back_btn_manager::getInstance().touch_back_btn();
    run_ms(600);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE));
    auto box = std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON));
    ASSERT_TRUE(box && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
    EXPECT_EQ(box->btn(vesk::ui::popups::common::common_popup::BTN_OK)->text(), "네");
    EXPECT_EQ(box->btn(vesk::ui::popups::common::common_popup::BTN_CANCEL)->text(), "아니오");
    if (c.button == vesk::ui::popups::common::common_popup::BTN_OK) {
      EXPECT_TRUE(save_screen("lobby_exit.png"));
    }
    tap(*box->btn(c.button));
    run_ms(600);
    EXPECT_EQ(log.count(game_enum::EVENT_EXIT_GAME), c.exits);
  }
}

// A notice that waits for its answer and that the back key never closes (the version low, the
// update, the ban, the duplicate login, the forced exit, the server copy's choice, a confirm off
// the back-key stack), on each of the box layers: with nothing of the back-key stack beneath it
// the back key asks the lobby's exit question over it, whose 아니오 (or a second back key) leaves
// the notice as it was; over the settings the back key closes nothing and asks nothing.
TEST_F(world_stage, the_back_key_over_a_notice_asks_to_exit_over_it_and_never_closes_what_lies_beneath) {
  lobby();
  auto& popups = popup_manager::getInstance();
  event_log log;
  log.watch(game_manager::getInstance(), {game_enum::EVENT_EXIT_GAME});
  using vesk::ui::popups::common::common_popup;
  // Gives the exit question while it is open and null otherwise. Visibility is tested first, so
  // whatever get_popup returns for a hidden box is not taken for an open question.
  const auto question = [&popups]() -> std::shared_ptr<common_popup> {
    if (!popups.is_show(popup_enums::POPUP_COMMON)) return nullptr;
    return std::dynamic_pointer_cast<common_popup>(popups.get_popup(popup_enums::POPUP_COMMON));
  };
  // The 700 ms let the box that the key opens or closes finish its change, so that is_show is read
  // on a settled screen.
  const auto back_key = [this] {
    vesk::back_btn_manager::getInstance().touch_back_btn();
    run_ms(700);
  };
  // Seven notices, each tried over the idle lobby and over the settings, make fourteen rounds on
  // one lobby. A notice added here has to close through hide(), since that is how a round is
  // cleared.
  const unsigned notices[] = {popup_enums::POPUP_VERSION_LOW,   popup_enums::POPUP_UPDATE_CONFIRM,
                              popup_enums::POPUP_BAN,           popup_enums::POPUP_DUPLICATE,
                              popup_enums::POPUP_EXIT_FORCE,    popup_enums::POPUP_DATA_SYNC_FROM_SERVER,
                              popup_enums::POPUP_COMMON_CONFIRM};
  for (const unsigned notice : notices) {
    for (const bool settings_beneath : {false, true}) {
      SCOPED_TRACE(std::to_string(notice) + (settings_beneath ? " over the settings" : " over the idle lobby"));
      if (settings_beneath) {
        ASSERT_TRUE(popups.show(popup_enums::POPUP_OPTION));
        run_ms(700);
        ASSERT_TRUE(popups.is_show(popup_enums::POPUP_OPTION));
      }
      // The common confirm takes texts and a callback and so has its own call; the others open by
      // their number. Of these POPUP_UPDATE_CONFIRM is handed a bool as its data, the rest an
      // empty std::any.
      if (notice == popup_enums::POPUP_COMMON_CONFIRM)
        ASSERT_TRUE(popups.show_common_confirm_popup(
            "확인", "?", [] {}, false));
      else
        ASSERT_TRUE(popups.show(notice, notice == popup_enums::POPUP_UPDATE_CONFIRM ? std::any(false) : std::any()));
      run_ms(700);
      ASSERT_TRUE(popups.is_show(notice));
      back_key();
      EXPECT_TRUE(popups.is_show(notice)) << "the notice stays for its answer";
      if (settings_beneath) {
        EXPECT_TRUE(popups.is_show(popup_enums::POPUP_OPTION)) << "nothing beneath the notice closes";
        EXPECT_EQ(question(), nullptr) << "the settings stand between the notice and the lobby";
      } else {
        // The exit question, over the notice: a finger reaches its 아니오.
        auto asked = question();
        // Expected and then tested with an if, not asserted: an ASSERT would leave the whole test
        // here, skipping the hides at the end of the round and the notices still to come.
        EXPECT_NE(asked, nullptr) << "the lobby's exit question";
        if (asked) {
          tap(*asked->btn(common_popup::BTN_CANCEL));
          run_ms(700);
          EXPECT_EQ(question(), nullptr) << "its 아니오 reached it and closed it";
          EXPECT_TRUE(popups.is_show(notice));
          EXPECT_EQ(popups.box_over_back_key(), static_cast<int>(notice)) << "the notice on top as it was";
          back_key();
          EXPECT_NE(question(), nullptr) << "asked again";
          back_key();
          EXPECT_EQ(question(), nullptr) << "a second back key closes the question";
          EXPECT_TRUE(popups.is_show(notice));
        }
      }
      // The log covers the whole test and the question is answered with 아니오 or the back key, so
      // the total stays 0 in each round. The hides that follow drop their results because some of
      // these boxes are not open, such as the settings in the idle round.
      EXPECT_EQ(log.count(game_enum::EVENT_EXIT_GAME), 0);
      (void)popups.hide(notice);
      (void)popups.hide(popup_enums::POPUP_OPTION);
      (void)popups.hide(popup_enums::POPUP_COMMON);
      run_ms(700);
    }
  }
}

TEST_F(world_stage, the_lobby_music_switches_tune_on_every_show_and_music_request) {
  // The index is a static that outlives the stage, so the test first makes sure it starts from -1.
  // From there the steps can be followed by number: the first show gives 0, the music event 1, the
  // second show 0 again.
  ASSERT_EQ(vesk::sound::sound_enum::BGM_OUTGAME_INDEX, -1);
  lobby();
  EXPECT_EQ(vesk::sound::sound_enum::BGM_OUTGAME_INDEX, 0) << "the first lobby plays BGM_OUTGAME";
  game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
  EXPECT_EQ(vesk::sound::sound_enum::BGM_OUTGAME_INDEX, 1);
  world()->hide();
  // Hiding drops the brain and the next show builds a new one, which is why the test waits for
  // state 0 again before it reads the index.
  EXPECT_FALSE(world()->brain());
  world()->show();
  ASSERT_TRUE(frames_until([] { return state() == 0; }, 5000));
  EXPECT_EQ(vesk::sound::sound_enum::BGM_OUTGAME_INDEX, 0);
  // After the hide, the lobby hears nothing more.
  world()->hide();
  // A lobby still listening would move the index from 0 to 1 here, so an unchanged 0 shows that
  // the hide took its listener away.
  game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
  EXPECT_EQ(vesk::sound::sound_enum::BGM_OUTGAME_INDEX, 0);
}

TEST_F(world_stage, a_touch_on_the_heroine_opens_her_card_unless_a_popup_is_open) {
  lobby();
  auto hero = world()->hero();
  // Any popup left open by the lobby's arrival would block the card, as the second half of this
  // test shows, so the screen is emptied first.
  popup_manager::getInstance().hide_all();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_UNIT,
                                             std::static_pointer_cast<vesk::obj::unit::unit>(hero));
  run_ms(600);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_HERO_CARD));
  popup_manager::getInstance().hide_all();
  popup_manager::getInstance().show(popup_enums::POPUP_PVP_SELECT);
  run_ms(600);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_UNIT,
                                             std::static_pointer_cast<vesk::obj::unit::unit>(hero));
  run_ms(600);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_HERO_CARD));
}

TEST_F(world_stage, the_infinity_lobby_chooser) {
  vesk::stages::world::infinity_lobby::util_bg_manager chooser;
  // Before its first refresh the chooser has no background, which it reports as -1. The same value
  // later stands for a part the table does not give, such as the decoration at level 1, so -1
  // alone does not tell an unused chooser from a missing part.
  EXPECT_EQ(chooser.bg_type(), -1);
  ASSERT_TRUE(chooser.refresh(1, false));
  EXPECT_EQ(chooser.bg_type(), 309);
  EXPECT_EQ(chooser.field_type(), 301);
  EXPECT_EQ(chooser.bg_particle_type(), 3);
  EXPECT_EQ(chooser.bg_deco_type(), -1);
  EXPECT_EQ(chooser.bg_effect_type(), 0);
  ASSERT_TRUE(chooser.refresh(1, true));
  EXPECT_EQ(chooser.bg_effect_type(), 0);
  ASSERT_TRUE(chooser.refresh(11, false));
  EXPECT_EQ(chooser.bg_effect_type(), -1) << "from level 11 the table enables no effect here";
  EXPECT_TRUE(chooser.clear());
  // clear is final for a chooser: the very call that succeeded at first is now refused and leaves
  // all six values at -1. Whoever needs a background after a clear has to make a new chooser.
  EXPECT_FALSE(chooser.refresh(1, false));
  for (int t : {chooser.bg_type(), chooser.bg_deco_type(), chooser.bg_effect_type(), chooser.bg_particle_type(),
                chooser.field_type(), chooser.stage_lv()})
    EXPECT_EQ(t, -1);
}

TEST_F(world_stage, the_infinity_lobby_shows_its_background_smoke_and_walking_duran) {
  // The dungeon record has to be in place before lobby() runs, because the kind of lobby and its
  // background are settled while it is built.
  set_dungeon(21, 40, 40);
  lobby();
  EXPECT_EQ(stage_world::current_lobby_kind(), stage_world::lobby_kind::infinity_lobby);
  ASSERT_TRUE(world()->bg_manager());
  EXPECT_EQ(world()->bg_manager()->bg_type(), 309);
  EXPECT_EQ(world()->bg_manager()->field_type(), 301);
  // Duran walks from the left edge along y 230.
  const auto duran = world()->deco_btm_scene()->duran();
  ASSERT_NE(duran, nullptr);
  EXPECT_EQ(duran->y(), 230);
  EXPECT_TRUE(duran->visible());
  // The range holds because he has only just set out when lobby() returns. A longer wait before
  // this check would carry him past 50 without anything being wrong with his walk.
  EXPECT_GT(duran->x(), 0);
  EXPECT_LT(duran->x(), 50);
  EXPECT_TRUE(save_screen("lobby_infinity.png"));
}

}  // namespace
}  // namespace lobby_test

namespace lobby_test {
namespace {

TEST_F(world_stage, the_crystal_shows_in_the_dragon_room_between_the_dragons_clear_and_the_trial_intro) {
  // The crystal needs three things at once: the dragon cleared, the trial intro not yet done and
  // no infinity lobby. The second row meets them all, and each other row breaks just one of them.
  struct crystal_case {
    const char* name;
    bool dragon_cleared;
    bool trial_intro_done;
    int infinity_stage;
    bool crystal;
  };
  const std::vector<crystal_case> cases = {
      {"dragon not cleared", false, false, 0, false},
      {"dragon cleared", true, false, 0, true},
      {"trial intro done", true, true, 0, false},
      {"infinity lobby", true, false, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument is what tells the rows apart: 2 counts as stage 1 cleared, while 1 leaves
    // the dragon still to be beaten.
    set_dungeon(23, 1, c.dragon_cleared ? 2 : 1);
    set_dungeon(21, c.infinity_stage, c.infinity_stage);
    // The opening and the dragon scenes seen, which would otherwise play here.
    vesk::tutorial::tutorial_data_manager::getInstance().clear();
    for (int id : {1, 9, 28}) vesk::tutorial::tutorial_data_manager::getInstance().push_data(id, true);
    // The clear above also removes the 31 that the third row pushes. Without it the fourth row
    // would find the trial intro done and hide the crystal for that reason, not for the infinity
    // lobby.
    if (c.trial_intro_done) vesk::tutorial::tutorial_data_manager::getInstance().push_data(31, true);
    lobby();
    auto deco = world()->deco_scene();
    ASSERT_TRUE(deco && deco->crystal() && deco->arrow());
    EXPECT_EQ(deco->crystal()->visible(), c.crystal);
    EXPECT_EQ(deco->arrow()->visible(), c.crystal);
    EXPECT_EQ(world()->is_crystal_mode(), c.crystal);
    // In crystal mode the lobby keeps its overlay and the currency bar hidden.
    EXPECT_EQ(world()->ui_scene()->visible(), !c.crystal);
    if (c.crystal) {
      EXPECT_TRUE(save_screen("lobby_crystal.png"));
    }
    // The lobby has to be torn down before the next row, as the crystal is decided by the data
    // read when it is built. A missing brain is the sign that the old one is gone.
    stage_manager::getInstance().change_stage(20);
    ASSERT_TRUE(frames_until([] { return !world()->brain(); }, 1000));
  }
}

TEST_F(world_stage, the_crystal_of_the_dragon_room_asks_before_the_trial_intro_starts) {
  set_dungeon(23, 1, 2);
  std::vector<int> started;
  // Stands in for the tutorial service and notes each type it is asked to start, answering true as
  // if the start had worked. It is set before lobby() so that starts made during the build land
  // here too.
  vesk::test::fake<vesk::test::fake_tutorial>().on_start = [&](int in_type) {
    started.push_back(in_type);
    return true;
  };
  lobby();
  // Drops whatever the arrival in the lobby has started, so that the list holds only what the
  // crystal causes: nothing after the touch, and exactly one 31 after the confirm button.
  started.clear();
  world()->deco_scene()->on_crystal_touch();
  run_ms(600);
  auto box = std::dynamic_pointer_cast<vesk::ui::popups::common_confirm::common_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(box && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(started.empty());
  tap(*box->btn_action());
  run_ms(600);
  EXPECT_EQ(started, std::vector<int>{31});
}

}  // namespace
}  // namespace lobby_test

namespace lobby_test {
namespace {

TEST_F(world_stage, the_dragon_room_lights_its_sky_over_the_screen_width_until_a_dungeon_entry) {
  lobby();
  auto btm = world()->deco_btm_scene();
  const auto light = btm->light();
  ASSERT_NE(light, nullptr);
  EXPECT_NE(light->full_path().find("worldmap_light"), std::string::npos);
  ASSERT_TRUE(light->is_loaded());
  EXPECT_EQ(light->emitter_x(), 0);
  EXPECT_EQ(light->emitter_y(), 0);
  EXPECT_EQ(light->emitter_x_variance(), vesk::logic::enums::WIDTH);
  EXPECT_EQ(light->emitter_y_variance(), 500);
  EXPECT_TRUE(light->is_playing());
  EXPECT_TRUE(light->visible());
  // No frame runs between this event and the checks, so the light has to stop and hide inside the
  // event's own dispatch. Hiding it at the end of the layer's fade would fail here.
  game_manager::getInstance().dispatch_event("enter_dungeon_dragon");
  EXPECT_FALSE(light->visible()) << "hidden at once with the layer's fade";
  EXPECT_FALSE(light->is_playing());
}

TEST_F(world_stage, a_dungeon_entry_from_the_lobby_needs_idle_and_darkens_the_room) {
  lobby();
  // The state is forced out of idle to show that the entry event is then ignored. The second entry
  // uses the trial and not the dragon, so the game type also tells which of the two events was
  // taken.
  ASSERT_TRUE(world()->brain()->change_state(vesk::stages::world::world_enum::STATE_INTRO_MOVE));
  game_manager::getInstance().dispatch_event("enter_dungeon_dragon");
  EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_NORMAL) << "refused outside idle";
  ASSERT_TRUE(world()->brain()->change_state(vesk::stages::world::world_enum::STATE_IDLE));
  game_manager::getInstance().dispatch_event("enter_dungeon_trial");
  EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_DUNGEON_TRIAL);
  // The darkening takes time, unlike the change of game type, which is checked right after the
  // dispatch. By the end of the 2100 ms the room must stand at -0.73, with the overlay and the
  // bottom decoration gone.
  run_ms(2100);
  auto* bg = dynamic_cast<vesk::stages::ingame_abstract::bg::bg_list*>(world()->bg());
  ASSERT_TRUE(bg);
  EXPECT_NEAR(bg->bright(), -0.73, 0.01);
  EXPECT_FALSE(world()->ui_scene()->visible());
  EXPECT_FALSE(world()->deco_btm_scene()->visible());
}

// The room's breathing is a look of the room, not of the battle: the game speed leaves it.
TEST_F(world_stage, the_room_breathes_in_real_time_at_any_game_speed) {
  lobby();
  auto* bg = dynamic_cast<vesk::stages::ingame_abstract::bg::bg_list*>(world()->bg());
  ASSERT_TRUE(bg);
  // Starts the breathing at this point, so that the 1000 ms below are measured from the beginning
  // of its first step.
  ASSERT_TRUE(bg->ani_normal());
  // At three times the speed, 1 s would cover the whole 3 s step and reach -0.2 if the room
  // followed the game's clock. In real time it covers a third, about -0.067, and the tolerance of
  // 0.02 keeps the two well apart.
  vesk::platform::juggler::main().set_time_scale(3);
  run_ms(1000);
  // The main juggler is shared, so its scale goes back to 1 before anything is checked. No ASSERT
  // stands between the two settings, as one that failed would leave the test with the scale still
  // at 3.
  vesk::platform::juggler::main().set_time_scale(1);
  EXPECT_NEAR(bg->bright(), -0.2 / 3, 0.02) << "a third of the 3 s step to -0.2";
}

// Left for the main dungeon while it still waits for its atlas (the headless start's
// old race): the lobby stops its build and never shows itself over the battle.
TEST_F(world_stage, a_lobby_left_while_it_builds_never_shows_itself_over_the_next_stage) {
  auto& stages = stage_manager::getInstance();
  // The stage is changed directly and not through lobby(), which returns only with a finished
  // lobby; this test needs the moment before the build.
  ASSERT_TRUE(stages.change_stage(1));
  ASSERT_EQ(world()->brain(), nullptr) << "the outgame atlas arrives on a later frame";
  ASSERT_TRUE(stages.change_stage(20));
  // No frame has run between the two changes of stage, so the lobby is left with its build still
  // pending. The 3 s give a late atlas time to arrive and a build that was not stopped time to
  // show itself.
  run_ms(3000);
  EXPECT_EQ(current_stage(), 20u);
  EXPECT_FALSE(world()->visible());
  EXPECT_EQ(world()->brain(), nullptr);
  // Coming back builds and shows it as ever.
  ASSERT_TRUE(stages.change_stage(1));
  ASSERT_TRUE(frames_until([] { return state() == 0; }, 5000));
  EXPECT_TRUE(world()->visible());
}

// Tutorials skipped while idle may start again once the player has left the lobby or
// the battle they were skipped on.
TEST_F(world_stage, leaving_the_lobby_or_a_battle_lifts_the_idle_skips) {
  auto& stages = stage_manager::getInstance();
  auto& tutorials = vesk::tutorial::tutorial_manager::getInstance();
  ASSERT_TRUE(stages.change_stage(1));
  ASSERT_TRUE(frames_until([] { return state() == 0; }, 5000));
  // Pushed after the lobby has reached idle, so the skip can only be lifted by leaving it. The
  // second half does the same from the battle, with another type so that the two checks do not
  // mix.
  tutorials.push_skip_type(4);
  ASSERT_TRUE(stages.change_stage(20));
  run_ms(500);
  EXPECT_FALSE(tutorials.is_skip_type(4));
  tutorials.push_skip_type(2);
  ASSERT_TRUE(stages.change_stage(1));
  run_ms(500);
  EXPECT_FALSE(tutorials.is_skip_type(2));
}

TEST_F(world_stage, the_headless_start_presses_start_once_the_lobby_has_arrived) {
  EXPECT_FALSE(world()->press_start()) << "not built";
  // Asked for before the stage change, while press_start itself still returns false: the request
  // waits and is carried out once the lobby is ready.
  stage_world::press_start_once_arrived();
  ASSERT_TRUE(stage_manager::getInstance().change_stage(1));
  // Keeps the state seen on the first frame in which the button reads as clicked; -1 means not
  // pressed yet, and later frames do not overwrite it.
  int pressed_in = -1;
  // Polled from the first frame of the build, when the overlay and its button may not exist yet,
  // hence the test of each pointer on the way.
  auto btn_clicked = [] {
    auto w = world();
    return w && w->ui_scene() && w->ui_scene()->btn_start() && w->ui_scene()->btn_start()->did_click();
  };
  ASSERT_TRUE(frames_until(
      [&] {
        if (pressed_in < 0 && btn_clicked()) pressed_in = state();
        return pressed_in >= 0;
      },
      5000));
  // Pressed in the idle lobby: the exit walk follows, then the main dungeon.
  EXPECT_EQ(pressed_in, static_cast<int>(vesk::stages::world::world_enum::STATE_MOVE));
  ASSERT_TRUE(frames_until([] { return current_stage() == 20; }, 10000));
  run_ms(1000);
  EXPECT_FALSE(world()->visible());
  // Once only: the next lobby is left alone.
  ASSERT_TRUE(stage_manager::getInstance().change_stage(1));
  ASSERT_TRUE(frames_until([] { return state() == 0; }, 5000));
  run_ms(500);
  EXPECT_EQ(state(), 0);
  EXPECT_FALSE(btn_clicked());
}

}  // namespace
}  // namespace lobby_test

namespace lobby_test {
namespace {

TEST_F(world_stage, coming_back_from_a_stage_shows_its_return_popups_and_asks_the_server_what_is_due) {
  // One way back into the lobby. The dungeon record and the soul stones are set before the stage
  // named by from is entered, and the other fields are what must be seen after the return.
  struct return_case {
    const char* name;
    unsigned from;
    int bolteron_stage;
    int soul_stones;
    bool time_away_asked;
    unsigned popup;  // 0: none of the return popups
  };
  // Only the expedition asks about the time away. The two bolteron rows mark the border of popup
  // 109, which comes at stage 51 and not at 50; the soul stones bring 110 whatever their source
  // stage has to show.
  const std::vector<return_case> cases = {
      {"main dungeon", 20, 1, 0, false, 0},
      {"expedition", 28, 1, 0, true, 0},
      {"pvp", 34, 1, 0, false, popup_enums::POPUP_PVP_SELECT},
      {"bolteron at 51", 31, 51, 0, false, 109},
      {"bolteron at 50", 31, 50, 0, false, 0},
      {"soul stones granted", 21, 1, 3, false, 110},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The hooks below hold references to these locals, so both are made anew in each pass and the
    // hooks are replaced before the pass changes any stage. The counts thus start at 0 for each
    // row.
    int time_away = 0, end_time = 0, background = 0, stones = c.soul_stones;
    vesk::test::fake<vesk::test::fake_offline_mode>().on_check_take_reward = [&] {
      ++time_away;
      return true;
    };
    vesk::test::fake<vesk::test::fake_offline_mode>().on_game_end_time_update = [&] {
      ++end_time;
      return true;
    };
    vesk::test::fake<vesk::test::fake_expedition>().on_play_background = [&] {
      ++background;
      return true;
    };
    // The pair acts as a small store: the lobby reads the stones here and empties it through the
    // reset hook. In the last row 3 must fall to 0, so that the same grant is not shown on the
    // next return.
    vesk::test::fake<vesk::test::fake_dungeon>().on_take_soul_stone = [&] { return stones; };
    vesk::test::fake<vesk::test::fake_dungeon>().on_reset_take_soul_stone = [&] { stones = 0; };
    set_dungeon(31, c.bolteron_stage, c.bolteron_stage);
    ASSERT_TRUE(stage_manager::getInstance().change_stage(c.from));
    run_ms(100);
    // Popups opened by the stage just entered are closed, so that what is found after lobby()
    // comes from the return alone.
    popup_manager::getInstance().hide_all();
    lobby();
    run_ms(600);
    EXPECT_EQ(time_away, c.time_away_asked ? 1 : 0);
    // Refused or not asked, the end time is updated and the background expeditions checked.
    EXPECT_EQ(end_time, c.time_away_asked ? 0 : 1);
    EXPECT_EQ(background, c.time_away_asked ? 0 : 1);
    EXPECT_EQ(stones, 0);
    // Each row checks all three kinds, so a wrong popup fails as well as a missing one. A row with
    // 0 matches none of them and expects all three closed.
    for (unsigned kind : {popup_enums::POPUP_PVP_SELECT, 109u, 110u})
      EXPECT_EQ(popup_manager::getInstance().is_show(kind), kind == c.popup) << kind;
    ASSERT_TRUE(stage_manager::getInstance().change_stage(20));
    ASSERT_TRUE(frames_until([] { return !world()->brain(); }, 1000));
  }
}

}  // namespace
}  // namespace lobby_test

namespace lobby_test {
namespace {

TEST_F(world_stage, a_pet_refresh_changes_only_the_pet_it_names_and_minus_one_rebuilds_the_row) {
  auto& infos = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  auto& parties = vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance();
  // The pets are owned before they are put in a party. Pet 3 is owned but left out at first, so
  // that it can join the row later.
  for (int index : {1, 3, 8}) ASSERT_TRUE(infos.add_item(index, false));
  ASSERT_TRUE(parties.party_set(0, 0, 1, false, false));
  ASSERT_TRUE(parties.party_set(0, 1, 8, false, false));
  lobby();
  auto pets = world()->character_scene()->pet_list();
  auto indices = [&] {
    std::vector<int> out;
    for (const auto& p : pets->data())
      if (p) out.push_back(p->index());  // a removed unit leaves its slot empty
    return out;
  };
  ASSERT_EQ(indices(), (std::vector<int>{1, 8}));
  // Holding the old unit here keeps it alive, so its address cannot be given to a new one. The
  // last check, that the row's first unit is another object, relies on that.
  const auto first = pets->data()[0];
  auto refresh = [](int in_index) { vesk::obj::pet::logic::pet_manager::getInstance().dispatch_refresh(in_index); };

  // The party is changed first and the refresh names the pet afterwards, since the refresh
  // compares the row with the party as it stands then. Pet 3 takes slot 2 and so comes after 1 and
  // 8.
  ASSERT_TRUE(parties.party_set(0, 2, 3, false, false));
  refresh(3);
  EXPECT_EQ(indices(), (std::vector<int>{1, 8, 3}));
  EXPECT_EQ(pets->data()[0], first) << "the others are not rebuilt";
  ASSERT_TRUE(parties.party_remove(0, 8));
  refresh(8);
  EXPECT_EQ(indices(), (std::vector<int>{1, 3}));
  refresh(15);  // in no party and without a unit
  EXPECT_EQ(indices(), (std::vector<int>{1, 3}));
  refresh(-1);
  EXPECT_EQ(indices(), (std::vector<int>{1, 3}));
  EXPECT_NE(pets->data()[0], first) << "-1 makes the row anew";
}

}  // namespace
}  // namespace lobby_test

namespace lobby_test {
namespace {

TEST_F(world_stage, equipping_a_monster_skill_brings_its_monster_and_another_skill_or_set_takes_it_away) {
  vesk::test::load_skill_tables();
  namespace sk = vesk::contents::skill::logic;
  auto& skills = sk::skill_manager::getInstance();
  constexpr int MONSTER_SKILL = 14;  // summons monster 48
  // Looks for the first of the skills 0 to 39 that has data but no monster, so the test does not
  // depend on a fixed number for it. It stays -1 if there is none, which the assert below catches.
  int plain = -1;
  for (int i = 0; i < 40 && plain < 0; ++i)
    if (auto d = skills.get_data(i); d && !d->monster_data()) plain = i;
  ASSERT_GE(plain, 0);
  ASSERT_TRUE(sk::info::skill_info_manager::getInstance().add_item(MONSTER_SKILL, false, false));
  lobby();
  auto monsters = world()->character_scene()->monster_list();
  // Counts the filled slots rather than taking the size of the list, because a removed unit leaves
  // an empty slot behind.
  auto count = [&] {
    int n = 0;
    for (const auto& m : monsters->data()) n += m != nullptr;
    return n;
  };
  // Sends only the event and equips nothing in the skill manager, so the row is driven by the two
  // numbers in the data: the monster of prev_index goes, that of current_index comes. A prev_index
  // of -1 means the slot was empty.
  auto equip = [&](int in_prev, int in_current) {
    skills.dispatch_event_with(sk::skill_manager::EVENT_EQUIP_SKILL,
                               nlohmann::json{{"prev_index", in_prev}, {"current_index", in_current}});
  };
  ASSERT_EQ(count(), 0);
  equip(-1, MONSTER_SKILL);
  ASSERT_EQ(count(), 1);
  EXPECT_EQ(monsters->data()[0]->index(), 48);
  equip(plain, plain);
  EXPECT_EQ(count(), 1) << "a plain skill over a plain one changes nothing";
  equip(MONSTER_SKILL, plain);
  EXPECT_EQ(count(), 0);
  // A change of skill set brings the new set's monster skill, here none.
  equip(-1, MONSTER_SKILL);
  ASSERT_EQ(count(), 1);
  auto& sets = sk::set_info::skill_set_info_manager::getInstance();
  // Makes sure that the first slot of set 1 is empty. If it held a monster skill, the count after
  // the change would be 1 and say nothing about the old monster leaving.
  ASSERT_EQ(sets.get_skill_index(1, 0), -1);
  sets.set_current_set_index(1);
  EXPECT_EQ(count(), 0);
  vesk::test::clear_skill_tables();
}

}  // namespace
}  // namespace lobby_test
