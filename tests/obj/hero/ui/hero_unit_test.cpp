// The heroine on the battle field: made by the player side from her record, fighting
// with her record's stats, counting her revival down and reviving.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "contents/equipment/api/equipment_events.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/save_data.h"
#include "logic/services/equipment_service.h"
#include "logic/services/my_side_service.h"
#include "logic/services/registry.h"
#include "obj/animal/ui/my_animal_list.h"
#include "obj/clock_model.h"
#include "obj/equipment_sub/ui/equipment_sub_list.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/monster/ui/my_monster_list.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/deco/deco_scene.h"
#include "obj/unit/model/dress_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/event_loop.h"
#include "platform/display/display_stage.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"
#include "support/fakes/equipment_fake.h"
#include "support/harness.h"
#include "support/joined_share.h"

namespace {

using json = nlohmann::json;
using vesk::logic::battle::battle_manager;
using vesk::obj::hero::logic::data::hero_make_data;
using vesk::obj::hero::logic::info::hero_info_manager;
using vesk::obj::hero::ui::hero;

using battle_units_test::clock_model;

// Differs from the real heroine in her model alone, so stats, death and revival run through her
// own code.
class unit_clock_hero : public hero {
 public:
  using hero::hero;

 protected:
  void init_model(double) override { model_ = vesk::platform::make_node<clock_model>(); }
};

// Battle for one heroine on stage 20, with shots replaced by delayed hits and the life and death
// signals recorded. Tests place her, start or kill her, step frames and then read the signals.
class hero_unit : public battle_units_test::unit_battle_fixture {
 public:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    set_stage(20);
    (void)hero_info_manager::getInstance().reset();
    // No bullet service here: a shot lands after its delays as a normal hit.
    vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet =
        [](const vesk::obj::unit::attack::attack_shot& in_shot) {
          // The shot is captured by value because the reference is gone by the time the timer
          // fires. The hit then works on the address of that captured copy, valid for the length
          // of the call.
          vesk::platform::event_loop::getInstance().set_timeout(
              [in_shot] {
                // The target is held weakly and may have been removed or killed while the shot was
                // under way. In both cases the shot is dropped without a hit.
                auto target = in_shot.target.lock();
                if (!target || target->is_dead()) return;
                vesk::obj::unit::stat::util::util_hurt::getInstance().hurt_using_bullet(target.get(), 0, &in_shot);
              },
              in_shot.delay_ms + in_shot.delay * 1000);
          // Reports the shot as made at once, before it lands. The delay above adds milliseconds
          // and seconds: delay_ms 50 with delay 0.2 gives 250 ms.
          return true;
        };
    battle_root_->add_child(ground_);
    battle_root_->add_child(sky_);
    // sends() can only show signals listened to here, so a check that a signal was not sent means
    // something only for a name in this list.
    for (const char* e :
         {"unit_dead", "unit_add", "revival_complete", "event_revival_hero", "hero_revival_time_refresh"})
      listen_hub(e);
  }
  // The seeded wave test calls this and SetUp by hand to fight twice within one test, so the pair
  // must be repeatable.
  void TearDown() override { unit_battle_fixture::TearDown(); }

  // The heroine of the player's record, on the field and reset for a fight.
  std::shared_ptr<unit_clock_hero> place(double in_x = 300) {
    // The record is read at the time of the call. A level set after place() does not reach the
    // heroine already made.
    const auto* record = hero_info_manager::getInstance().info();
    auto h = vesk::platform::make_node<unit_clock_hero>(
        hero_make_data(9999, 9999, record->level(), record->reinforcement_lv(), 1, 0, -1, -1, false, -1));
    h->set_position(static_cast<float>(in_x), 475);
    EXPECT_TRUE(my_->set_hero(h));
    run(20);
    EXPECT_TRUE(h->did_load_model());
    EXPECT_TRUE(h->reset());
    return h;
  }
  // Takes her hp to 0 first and then tells her she is dead. The tests call run(10) afterwards
  // before they look at signals or try a revival.
  void kill(hero& in_hero) {
    in_hero.data()->set_hp(0);
    in_hero.dead(true);
  }
};

