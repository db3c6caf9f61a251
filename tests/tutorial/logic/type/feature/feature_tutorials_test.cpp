// The feature tutorials: the kinds the installer makes, tutorial 3 played on the real
// speed-buff window, the reward box tutorial's record taken before its free opening, and
// the goods of the pet draw and equipment tutorials given and recorded in their first step,
// and the artifact and second pet draw tutorials played on their real screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/ui/skill_home/skill_home.h"
#include "contents/skill/ui/skill_manage/skill_have.h"
#include "contents/skill/ui/skill_manage/skill_manage.h"
#include "logic/game/save_data.h"
#include "logic/user/user_data.h"
#include "logic/util/rect.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_special_ability_local_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "platform/display/image.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "support/log_lines.h"
#include "support/server/net_test_env.h"
#include "support/tutorial_fixture.h"
#include "tutorial/logic/type/feature/type_artifact.h"
#include "tutorial/logic/type/feature/type_equipment.h"
#include "tutorial/logic/type/feature/type_pet_take.h"
#include "tutorial/logic/type/feature/type_reinforcement.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/game_speed_buff/game_speed_buff.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::tutorial_test {
namespace {

using tutorial::tutorial_enum;
using tutorial::logic::type::type_factory;

class feature_tutorials : public battle_tutorial_fixture {
 protected:
  // Answers every find request at once with a rectangle, as the screen owning it does.
  void answer_finds() {
    answer_ = platform::listen(
        mgr(), tutorial::tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE,
        [](const platform::common_event&) { mgr().next_step(0, logic::util::rect(100, 180, 200, 260)); });
  }
  platform::listener_handle answer_;
};

TEST_F(feature_tutorials, every_feature_kind_is_made_with_its_script_and_skip_rule) {
  struct row {
    int id;
    int step_end;
    const char* name;
    bool push_data_when_skip = false;
  };
  const row rows[] = {
      {tutorial_enum::TYPE_LEVEL_UP, 6, "level_up"},
      {tutorial_enum::TYPE_TAP_DRAGON, 3, "level_up", true},
      {tutorial_enum::TYPE_SPEED_BUFF, 6, "speed_buff"},
      {tutorial_enum::TYPE_REBIRTH, 6, "rebirth"},
      {tutorial_enum::TYPE_SKILL, 23, "skill"},
      {tutorial_enum::TYPE_MONSTER_SKILL, 23, "monster_skill"},
      {tutorial_enum::TYPE_PET_TAKE_1, 20, "pet_take_1", true},
      {tutorial_enum::TYPE_PET_TAKE_2, 23, "pet_take_2", true},
      {tutorial_enum::TYPE_REWARD_BOX, 32, "reward_box", true},
      {tutorial_enum::TYPE_EQUIPMENT, 53, "equipment", true},
      {tutorial_enum::TYPE_PET_CARD, 1, "pet_card"},
      {tutorial_enum::TYPE_REINFORCEMENT, 29, "reinforcement"},
      {tutorial_enum::TYPE_MISSION, 16, "mission"},
      {tutorial_enum::TYPE_ARTIFACT, 19, "artifact"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    auto kind = type_factory::getInstance().make(r.id, nullptr);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->step_end(), r.step_end);
    EXPECT_EQ(kind->name(), r.name);
    EXPECT_TRUE(kind->use_auto_skip());
    EXPECT_EQ(kind->push_data_when_skip(), r.push_data_when_skip);
  }
}

// The speed tutorial on the real speed-buff window: the control's tap opens it, it points
// at its 3X offer, and the free purchase gives the buff and ends and records the run.
TEST_F(feature_tutorials, speed_buff_tutorial_buys_the_3x_offer_for_free_on_the_real_window) {
  answer_finds();
  auto& settings = logic::game::save_data::getInstance();
  ASSERT_NE(settings.game_speed_buff_type(), 2);
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_SPEED_BUFF));
  ASSERT_TRUE(run_until_loaded());
  run(50);
  // Step 2 points at the game-speed control; its tap reports and opens the window.
  ASSERT_EQ(mgr().current_step(), 2);
  answer_.reset();
  mgr().next_step(0);
  EXPECT_EQ(mgr().current_step(), 3);
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(popups.show(common_lib::popup::popup_enums::POPUP_GAME_SPEED_BUFF, nlohmann::json::object()));
  run(500);
  // The window, once shown, hands over its 3X button; the line waits for a touch.
  ASSERT_EQ(mgr().current_step(), 4);
  tap_at(680, 100);
  run(50);
  ASSERT_EQ(mgr().current_step(), 5);
  auto window = std::dynamic_pointer_cast<ui::popups::game_speed_buff::game_speed_buff>(
      popups.get_popup(common_lib::popup::popup_enums::POPUP_GAME_SPEED_BUFF));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->price_text(), "0");
  auto rect =
      ui::util::gpu::util::get_rect(static_cast<const platform::display_object*>(window->get_card(2).btn.get()));
  ASSERT_TRUE(rect);
  EXPECT_FALSE(is_done(tutorial_enum::TYPE_SPEED_BUFF));
  tap_at(static_cast<float>((rect->left + rect->right) / 2), static_cast<float>((rect->top + rect->bottom) / 2));
  run(100);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_SPEED_BUFF));
  EXPECT_EQ(settings.game_speed_buff_type(), 2);
}

