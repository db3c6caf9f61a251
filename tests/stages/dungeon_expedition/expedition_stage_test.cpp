// The expedition stage watched live: entered by its game type, it fields the dungeon's
// party against the saved boss, shows the expedition panel, writes the boss's live hp
// back when it saves, and leaves for the world when the boss cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/data/local_data.h"
#include "contents/expedition/ui/reward_clear/reward_clear.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/save_data.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/pet/ui/pet.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/display_renderer.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_expedition/bg_deco/bg_deco_cursed_door.h"
#include "stages/dungeon_expedition/controller.h"
#include "stages/dungeon_expedition/dungeon_expedition_enum.h"
#include "stages/dungeon_expedition/game_ui/hud/hud_btm.h"
#include "stages/dungeon_expedition/game_ui/ui_dungeon_info/ui_dungeon_info.h"
#include "stages/dungeon_expedition/scene/bg_deco_scene.h"
#include "stages/dungeon_expedition/scene/ui_scene.h"
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"
#include "stages/dungeon_expedition/util/util_bg_manager.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/hud/btn_control.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "support/server/net_test_env.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice_abstract.h"

namespace dungeon_battle_test {
namespace {

using vesk::contents::dungeon::logic::dungeon_info_manager;
namespace en = vesk::stages::dungeon_expedition::dungeon_expedition_enum;
using vesk::stages::dungeon_expedition::stage_dungeon_expedition;

constexpr unsigned CURSED_DOOR = 28;
constexpr int GAME_TYPE_CURSED_DOOR = 7;

class expedition_stage : public battle_stage_fixture {
 protected:
  expedition_stage()
      : battle_stage_fixture(CURSED_DOOR, GAME_TYPE_CURSED_DOOR, [] { return stage_dungeon_expedition::create(); }) {}
  void SetUp() override {
    battle_stage_fixture::SetUp();
    auto& owned = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
    ASSERT_NE(owned.add_item(3, false), nullptr);
    ASSERT_TRUE(records().get_item(CURSED_DOOR)->party_info()->party_set(0, 3, true));
    ASSERT_TRUE(records().start_expedition(CURSED_DOOR));
    full_hp_ = info().hp();
    info().set_hp(std::floor(full_hp_ / 2));
  }
  void TearDown() override {
    vesk::contents::expedition::logic::data::local_data::getInstance().clear();
    battle_stage_fixture::TearDown();
  }
  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
  static vesk::contents::expedition::api::expedition_info& info() {
    return *records().get_expedition_info(CURSED_DOOR);
  }
  stage_dungeon_expedition* stage() const { return dynamic_cast<stage_dungeon_expedition*>(battle_stage()); }
  std::shared_ptr<vesk::obj::unit::unit> boss() const {
    auto cs = stage() ? stage()->character_scene() : nullptr;
    return cs && cs->enemy_team() ? cs->enemy_team()->get_boss() : nullptr;
  }
  double full_hp_ = 0;
};

TEST_F(expedition_stage, the_party_fights_the_saved_boss_under_the_expedition_panel) {
  enter();
  ASSERT_TRUE(until_state(en::STATE_BATTLE)) << "state " << state();
  EXPECT_EQ(visited_.front() == en::STATE_INTRO || visited_.front() == -1, true);
  const auto b = boss();
  ASSERT_TRUE(b);
  EXPECT_LE(b->hp(), std::floor(full_hp_ / 2));
  EXPECT_GT(b->hp(), 1);
  auto* ui = stage()->expedition_ui_scene();
  ASSERT_TRUE(ui);
  auto* hud = dynamic_cast<vesk::stages::dungeon_expedition::game_ui::hud::hud_btm*>(ui->hud_btm());
  ASSERT_TRUE(hud && hud->dungeon_info());
  const auto& panel = *hud->dungeon_info();
  EXPECT_EQ(panel.monster_index(), 67);
  EXPECT_EQ(panel.lv(), 1);
  EXPECT_NE(panel.txt_title()->text().find("Lv.1"), std::string::npos) << panel.txt_title()->text();
  EXPECT_NE(panel.txt_clear()->text().find("100"), std::string::npos) << panel.txt_clear()->text();
  // The cursed door's light stands in the decoration layer.
  auto* decos = stage()->bg_deco();
  ASSERT_TRUE(decos);
  auto door = std::dynamic_pointer_cast<vesk::stages::dungeon_expedition::bg_deco::bg_deco_cursed_door>(decos->item());
  ASSERT_TRUE(door) << "no cursed-door light";
  EXPECT_TRUE(door->is_loaded());
  ASSERT_TRUE(door->light());
  frames_until([] { return false; }, 1500);
  // The watched boss's hp shows on the boss gauge, so the player sees how far it is.
  auto* gauge = stage()->boss_gauge();
  ASSERT_TRUE(gauge) << "no boss gauge";
  EXPECT_TRUE(gauge->visible());
  EXPECT_GE(gauge->get_bounds(nullptr).y, 50) << "below the currency bar, not under it";
  EXPECT_FALSE(door->light()->visible()) << "without its skeleton the light shows no stand-in figure";
  EXPECT_TRUE(vesk::platform::capture_png(*display_, std::string(VESK_BINARY_DIR "/screens/expedition_stage_28.png")));
}

// The watched fight runs on automatic: entering it puts a manual choice back to
// automatic, the expedition's pets cast on their own, and its control button shows
// automatic and refuses a switch.
TEST_F(expedition_stage, watching_fights_on_automatic_and_its_bar_puts_the_control_back_to_automatic) {
  auto& settings = vesk::logic::game::save_data::getInstance();
  settings.set_control_type(1);
  enter();
  ASSERT_TRUE(until_state(en::STATE_BATTLE)) << "state " << state();
  EXPECT_EQ(settings.control_type(), 0) << "every battle stage starts in automatic control";
  EXPECT_EQ(settings.battle_control_type(), 0);
  const auto& pets = vesk::logic::battle::battle_manager::getInstance().my_pet_list();
  ASSERT_TRUE(pets && pets->unit_count() > 0);
  const auto pet = std::dynamic_pointer_cast<vesk::obj::pet::ui::pet>(pets->get_unit_using_list_index(0));
  ASSERT_TRUE(pet);
  EXPECT_TRUE(pet->is_skill_auto());
  auto* hud = stage()->expedition_ui_scene()->hud_btm();
  ASSERT_TRUE(hud && hud->btn_control() && hud->btn_control()->img_auto());
  EXPECT_TRUE(hud->refresh_control());
  EXPECT_FLOAT_EQ(hud->btn_control()->img_auto()->alpha(), 1.0F);
  hud->btn_control()->btn()->dispatch_event_with(vesk::platform::display_events::TRIGGERED);
  EXPECT_EQ(settings.control_type(), 0) << "the button only says the fight is automatic";
}

// The cursed door's light: the skeletal light of its own file, made unscaled and without
// the touch animation at (0, 8) of the decoration layer, the door reporting itself
// loaded at once; the list keeps it for its type and lets it go for any other.
TEST_F(expedition_stage, the_cursed_doors_light_stands_at_0_8_of_the_decoration_layer) {
  enter();
  ASSERT_TRUE(until_state(en::STATE_BATTLE)) << "state " << state();
  auto* layer = stage()->expedition_bg_deco_scene();
  auto* decos = stage()->bg_deco();
  ASSERT_TRUE(layer && decos);
  auto door = std::dynamic_pointer_cast<vesk::stages::dungeon_expedition::bg_deco::bg_deco_cursed_door>(decos->item());
  ASSERT_TRUE(door && door->is_loaded());
  const auto& light = door->light();
  ASSERT_TRUE(light);
  EXPECT_TRUE(light->filename().ends_with("skeleton/cursed_door/cursed_door_light.skpack")) << light->filename();
  double x = 0;
  double y = 0;
  for (const vesk::platform::display_object* n = light.get(); n && n != layer; n = n->parent()) {
    x += n->x();
    y += n->y();
    EXPECT_FLOAT_EQ(n->scale_x(), 1);
    EXPECT_FLOAT_EQ(n->scale_y(), 1);
  }
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 8);
  EXPECT_EQ(light->parent(), door.get());
  EXPECT_TRUE(door->reset());
  EXPECT_TRUE(decos->refresh(4)) << "in place already";
  EXPECT_EQ(decos->item(), door);
  EXPECT_TRUE(decos->refresh(3));
  EXPECT_EQ(decos->item(), nullptr) << "another type lets the light go";
  EXPECT_FALSE(decos->refresh(4)) << "made again: it waits for its load event";
}

// At level 320 the cursed door's boss has ten times its level's hp in the background run;
// watching it keeps that hp, so a saved hp far above the plain maximum goes on as it was.
TEST_F(expedition_stage, a_watched_boss_keeps_its_multiplied_hp) {
  ASSERT_TRUE(records().set_current_stage(CURSED_DOOR, 320, true));
  ASSERT_EQ(info().lv(), 320);
  const auto stat = info().get_unit_stat();
  ASSERT_TRUE(stat);
  const double full = stat->hp();
  const double saved = std::floor(full * 0.8);
  info().set_hp(saved);
  enter();
  ASSERT_TRUE(until_state(en::STATE_BATTLE)) << "state " << state();
  const auto b = boss();
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->max_hp(), full);
  EXPECT_LE(b->hp(), saved);
  EXPECT_GT(b->hp(), full / 10) << "more than the plain maximum is left";
  auto* c = dynamic_cast<vesk::stages::dungeon_expedition::controller*>(stage()->controller());
  ASSERT_TRUE(c && c->save_basic_info());
  EXPECT_GT(info().hp(), full / 10);
}