// Building the side is enough to make her: level 7 and reinforcement 3 come from the record, id
// and index are both 9999, and the battle manager already knows her as its heroine.
TEST_F(hero_unit, the_player_side_makes_her_from_her_record) {
  auto& record = *hero_info_manager::getInstance().info();
  record.set_level(7);
  record.set_reinforcement_lv(3);
  auto side = std::make_shared<vesk::obj::team::my_team>(sky_, ground_);
  auto* made = dynamic_cast<hero*>(side->hero().get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->id(), 9999);
  EXPECT_EQ(made->index(), 9999);
  EXPECT_EQ(made->team(), 1);
  EXPECT_EQ(made->lv(), 7);
  EXPECT_EQ(made->reinforcement_lv(), 3);
  EXPECT_EQ(made->parent(), ground_.get());
  EXPECT_EQ(vesk::logic::battle::battle_manager::getInstance().hero(), side->hero());
  // Built on the display but not announced: the battle start does that.
  EXPECT_TRUE(sends("unit_add").empty());
  // The first side is disposed before the second is built on the same sky and ground, so the two
  // never share the field.
  side->dispose();

  // The time attack fields no heroine.
  set_stage(33);
  auto pets_only = std::make_shared<vesk::obj::team::my_team>(sky_, ground_);
  EXPECT_EQ(pets_only->hero(), nullptr);
  pets_only->dispose();
}