// The free box opening happens inside the tap of step 10: the id must be on record by
// then, so that a run cut short after the opening (game closed) never opens another box.
TEST_F(feature_tutorials, reward_box_is_recorded_before_its_free_opening_and_survives_a_restart) {
  answer_finds();
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_REWARD_BOX));
  ASSERT_TRUE(run_until_loaded());
  run(50);
  // Reports and taps move it on until it points at the direct-open button.
  for (int guard = 0; guard < 20 && mgr().current_step() < 10; ++guard) {
    EXPECT_FALSE(is_done(tutorial_enum::TYPE_REWARD_BOX)) << mgr().current_step();
    mgr().next_step(0);
  }
  ASSERT_EQ(mgr().current_step(), 10);
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_REWARD_BOX));
  // The game closes before the result: the run is forgotten, the record is reloaded.
  const auto saved = tutorial::tutorial_data_manager::getInstance().save();
  mgr().clear();
  tutorial::tutorial_data_manager::getInstance().reset(false);
  ASSERT_TRUE(tutorial::tutorial_data_manager::getInstance().load(&saved));
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_REWARD_BOX));
  EXPECT_FALSE(mgr().start(tutorial_enum::TYPE_REWARD_BOX));
}

// The skill tutorials (10 with skill 4, 11 with the monster skill 17) through the real
// pause menu and skill home: each step goes on by a touch on the control the mask leaves
// open; the skill is bought for free and equipped, and the run ends recorded when the
// pause menu is closed.
TEST_F(feature_tutorials, skill_tutorials_buy_and_equip_their_skill_through_the_real_screens) {
  namespace sk = ::vesk::obj::unit::skill_record;
  ASSERT_TRUE(obj::monster::logic::data::local_data::getInstance().load_data());
  (void)obj::monster::logic::data::monster_special_ability_local_data::getInstance().load_data();
  ASSERT_TRUE(sk::active_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::passive_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::skill_monster_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::skill_hero_data::local_data::getInstance().load_data());
  enter_battle_stage();
  const auto& skills = contents::skill::logic::info::skill_info_manager::getInstance();
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  struct row {
    int id;
    int skill;
    const char* shot;
  };
  const row rows[] = {{tutorial_enum::TYPE_SKILL, 4, "tutorial_skill_shop.png"},
                      {tutorial_enum::TYPE_MONSTER_SKILL, 17, "tutorial_monster_skill_shop.png"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    ASSERT_EQ(skills.get_info(r.skill), nullptr);
    ASSERT_TRUE(mgr().start(r.id));
    ASSERT_TRUE(run_until_loaded());
    open_pause_menu();
    // The pause menu reported its show and pointed at its skill menu.
    ASSERT_EQ(mgr().current_step(), 5);
    const int touched[] = {5, 8, 10, 13, 15, 17, 20, 22};
    const int talks[] = {11, 18};
    for (int guard = 0; guard < 40 && mgr().is_playing(0); ++guard) {
      const int step = mgr().current_step();
      const bool touch = std::find(std::begin(touched), std::end(touched), step) != std::end(touched);
      const bool talk = std::find(std::begin(talks), std::end(talks), step) != std::end(talks);
      ASSERT_TRUE(touch || talk || step == 6) << "stuck at step " << step;
      if (step == 15) {
        // The row's picture has no art in this test, so its touch area is empty: the row
        // gets the tap its picture would pass on.
        auto home = std::dynamic_pointer_cast<contents::skill::ui::skill_home::skill_home>(
            popups.get_popup(common_lib::popup::popup_enums::POPUP_SKILL_HOME));
        ASSERT_TRUE(home && home->manage());
        auto* page = dynamic_cast<contents::skill::ui::skill_manage::skill_have_page*>(home->manage()->current_page());
        ASSERT_TRUE(page && page->have_list());
        auto* item = page->have_list()->get_item_using_skill_index(r.skill);
        ASSERT_NE(item, nullptr);
        item->on_tap();
      } else if (touch) {
        // The shop and owned tabs: the hole is the tab's own rectangle, so a tap at its
        // centre is a tap at the tab's centre.
        if (step == 8 || step == 13) {
          EXPECT_NE(tab_filling_hole(), nullptr) << "step " << step;
        }
        tap_hole();
      }
      if (talk) tap_at(680, 100);
      if (step == 10) {
        EXPECT_NE(skills.get_info(r.skill), nullptr);
      }
      run(500);
      if (step == 8) shot(r.shot);
    }
    EXPECT_FALSE(mgr().is_playing(0)) << "left at step " << mgr().current_step();
    EXPECT_TRUE(is_done(r.id));
    EXPECT_NE(skills.get_info(r.skill), nullptr);
    EXPECT_EQ(popups.get_popup(common_lib::popup::popup_enums::POPUP_PAUSE), nullptr);
  }
}

// The artifact tutorial on the real pause menu and artifact home: the shop tab, the free
// purchase of artifact 0, the owned tab, the home's close button and the menu's close
// button, recorded at its end; a second start at stage 190 finds artifact 0 owned.
TEST_F(feature_tutorials, artifact_tutorial_buys_artifact_0_for_free_through_the_real_screens) {
  enter_battle_stage();
  auto& owned = contents::artifact::logic::info::artifact_info_manager::getInstance();
  owned.reset();
  const double rubies = logic::user::user_data::getInstance().ruby();
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_ARTIFACT));
  ASSERT_TRUE(run_until_loaded());
  open_pause_menu();
  ASSERT_EQ(mgr().current_step(), 5);
  const int touched[] = {5, 8, 10, 13, 16, 18};
  const int talks[] = {11, 14};
  for (int guard = 0; guard < 40 && mgr().is_playing(0); ++guard) {
    const int step = mgr().current_step();
    const bool touch = std::find(std::begin(touched), std::end(touched), step) != std::end(touched);
    const bool talk = std::find(std::begin(talks), std::end(talks), step) != std::end(talks);
    ASSERT_TRUE(touch || talk || step == 6) << "stuck at step " << step;
    if (touch) tap_hole();
    if (talk) tap_at(680, 100);
    run(500);
    if (step == 8) shot("tutorial_artifact_shop.png");
    if (step == 10) {
      EXPECT_NE(owned.get_item(0), nullptr);
      EXPECT_FALSE(is_done(tutorial_enum::TYPE_ARTIFACT));
    }
  }
  EXPECT_FALSE(mgr().is_playing(0)) << "left at step " << mgr().current_step();
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_ARTIFACT));
  ASSERT_NE(owned.get_item(0), nullptr);
  EXPECT_EQ(logic::user::user_data::getInstance().ruby(), rubies) << "the tutorial's artifact is free";
  EXPECT_EQ(popups.get_popup(common_lib::popup::popup_enums::POPUP_ARTIFACT_HOME), nullptr);
  EXPECT_EQ(popups.get_popup(common_lib::popup::popup_enums::POPUP_PAUSE), nullptr);
  EXPECT_FALSE(mgr().start(tutorial_enum::TYPE_ARTIFACT)) << "recorded once";
  owned.reset();
}