TEST_F(expedition_stage, saving_writes_the_live_boss_hp_into_the_expedition) {
  enter();
  ASSERT_TRUE(until_state(en::STATE_BATTLE)) << "state " << state();
  frames_until([] { return false; }, 3000);
  const auto b = boss();
  ASSERT_TRUE(b);
  const double live = b->hp();
  auto* c = dynamic_cast<vesk::stages::dungeon_expedition::controller*>(stage()->controller());
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->save_basic_info());
  EXPECT_DOUBLE_EQ(info().hp(), live);
  EXPECT_TRUE(info().is_playing());
}

TEST_F(expedition_stage, the_bosss_death_clears_the_expedition_and_its_popup_leads_back_to_the_world) {
  // A boss one hit from its end.
  info().set_hp(2);
  const double rubies = vesk::logic::user::user_data::getInstance().ruby();
  enter();
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  constexpr unsigned CLEAR_POPUP = vesk::common_lib::popup::popup_enums::POPUP_EXPEDITION_REWARD_CLEAR;
  ASSERT_TRUE(frames_until([&] { return popups.is_show(CLEAR_POPUP); }, 60000)) << "state " << state();
  EXPECT_EQ(state(), en::STATE_CLEAR);
  EXPECT_FALSE(info().is_playing());
  EXPECT_EQ(records().get_current_stage(CURSED_DOOR), 2);
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().ruby(), rubies + 100);
  auto w = std::dynamic_pointer_cast<vesk::contents::expedition::ui::reward_clear::reward_clear>(
      popups.get_popup(CLEAR_POPUP));
  ASSERT_TRUE(w);
  w->on_confirm();
  ASSERT_TRUE(frames_until([] { return vesk::common_lib::stage::stage_manager::getInstance().current_stage_id() == 1; },
                           20000));
  // Nothing of the finished fight is written back over the reset expedition.
  EXPECT_FALSE(info().is_playing());
  EXPECT_DOUBLE_EQ(info().hp(), -1);
}