TEST_F(hero_unit, the_player_side_takes_its_lists_from_the_unit_kinds_and_fights_without_them_when_absent) {
  auto side = std::make_shared<vesk::obj::team::my_team>(sky_, ground_);
  // The side holds its lists by general types, so the casts prove that each one is of the player's
  // own kind. The battle manager must hand out the same pet list object.
  EXPECT_NE(std::dynamic_pointer_cast<vesk::obj::pet::ui::my_pet_list>(side->pet_list()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<vesk::obj::monster::ui::my_monster_list>(side->monster_list()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<vesk::obj::game_obj::ui::game_obj_list>(side->game_obj_list()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<vesk::obj::animal::ui::my_animal_list>(side->animal_list()), nullptr);
  EXPECT_EQ(battle_manager::getInstance().my_pet_list(), side->pet_list());
  side->dispose();

  // Without the kinds' provider the side holds no heroine and no lists, and its side-wide
  // commands still answer.
  vesk::logic::services::registry::install<vesk::logic::services::my_side_service>(nullptr);
  // The side is built again after the provider is gone, since the earlier one already had its
  // lists. With nothing to act on, refresh and revival answer false, while the battle start still
  // answers true.
  auto bare = std::make_shared<vesk::obj::team::my_team>(sky_, ground_);
  EXPECT_EQ(bare->hero(), nullptr);
  EXPECT_EQ(bare->pet_list(), nullptr);
  EXPECT_FALSE(bare->refresh_animal());
  EXPECT_FALSE(bare->revival_momo());
  EXPECT_TRUE(bare->battle_start());
  bare->dispose();
}

TEST_F(hero_unit, the_pvp_opponent_is_a_heroine_at_the_levels_of_her_entry) {
  using vesk::obj::unit::unit_enum;
  using vesk::obj::unit::data::unit_reserve_data;
  // The real enemy side in place of the fixture's lists.
  vesk::test::install_unit_providers();
  // The entry supplies 12 as her level and 4 as her reinforcement; the player's record plays no
  // part in the expected values.
  ASSERT_TRUE(enemy_->make_reserved_hero(unit_reserve_data(unit_enum::UNIT_TYPE_HERO, 0, 12, 4, 0, 0)));
  auto* made = dynamic_cast<hero*>(enemy_->hero().get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->id(), 9999);
  EXPECT_EQ(made->index(), 9999);
  EXPECT_EQ(made->team(), unit_enum::TEAM_ENEMY);
  EXPECT_EQ(made->lv(), 12);
  EXPECT_EQ(made->reinforcement_lv(), 4);
  EXPECT_EQ(made->parent(), ground_.get());
  EXPECT_EQ(battle_manager::getInstance().enemy_hero(), enemy_->hero());
  // The opponent is announced as soon as she is made, unlike the player's heroine, who waits for
  // the battle start.
  EXPECT_EQ(sends("unit_add").size(), 1u);

  // A second entry replaces her: the first is taken off the field.
  const auto first = enemy_->hero();
  // The first heroine is still held by the test, so her missing parent can be checked after the
  // replacement. The new entry brings level 30.
  ASSERT_TRUE(enemy_->make_reserved_hero(unit_reserve_data(unit_enum::UNIT_TYPE_HERO, 0, 30, 0, 0, 0)));
  EXPECT_NE(enemy_->hero(), first);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(enemy_->hero()->lv(), 30);
}

TEST_F(hero_unit, a_replaced_heroine_leaves_the_living_before_she_is_disposed) {
  auto side = std::make_shared<vesk::obj::team::my_team>(sky_, ground_);
  auto first = side->hero();
  ASSERT_NE(first, nullptr);
  // Announcing her is what puts her among the living; the side's constructor does not do it.
  // Without this the replacement would have no entry to take over.
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(first);
  ASSERT_EQ(side->unit_items_alive().size(), 1u);

  const auto* record = hero_info_manager::getInstance().info();
  auto second = vesk::platform::make_node<unit_clock_hero>(
      hero_make_data(9999, 9999, record->level(), record->reinforcement_lv(), 1, 0, -1, -1, false, -1));
  // The replacement stands in the living list without an announcement of her own. The size must
  // stay 1: a disposed heroine left in the list could still be picked as a living unit.
  ASSERT_TRUE(side->set_hero(second));
  EXPECT_TRUE(first->is_disposed());
  ASSERT_EQ(side->unit_items_alive().size(), 1u);
  EXPECT_EQ(side->unit_items_alive().front(), second);
  side->dispose();
}

// Runs the same fight twice from a fresh setup and expects the same frame count and the same
// remaining hp. Anything random or left over from the first fight would show as a difference.
TEST_F(hero_unit, she_fights_a_seeded_wave_with_her_record_stats) {
  hero_info_manager::getInstance().info()->set_level(2);
  auto fight = [this] {
    auto h = place();
    // These are the stats of a level 2 record, checked before the fight so that a changed stat
    // table fails here and not as an unexplained difference in the outcome.
    EXPECT_DOUBLE_EQ(h->stat()->attack(), 70);
    EXPECT_DOUBLE_EQ(h->stat()->defence(), 62);
    EXPECT_DOUBLE_EQ(h->max_hp(), 1100);
    vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(h);
    // Three enemies stand at 700, 760 and 820, with the heroine at 300.
    for (int i = 0; i < 3; ++i) enemy(i, battle_units_test::sheet{.hp = 200, .attack = 30}, 700 + 60 * i);
    vesk::obj::team::util::util_enemy_team::getInstance().refresh_pos(true);
    vesk::obj::team::util::util_my_team::getInstance().refresh_pos(true);
    my_->battle_start();
    enemy_->battle_start();
    int frames = 0;
    // The cap of 3600 frames, one minute, keeps a fight that never ends from hanging the test. The
    // frame count is compared with the cap later, so reaching it counts as a failure.
    while (frames < 60 * 60 && enemy_->get_alive_unit_count(true, true) > 0 && !h->is_dead()) {
      frame();
      ++frames;
    }
    EXPECT_FALSE(h->is_dead());
    EXPECT_EQ(enemy_->get_alive_unit_count(true, true), 0);
    return std::make_tuple(frames, h->hp());
  };
  const auto first = fight();
  EXPECT_LT(std::get<0>(first), 60 * 60);
  TearDown();
  SetUp();
  // SetUp resets the heroine's record, so the level has to be given again or the second fight
  // would run with other stats.
  hero_info_manager::getInstance().info()->set_level(2);
  // Compares the tuple as a whole, hp included, and exactly: both runs must do the same
  // arithmetic.
  EXPECT_EQ(fight(), first);
}

// On stage 20 the base is 20 s. A ratio of 0.25 leaves 20 * 0.75 = 15, while 1.0 would leave 0 and
// 1.5 would leave -10; both are raised to 1. On stages 34 and 35 the answer is -1, no revival,
// whatever the ratio.
TEST_F(hero_unit, revival_time_follows_the_reduction_and_never_reaches_zero) {
  struct row {
    unsigned stage;
    double ratio;  // -1: no ability
    double time;
  };
  const row rows[] = {
      {20, -1, 20}, {20, 0.25, 15}, {20, 1.0, 1}, {20, 1.5, 1}, {24, 0.99, 1}, {34, 0.25, -1}, {35, -1, -1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("stage " + std::to_string(r.stage) + " ratio " + std::to_string(r.ratio));
    set_stage(r.stage);
    // A new heroine for each row, so that the ability of the row before does not carry over into
    // this one.
    auto h = place();
    if (r.ratio >= 0)
      h->ability_data()->refresh_ability(
          vesk::logic::ability::ability_stat_data(hero::ABILITY_HERO_REVIVAL_TIME_REDUCE, r.ratio, 1));
    EXPECT_NEAR(h->calc_revival_time(), r.time, 1e-9);
  }
}

// With the reduction at 1.0 the time is the 1 s minimum, not 0, so the countdown still has
// something to run down and the revival is still triggered.
TEST_F(hero_unit, a_full_reduction_still_counts_down_and_revives_her) {
  auto h = place();
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(h);
  h->ability_data()->refresh_ability(
      vesk::logic::ability::ability_stat_data(hero::ABILITY_HERO_REVIVAL_TIME_REDUCE, 1.0, 1));
  kill(*h);
  run(10);
  ASSERT_EQ(sends("unit_dead").size(), 1u);
  // The time travels in the death signal itself. Seventy frames are a little more than that one
  // second, and the last refresh of -1 tells listeners that the countdown is over.
  EXPECT_DOUBLE_EQ(std::any_cast<battle_manager::unit_dead_data>(sends("unit_dead")[0].data).revival_time, 1);
  // The countdown runs on the battle frames.
  for (int i = 0; i < 70; ++i) frame();
  ASSERT_EQ(sends("event_revival_hero").size(), 1u);
  EXPECT_EQ(std::any_cast<battle_manager::revival_hero_data>(sends("event_revival_hero")[0].data),
            (battle_manager::revival_hero_data{1, 1}));
  EXPECT_DOUBLE_EQ(std::any_cast<double>(sends("hero_revival_time_refresh").back().data), -1);
}

// Goes through the refusals first: alive, then dead with ratio 0, which must leave her dead. A
// ratio of 1.5 is accepted but fills her only to her maximum hp.
TEST_F(hero_unit, revival_needs_a_dead_heroine_and_a_positive_ratio) {
  auto h = place();
  EXPECT_FALSE(h->revival(1, false)) << "alive";
  kill(*h);
  run(10);
  EXPECT_FALSE(h->revival(0, false));
  EXPECT_TRUE(h->is_dead());
  // Counted just before the revival, so the check is about the one announcement that the revival
  // adds and not about earlier ones.
  const auto adds = sends("unit_add").size();
  EXPECT_TRUE(h->revival(1.5, false));
  EXPECT_DOUBLE_EQ(h->hp(), h->max_hp());
  EXPECT_EQ(sends("unit_add").size(), adds + 1);
  EXPECT_FALSE(my_->is_hero_dead());
  // The completion signal is checked only after this run, whereas the announcement and the living
  // state are checked right after the call.
  run(5);
  EXPECT_EQ(sends("revival_complete").size(), 1u);
}

TEST_F(hero_unit, in_pvp_she_stays_dead) {
  set_stage(34);
  auto h = place();
  kill(*h);
  run(10);
  ASSERT_EQ(sends("unit_dead").size(), 1u);
  EXPECT_DOUBLE_EQ(std::any_cast<battle_manager::unit_dead_data>(sends("unit_dead")[0].data).revival_time, -1);
  // 25 s of frames is longer than the 20 s revival of stage 20, so a countdown started by mistake
  // would have finished and been seen.
  for (int i = 0; i < 60 * 25; ++i) frame();
  EXPECT_TRUE(sends("event_revival_hero").empty());
  EXPECT_TRUE(h->is_dead());
}

TEST_F(hero_unit, an_equipped_passive_skill_lends_her_its_ability) {
  namespace sk = vesk::contents::skill::logic;
  constexpr int DRAGON_HUNTER = 29;  // passive, ability 41 (a stat change)
  // The skill tables, as the boot loads them.
  ASSERT_TRUE(::vesk::obj::unit::skill_record::active_data::local_data::getInstance().load_data() &&
              ::vesk::obj::unit::skill_record::passive_data::local_data::getInstance().load_data() &&
              ::vesk::obj::unit::skill_record::skill_monster_data::local_data::getInstance().load_data() &&
              ::vesk::obj::unit::skill_record::local_data::getInstance().load_data() &&
              ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_data());
  // The skill must be owned before it can be equipped below. Owning it is not enough to lend the
  // ability: the first lookup of 41 still expects nothing.
  ASSERT_NE(sk::info::skill_info_manager::getInstance().add_item(DRAGON_HUNTER, false, true), nullptr);
  ASSERT_TRUE(sk::info::skill_info_manager::getInstance().refresh_stat(true));
  auto& sets = sk::set_info::skill_set_info_manager::getInstance();
  auto h = place();
  EXPECT_EQ(h->ability_data()->get_item(41), nullptr);
  ASSERT_TRUE(sets.equip_skill(sets.current_set_index(), 2, DRAGON_HUNTER, false));
  // She takes in the equipped skill when she is reset, so the ability is looked up again only
  // after this.
  ASSERT_TRUE(h->reset());
  EXPECT_NE(h->ability_data()->get_item(41), nullptr);
}

// The control type is read at each call, so the same heroine changes her answer without a reset.
// It is put back to 0 because the save data is shared with later tests.
TEST_F(hero_unit, skills_are_automatic_only_in_the_automatic_control_type) {
  auto h = place();
  auto& game = vesk::logic::game::save_data::getInstance();
  game.set_control_type(0);
  EXPECT_TRUE(h->is_skill_auto());
  game.set_control_type(1);
  EXPECT_FALSE(h->is_skill_auto());
  game.set_control_type(0);
}

// The worn set of her side: inventory index 7 is an armour of base armour_base, 8 a
// weapon whose record names companion row 3; every other part is empty.
struct worn_set : test_support::equipment_fake {
  // Changed by the tests while the set is installed. A change alone tells nobody; the heroine sees
  // it when she next asks, for example after an equip event.
  int armour_base = 135;
  // Answers only for set -1 of team 1. Part 2 gives the armour at 7, part 0 the weapon at 8, and
  // -1 stands for an empty part.
  int32_t get_inventory_index(int32_t in_set_index, int32_t in_part, int32_t in_team) override {
    if (in_set_index != -1 || in_team != 1) return -1;
    return in_part == 2 ? 7 : in_part == 0 ? 8 : -1;
  }
  // The armour at 7 carries equipment index 70 and the changeable base; the weapon at 8 carries 44
  // and base 3. Other items and the other team get no item at all.
  std::optional<owned_item> get_owned_item(int32_t in_index, int32_t in_team) override {
    if (in_team != 1 || (in_index != 7 && in_index != 8)) return std::nullopt;
    owned_item out;
    out.inventory_index = in_index;
    out.equipment_index = in_index == 7 ? 70 : 44;
    out.base_index = in_index == 7 ? armour_base : 3;
    return out;
  }
  // Looked up by equipment index, not by inventory index: the weapon at 8 is found here as 44.
  int32_t get_equipment_sub_index(int32_t in_equipment_index) override { return in_equipment_index == 44 ? 3 : -1; }
  bool is_enable_stone(int32_t in_base_index) override { return in_base_index == 135; }
};

// Looks through her direct children and decides on the first decoration scene found. A heroine
// without such a scene counts as wearing no stone.
bool wears_stone(const hero& in_hero) {
  for (const auto& child : in_hero.children())
    if (auto deco = std::dynamic_pointer_cast<vesk::obj::unit::deco::deco_scene>(child))
      return deco->stone() != nullptr;
  return false;
}

// The armour of base 135 puts the stone on her, the worn weapon its companion; an equip
// change of hers (not a pet's) takes the stone off with the armour.
TEST_F(hero_unit, her_worn_set_brings_the_stone_and_the_companions) {
  namespace svc = vesk::logic::services;
  auto items = std::make_shared<worn_set>();
  // Installed before she is placed, because she must find the set while she is being built and
  // reset.
  test_support::install_equipment_fake(items);
  auto h = place();
  EXPECT_TRUE(wears_stone(*h));
  ASSERT_TRUE(vesk::obj::equipment_sub::ui::equipment_sub_list::of(*h));
  EXPECT_EQ(vesk::obj::equipment_sub::ui::equipment_sub_list::of(*h)->items().size(), 1u);

  // Base 136 has no stone, but she keeps the old one until an event makes her look again. That
  // lets the first event, of unit type 1, show that she ignores it.
  items->armour_base = 136;
  const auto send = [&items](int in_unit_type) {
    namespace eq_api = vesk::contents::equipment::api;
    (void)vesk::common_lib::event::send_to(items->events(), eq_api::EQUIP,
                                           eq_api::equip_event{2, 7, true, in_unit_type, 0});
  };
  send(1);
  EXPECT_TRUE(wears_stone(*h)) << "a pet's change leaves her alone";
  // Unit type 0 is her own change. She reads the armour anew, loses the stone and builds her
  // companions again, still one and not two.
  send(0);
  EXPECT_FALSE(wears_stone(*h));
  EXPECT_EQ(vesk::obj::equipment_sub::ui::equipment_sub_list::of(*h)->items().size(), 1u) << "rebuilt, not doubled";
  // Takes the fake out again, so that later tests do not find this worn set.
  test_support::install_equipment_fake(nullptr);
}

// A previewed item (the hero card's touched item, worn or not) is dressed with the dress
// of its own record, and the stone follows the previewed item's base.
TEST_F(hero_unit, a_previewed_item_is_dressed_with_its_records_dress_and_brings_its_stone) {
  using vesk::obj::unit::model::dress_data;
  // Adds one dress to the worn set: equipment 90 maps to dress 12, all others to -1.
  struct preview_set : worn_set {
    int32_t get_dress_index_using_equipment_index(int32_t in_equipment_index) override {
      return in_equipment_index == 90 ? 12 : -1;
    }
  };
  auto items = std::make_shared<preview_set>();
  items->armour_base = 136;  // the worn armour carries no stone
  test_support::install_equipment_fake(items);
  dress_data dress;
  dress.index = 12;
  std::vector<int> asked;
  const vesk::test::joined_share<vesk::obj::unit::model::dress_lookup> dresses(
      vesk::test::dresses_of([&](int in_index) -> const dress_data* {
        // Logs every index asked for, also those without a dress, so the test can tell which
        // lookups the preview made and how many.
        asked.push_back(in_index);
        return in_index == dress.index ? &dress : nullptr;
      }));
  // A display heroine, whose skeletal model dresses her body.
  auto h = vesk::platform::make_node<hero>(hero_make_data(9999, 9999, 1, 0, 1, 0, -1, -1, true, -1));
  ground_->add_child(h);
  run(20);
  ASSERT_TRUE(h->did_load_model());
  ASSERT_FALSE(wears_stone(*h));
  // Drops the lookups made while her model was built. What remains afterwards belongs to the
  // preview alone.
  asked.clear();
  // Neither item is in her inventory.
  vesk::logic::services::equipment_service::owned_item item;
  item.equipment_index = 90;
  item.base_index = 135;
  // The result tells whether a dress was put on. Item 90 leads to a single lookup, of dress 12,
  // and its base 135 brings the stone although the worn armour has none.
  EXPECT_TRUE(h->refresh_equipment_model_using_info(item));
  EXPECT_EQ(asked, std::vector<int>{12});
  EXPECT_TRUE(wears_stone(*h));
  item.equipment_index = 91;  // a record without a dress
  item.base_index = 3;
  // False for want of a dress, yet the stone is still updated: base 3 has none, so the stone of
  // the previous preview comes off.
  EXPECT_FALSE(h->refresh_equipment_model_using_info(item));
  EXPECT_FALSE(wears_stone(*h));
  // She is disposed while the fake is still installed, and the fake is removed after her.
  h->dispose();
  test_support::install_equipment_fake(nullptr);
}

}  // namespace