// The second pet draw in a battle: through the pause menu's draw menu to the pick shop's
// pet tab, the free normal draw, the new pet put in party slot 1 from pet management,
// then the pick shop and the pause menu closed; recorded once, with the draw spent.
TEST_F(feature_tutorials, second_pet_draw_puts_the_drawn_pet_in_the_party_through_the_real_screens) {
  ASSERT_TRUE(obj::pet::logic::data::local_data::getInstance().load_data());
  test::go_online();
  enter_battle_stage();
  auto& pets = obj::pet::logic::info::pet_info_manager::getInstance();
  auto& free = obj::pet::logic::pet_free::pet_free_info_manager::getInstance();
  const auto& party = obj::pet::logic::party_info::pet_party_info_manager::getInstance();
  ASSERT_EQ(pets.data_length(), 0);
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_PET_TAKE_2));
  ASSERT_TRUE(run_until_loaded());
  EXPECT_EQ(free.get_count(0), 1) << "the free draw is given at the start";
  open_pause_menu();
  // Touched: the draw menu, the pet gate, the free draw, the party button, slot 1, then
  // the close buttons of pet management, the pick shop and the pause menu. The rest wait
  // for a window's show or the draw's animation.
  const int touched[] = {5, 7, 9, 13, 16, 18, 20, 22};
  const int waits[] = {6, 8, 10, 11, 14};
  std::vector<int> seen;
  for (int guard = 0; guard < 60 && mgr().is_playing(0); ++guard) {
    const int step = mgr().current_step();
    const bool touch = std::find(std::begin(touched), std::end(touched), step) != std::end(touched);
    ASSERT_TRUE(touch || std::find(std::begin(waits), std::end(waits), step) != std::end(waits))
        << "stuck at step " << step;
    if (seen.empty() || seen.back() != step) seen.push_back(step);
    if (touch) tap_hole();
    run(500);
    if (step == 16) shot("tutorial_pet_take_2_party.png");
  }
  EXPECT_FALSE(mgr().is_playing(0)) << "left at step " << mgr().current_step();
  EXPECT_EQ(seen, (std::vector<int>{5, 7, 9, 10, 13, 16, 18, 20, 22}));
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_PET_TAKE_2));
  EXPECT_EQ(free.get_count(0), 0) << "one draw given, one spent";
  ASSERT_EQ(pets.data_length(), 1);
  EXPECT_EQ(party.get_info()->get_pet_index_using_party_slot(1), pets.index_vec().front());
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  for (unsigned kind : {common_lib::popup::popup_enums::POPUP_PAUSE, common_lib::popup::popup_enums::POPUP_PET_MANAGE})
    EXPECT_EQ(popups.get_popup(kind), nullptr) << kind;
  EXPECT_FALSE(mgr().start(tutorial_enum::TYPE_PET_TAKE_2)) << "recorded once";
}