// The stage never fails; when the whole party has fallen the player is told so.
TEST_F(expedition_stage, the_fall_of_the_whole_party_is_told) {
  enter();
  ASSERT_TRUE(until_state(en::STATE_BATTLE)) << "state " << state();
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  constexpr unsigned NOTICE = vesk::common_lib::popup::popup_enums::POPUP_NOTICE;
  int told = 0;
  const std::string fallen = "파티가 모두 쓰러졌습니다. 원정은 계속되며, 나가기로 돌아갈 수 있습니다.";
  ASSERT_TRUE(vesk::obj::team::util::util_my_team::getInstance().dead_all());
  frames_until(
      [&] {
        auto toast = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice_abstract>(popups.get_popup(NOTICE));
        if (toast && popups.is_show(NOTICE) && toast->msg() == fallen && told == 0) ++told;
        return false;
      },
      3000);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(state(), en::STATE_BATTLE) << "the fight goes on";
}

// The watched boss belongs to the stage alone: with the whole party fallen and the
// background play running for more than a timer period, it neither drains nor clears the
// watched expedition, while another expedition's dead boss is cleared over the view; that
// clear's popup, once confirmed, leaves the view up (only the watched dungeon's own
// clear popup leads back to the world).
TEST_F(expedition_stage, a_fallen_partys_boss_is_left_to_the_view_while_another_expedition_clears) {
  constexpr int SLIME_CAVE = 29;
  auto& owned = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  ASSERT_NE(owned.add_item(4, false), nullptr);
  ASSERT_TRUE(records().get_item(SLIME_CAVE)->party_info()->party_set(0, 4, true));
  ASSERT_TRUE(records().start_expedition(SLIME_CAVE));
  enter();
  ASSERT_TRUE(until_state(en::STATE_BATTLE)) << "state " << state();
  vesk::test::go_online();
  vesk::logic::game::game_etc_manager::getInstance().set_did_receive_my_info(true);
  ASSERT_TRUE(vesk::obj::team::util::util_my_team::getInstance().dead_all());
  records().get_expedition_info(SLIME_CAVE)->set_hp(0);
  const double watched = boss()->hp();
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  constexpr unsigned CLEAR_POPUP = vesk::common_lib::popup::popup_enums::POPUP_EXPEDITION_REWARD_CLEAR;
  ASSERT_TRUE(frames_until([&] { return popups.is_show(CLEAR_POPUP); }, 65000)) << "the 60 s background step";
  EXPECT_FALSE(records().get_expedition_info(SLIME_CAVE)->is_playing()) << "the other expedition is cleared";
  auto w = std::dynamic_pointer_cast<vesk::contents::expedition::ui::reward_clear::reward_clear>(
      popups.get_popup(CLEAR_POPUP));
  ASSERT_TRUE(w);
  w->on_confirm();
  frames_until([] { return false; }, 65000);
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), CURSED_DOOR);
  EXPECT_EQ(state(), en::STATE_BATTLE) << "the watched fight goes on";
  EXPECT_TRUE(info().is_playing());
  EXPECT_EQ(records().get_current_stage(CURSED_DOOR), 1);
  ASSERT_TRUE(boss());
  EXPECT_DOUBLE_EQ(boss()->hp(), watched);
  EXPECT_FALSE(popups.is_show(CLEAR_POPUP));
}