// The rebirth tutorial ends on the tap of the pause menu's rebirth menu, recorded, with
// the rebirth window and the pause menu left open for the player.
TEST_F(feature_tutorials, rebirth_tutorial_ends_on_the_pause_menus_rebirth_menu) {
  enter_battle_stage();
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_REBIRTH));
  ASSERT_TRUE(run_until_loaded());
  open_pause_menu();
  ASSERT_EQ(mgr().current_step(), 5);
  tap_hole();
  run(500);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_REBIRTH));
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  EXPECT_NE(popups.get_popup(common_lib::popup::popup_enums::POPUP_REBIRTH), nullptr);
  EXPECT_NE(popups.get_popup(common_lib::popup::popup_enums::POPUP_PAUSE), nullptr);
}

// In the bolteron dungeon the pause menu holds the bolteron return instead of the rebirth
// menu: the request finds nothing and the run ends, recorded.
TEST_F(feature_tutorials, rebirth_tutorial_ends_recorded_where_the_pause_menu_has_no_rebirth_menu) {
  enter_battle_stage(STAGE_BOLTERON);
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_REBIRTH));
  ASSERT_TRUE(run_until_loaded());
  open_pause_menu();
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_REBIRTH));
}

// The tutorials that give goods in their first step (made here where the installer does
// not make them yet): the pet draws give one free draw of
// their pick type, the equipment tutorial two premium weapon cards, and each records its
// id in that same step. A game closed in the middle keeps the goods and never offers the
// run again.
TEST_F(feature_tutorials, granting_tutorials_record_their_grant_at_once_and_keep_it_across_a_restart) {
  namespace feature = tutorial::logic::type::feature;
  auto& free = obj::pet::logic::pet_free::pet_free_info_manager::getInstance();
  auto& cards = contents::equipment::logic::equipment_card::equipment_card_info_manager::getInstance();
  // Saves and reloads the record of the goods, as a restart does.
  const auto reload_free = [&free] {
    const auto saved = free.save_info();
    free.reset();
    ASSERT_TRUE(free.load_info(&saved));
  };
  const auto reload_cards = [&cards] {
    const auto saved = cards.save_info();
    ASSERT_TRUE(cards.load_info(&saved));
  };
  struct row {
    int id;
    int step_end;
    std::function<int()> held;
    std::function<void()> reload;
    int given;
    int asked_step;  // a request that carries a payload, and the payload
    int asked_code;
    int payload;
  };
  const row rows[] = {
      {tutorial_enum::TYPE_PET_TAKE_1, 20, [&free] { return free.get_count(1); }, reload_free, 1, 12,
       tutorial_enum::STATE_FIND_MEMBER_CHANGE_BTN, 0},
      {tutorial_enum::TYPE_PET_TAKE_2, 23, [&free] { return free.get_count(0); }, reload_free, 1, 15,
       tutorial_enum::STATE_FIND_MEMBER_CHANGE_BTN, 1},
      {tutorial_enum::TYPE_EQUIPMENT, 53, [&cards] { return cards.get_count(3); }, reload_cards, 2, 38,
       tutorial_enum::STATE_FIND_SLOT, 26},
  };
  add_kind<feature::type_pet_take_2>(tutorial_enum::TYPE_PET_TAKE_2);
  auto& done = tutorial::tutorial_data_manager::getInstance();
  std::vector<std::pair<int, nlohmann::json>> asked;
  answer_ = platform::listen(mgr(), tutorial::tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE,
                             [&asked](const platform::common_event& in_event) {
                               if (const auto* a = common_lib::event::event_data_as<nlohmann::json>(in_event))
                                 asked.emplace_back(a->value("type", -1), (*a)["additional_info"]);
                               mgr().next_step(0, logic::util::rect(100, 180, 200, 260));
                             });
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    auto kind = type_factory::getInstance().make(r.id, nullptr);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->step_end(), r.step_end);
    EXPECT_TRUE(kind->push_data_when_skip());
    const int before = r.held();
    ASSERT_FALSE(is_done(r.id));
    ASSERT_TRUE(mgr().start(r.id));
    ASSERT_TRUE(run_until_loaded());
    EXPECT_TRUE(is_done(r.id));
    EXPECT_EQ(r.held(), before + r.given);
    if (r.id == tutorial_enum::TYPE_PET_TAKE_1) tap_at(680, 100);
    run(50);
    ASSERT_GT(mgr().current_step(), 0);
    asked.clear();
    for (int guard = 0; guard < 60 && mgr().current_step() <= r.asked_step; ++guard) mgr().next_step(0);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().first, r.asked_code);
    EXPECT_EQ(asked.back().second, r.payload);
    // The game closes: the run is forgotten, the record and the goods are reloaded.
    const auto saved = done.save();
    mgr().clear();
    done.reset(false);
    ASSERT_TRUE(done.load(&saved));
    r.reload();
    EXPECT_FALSE(mgr().start(r.id));
    EXPECT_EQ(r.held(), before + r.given);
  }
}

// The kinds that wait for their screens, each walked from its start to its end with every
// request answered and every other step moved on as its screen or a touch would: the
// requests go out in the order of the kind's script, and the end records the id.
TEST_F(feature_tutorials, waiting_kinds_ask_their_screens_in_script_order) {
  namespace feature = tutorial::logic::type::feature;
  add_kind<feature::type_pet_take_2>(tutorial_enum::TYPE_PET_TAKE_2);
  add_kind<feature::type_artifact>(tutorial_enum::TYPE_ARTIFACT);
  struct row {
    int id;
    int step_end;
    const char* name;
    bool push_data_when_skip;
    std::vector<int> requests;
  };
  const row rows[] = {
      {tutorial_enum::TYPE_PET_TAKE_1, 20, "pet_take_1", true, {19, 31, 32, 33, 34, 26}},
      {tutorial_enum::TYPE_PET_TAKE_2, 23, "pet_take_2", true, {74, 19, 31, 32, 33, 34, 75}},
      {tutorial_enum::TYPE_PET_CARD, 1, "pet_card", false, {}},
      {tutorial_enum::TYPE_REWARD_BOX, 32, "reward_box", true, {21, 22, 23, 39, 30, 74, 40, 41, 42, 30, 75}},
      {tutorial_enum::TYPE_EQUIPMENT,
       53,
       "equipment",
       true,
       {74, 19, 48, 45, 30, 45, 30, 34, 40, 41, 49, 50, 39, 41, 36, 51, 52, 30, 75}},
      {tutorial_enum::TYPE_REINFORCEMENT, 29, "reinforcement", false, {5, 35, 36, 30, 37, 38, 35, 36, 30, 33, 26}},
      {tutorial_enum::TYPE_MISSION, 16, "mission", false, {74, 27, 28, 29, 30, 75}},
      {tutorial_enum::TYPE_ARTIFACT, 19, "artifact", false, {74, 47, 44, 45, 46, 30, 75}},
  };
  std::vector<int> asked;
  answer_ = platform::listen(mgr(), tutorial::tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE,
                             [&asked](const platform::common_event& in_event) {
                               if (const auto* a = common_lib::event::event_data_as<nlohmann::json>(in_event))
                                 asked.push_back(a->value("type", -1));
                               mgr().next_step(0, logic::util::rect(100, 180, 200, 260));
                             });
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto kind = type_factory::getInstance().make(r.id, nullptr);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->step_end(), r.step_end);
    EXPECT_EQ(kind->name(), r.name);
    EXPECT_TRUE(kind->use_auto_skip());
    EXPECT_EQ(kind->push_data_when_skip(), r.push_data_when_skip);
    asked.clear();
    ASSERT_TRUE(mgr().start(r.id));
    ASSERT_TRUE(run_until_loaded());
    run(50);
    for (int guard = 0; guard < 80 && mgr().is_playing(0); ++guard) mgr().next_step(0);
    EXPECT_FALSE(mgr().is_playing(0));
    EXPECT_EQ(asked, r.requests);
    EXPECT_TRUE(is_done(r.id));
    run(50);
  }
}