TEST_F(expedition_stage, a_boss_that_cannot_be_made_leads_back_to_the_world) {
  auto& table = vesk::contents::expedition::logic::data::local_data::getInstance();
  table.clear();
  ASSERT_TRUE(table.load_text("[]"));
  enter();
  ASSERT_TRUE(frames_until([] { return vesk::common_lib::stage::stage_manager::getInstance().current_stage_id() == 1; },
                           20000));
}

}  // namespace
}  // namespace dungeon_battle_test

namespace dungeon_battle_test {
namespace {

// Read from each expedition's descriptor (its .scenery).
TEST(expedition_scenery, each_dungeon_has_its_background_the_door_its_light_and_the_door_and_golem_room_weather) {
  using vesk::stages::dungeon_expedition::util::util_bg_manager;
  EXPECT_EQ(util_bg_manager::bg_type_of(28), 302);
  EXPECT_EQ(util_bg_manager::bg_type_of(29), 303);
  EXPECT_EQ(util_bg_manager::bg_type_of(30), 308);
  EXPECT_EQ(util_bg_manager::bg_type_of(32), 311);
  EXPECT_EQ(util_bg_manager::bg_type_of(20), -1);
  EXPECT_EQ(util_bg_manager::bg_deco_type_of(28), 4) << "the cursed door's light";
  for (int stage : {29, 30, 32, 20}) EXPECT_EQ(util_bg_manager::bg_deco_type_of(stage), -1) << stage;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(util_bg_manager::bg_particle_of(29, -1), 0);
    EXPECT_EQ(util_bg_manager::bg_particle_of(30, -1), 0);
    for (int stage : {28, 32}) {
      const int t = util_bg_manager::bg_particle_of(stage, 3);
      EXPECT_TRUE(t == 0 || t == 1) << t;
    }
  }
}

}  // namespace
}  // namespace dungeon_battle_test