// A feature lesson whose request no screen on show listens for waits with no box and no
// pointer until the idle skip: the log names the lesson, its step and the request; a request
// some screen hears leaves no such line.
TEST_F(feature_tutorials, a_request_no_screen_listens_for_is_named_in_the_log) {
  vesk::test::log_lines log("tutorial_unheard_request");
  stop_recording_requests();
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_MISSION));
  ASSERT_TRUE(run_until_loaded());
  run(2000);  // the lesson opens and waits for the answer to its first request
  const auto unheard = log.warnings();
  ASSERT_EQ(unheard.size(), 1u);
  EXPECT_EQ(unheard[0].rfind("[tutorial] tutorial " + std::to_string(tutorial_enum::TYPE_MISSION) + " step ", 0), 0u)
      << unheard[0];
  EXPECT_NE(unheard[0].find("no screen listens for request 74"), std::string::npos) << unheard[0];
  mgr().clear();

  answer_ = platform::listen(mgr(), tutorial::tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE,
                             [](const platform::common_event&) {});
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_MISSION));
  ASSERT_TRUE(run_until_loaded());
  run(50);
  EXPECT_EQ(log.warnings().size(), 1u);
}

// The duplicate pet's line: recorded when tapped away, but an idle skip leaves it to be
// shown at the next duplicate.
TEST_F(feature_tutorials, pet_card_line_is_recorded_on_its_tap_and_not_on_an_idle_skip) {
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_PET_CARD));
  ASSERT_TRUE(run_until_loaded());
  run(61000);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_FALSE(is_done(tutorial_enum::TYPE_PET_CARD));
  mgr().reset_skip_type();
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_PET_CARD));
  ASSERT_TRUE(run_until_loaded());
  tap_at(680, 100);
  run(50);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_PET_CARD));
}

// A pet drawn again starts the duplicate line over the draw result, which stays open; a
// new pet does not, nor a duplicate drawn inside the first draw's tutorial.
TEST_F(feature_tutorials, a_duplicate_pet_starts_its_line_unless_a_draw_tutorial_plays) {
  ASSERT_TRUE(obj::pet::logic::data::local_data::getInstance().load_data());
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  ASSERT_TRUE(pets.take(9, false));
  run(50);
  EXPECT_FALSE(mgr().is_playing(0)) << "a new pet";
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_PET_TAKE_1));
  ASSERT_TRUE(run_until_loaded());
  ASSERT_TRUE(pets.take(9, false));
  EXPECT_TRUE(mgr().is_playing(tutorial_enum::TYPE_PET_TAKE_1)) << "inside the first draw's tutorial";
  mgr().end();
  run(50);
  ASSERT_TRUE(pets.take(9, false));
  EXPECT_TRUE(mgr().is_playing(tutorial_enum::TYPE_PET_CARD));
  ASSERT_TRUE(run_until_loaded());
  tap_at(680, 100);
  run(50);
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_PET_CARD));
  EXPECT_EQ(obj::pet::logic::info::pet_info_manager::getInstance().get_item(9)->card_count(), 2);
}

}  // namespace
}  // namespace vesk::tutorial_test
