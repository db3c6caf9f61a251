// The field-object lists and units: ids per list, refused builds, the battle-tutorial
// levels, stats as a share of the maker's (made whole) or from the row, the summon
// damage reduction, the life timer, removal of objects that cannot walk, reservations
// and summoning beside a unit.
#include "obj/game_obj/ui/game_obj_list.h"

#include <gtest/gtest.h>

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/enemy_side_service.h"
#include "logic/services/registry.h"
#include "obj/game_obj/ui/game_obj.h"
#include "obj/game_obj/ui/game_obj_fixture.h"
#include "obj/game_obj/ui/util_game_obj.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_enum.h"
#include "service_installer.h"
#include "support/fake_services.h"

namespace {

using vesk::obj::game_obj::ui::game_obj;
using vesk::obj::game_obj::ui::game_obj_list;
using vesk::obj::game_obj::ui::util_game_obj;
using stats = vesk::obj::game_obj::logic::data::game_obj_make_data::stats;
using game_obj_lists = game_obj_test::game_obj_fixture;

// Builds field objects on the player's list and checks what each build leaves behind: id, stats,
// abilities, cooltimes, life timer and place on the layers. Ids, maker and make data can be read
// straight after make(), while stats, hp, abilities and cooltimes are read only once loaded() has
// been called on the object. Frames or list calls then carry an object on to its death or removal.
// Two tests build through util_game_obj instead, which takes the target list as an argument, and
// one of them also fills the shared global buff store.
TEST_F(game_obj_lists, ids_count_from_1001_and_refused_builds) {
  ASSERT_TRUE(list_) << "the player side holds a field-object list";
  // A refused build uses up no number: index -1 gives null and the next object still gets 1001.
  EXPECT_FALSE(make(-1));
  auto first = make(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id(), 1001);
  EXPECT_EQ(first->unit_type(), 3);
  EXPECT_EQ(first->make_type(), 1);
  EXPECT_EQ(first->team(), 1);
  EXPECT_FALSE(first->touchable()) << "tapping a field object does nothing";
  EXPECT_EQ(make(1)->id(), 1002);
  // One send for each accepted build; the refused -1 adds none.
  EXPECT_EQ(sends("unit_add").size(), 2u);
  EXPECT_EQ(list_->making_count(), 2);
  // Emptying the list also sets its count back to 0, and since ids are 1000 plus that count, the
  // next object is 1001 again.
  list_->clear_items(false);
  EXPECT_EQ(list_->making_count(), 0);
  EXPECT_EQ(make(0)->id(), 1001);

  // The enemy side asks the enemy-side service for its list of unit type 3.
  vesk::service_installer::install();
  auto& enemy_side = vesk::logic::services::enemy_side();
  // The cast is part of the check: if the service built another class for unit type 3, it would
  // give null and the assert below would stop the test.
  auto enemy_list = std::dynamic_pointer_cast<game_obj_list>(enemy_side.make_unit_list(3, sky_, ground_, 2, 1000));
  ASSERT_TRUE(enemy_list);
  EXPECT_EQ(enemy_list->team(), 2);
  EXPECT_TRUE(enemy_side.make_reserved_item(*enemy_list, vesk::obj::unit::data::unit_reserve_data(3, 9, 1, 0, 0, 0)));
  // Unlike clear_items(), clear() ends the list's use: the same make(0) that worked above now
  // gives null.
  list_->clear();
  EXPECT_FALSE(make(0));
}

TEST_F(game_obj_lists, ratio_stats_are_made_whole_and_row_stats_follow_the_level) {
  // Tower: a_r 0.5, de_r 0.7, h_r 0.5; 999 hp gives 499.5, made 500.
  auto tower = make(0, 4, true, stats{1001, 800, 300, 0, 999});
  loaded(tower);
  ASSERT_TRUE(tower->did_reset());
  // 1001 x 0.5 = 500.5, made 501. The maker's skill attack of 800 gives nothing at all, and
  // defence is 300 x 0.7 = 210.
  EXPECT_DOUBLE_EQ(tower->stat()->origin_attack(), 501);
  EXPECT_DOUBLE_EQ(tower->stat()->origin_skill_attack(), 0);
  EXPECT_DOUBLE_EQ(tower->stat()->origin_defence(), 210);
  EXPECT_DOUBLE_EQ(tower->max_hp(), 500);
  EXPECT_DOUBLE_EQ(tower->hp(), 500);

  // Guard row stats at level 5: 1000 + 4 x 220 hp; during the intro tutorial level 1.
  auto guard = make(19);
  loaded(guard);
  const double guard_hp = guard->max_hp();
  EXPECT_GT(guard_hp, 1000);
  // Set only after the first guard has loaded, so that guard keeps its own level and its hp can
  // serve as the yardstick below.
  vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = [](int in_type) { return in_type == 1; };
  auto tutorial_guard = make(19);
  // Read before loaded(): the level is already settled, on the unit and in its make data, when the
  // object is built.
  EXPECT_EQ(tutorial_guard->lv(), 1);
  EXPECT_EQ(tutorial_guard->make_data()->lv(), 1);
  EXPECT_EQ(tutorial_guard->make_data()->star(), 3) << "the star is kept";
  loaded(tutorial_guard);
  EXPECT_LT(tutorial_guard->max_hp(), guard_hp);
}

TEST_F(game_obj_lists, summon_damage_reduction_needs_a_maker) {
  // The two builds differ only in the maker, 4 against -1, so the missing reduction on the second
  // can come from nothing else. The last two arguments are an unlimited life and a reduction of
  // 0.2.
  auto summoned = make(0, 4, true, stats{100, 0, 100, 0, 100}, -1, 0.2);
  auto unmade = make(0, -1, true, stats{100, 0, 100, 0, 100}, -1, 0.2);
  loaded(summoned);
  loaded(unmade);
  EXPECT_DOUBLE_EQ(summoned->ability_data()->get_ratio(363), 0.2);
  // Asks for the ability itself, not its ratio, so an entry holding 0 would fail here too.
  EXPECT_FALSE(unmade->ability_data()->has_ability(363));
  // The ghost row's own aggro ability is taken.
  auto ghost = make(1, 4, true, stats{100, 0, 100, 0, 100});
  loaded(ghost);
  EXPECT_TRUE(ghost->ability_data()->has_ability(60));
}

TEST_F(game_obj_lists, row_skill_fires_first_after_half_its_cooltime) {
  // The dragon ghost's skill 37 has a 16 s cooltime.
  auto dragon = make(4, 4, true, stats{100, 100, 100, 100, 100});
  loaded(dragon);
  EXPECT_EQ(dragon->skill_index(), 37);
  // Half of 16 s is 8 s, already running once the object has loaded, so the first cast comes after
  // that wait and not at once.
  EXPECT_DOUBLE_EQ(dragon->get_remain_cooltime(vesk::obj::unit::cooltime::cooltime_enum::TYPE_SKILL), 8);
  auto guard = make(19);
  loaded(guard);
  EXPECT_FALSE(guard->is_exist_cooltime(vesk::obj::unit::cooltime::cooltime_enum::TYPE_SKILL));
  EXPECT_FALSE(guard->set_skill_state(true)) << "no skill, nothing to cast";
}

TEST_F(game_obj_lists, life_timer_kills_and_unlimited_never_does) {
  // The fifth argument is the life: 1 runs out, -1 means no limit. Both guards are otherwise the
  // same.
  auto brief = make(19, 4, false, {}, 1);
  auto lasting = make(19, 4, false, {}, -1);
  loaded(brief);
  loaded(lasting);
  // After 54 frames the brief guard must still live and after 66 it must be dead, so the test
  // brackets the moment of death without fixing the exact frame.
  for (int i = 0; i < 54; ++i) frame();
  EXPECT_FALSE(brief->is_dead());
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_TRUE(brief->is_dead());
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_FALSE(lasting->is_dead());
}

TEST_F(game_obj_lists, objects_that_cannot_walk_are_removed) {
  EXPECT_FALSE(list_->remove_not_enable_move_items(false)) << "empty list";
  auto tower = make(0, 4, true, stats{100, 0, 100, 0, 100});
  auto ghost = make(1, 4, true, stats{100, 0, 100, 0, 100});
  loaded(tower);
  loaded(ghost);
  // The result tells whether something was removed. The tower goes and the ghost, which can walk,
  // stays; the second call returns false because a dead tower is not counted again.
  EXPECT_TRUE(list_->remove_not_enable_move_items(true));
  EXPECT_TRUE(tower->is_dead());
  EXPECT_FALSE(ghost->is_dead());
  EXPECT_FALSE(list_->remove_not_enable_move_items(true)) << "nothing left to remove";
}

TEST_F(game_obj_lists, reserved_object_waits_off_the_layers) {
  // Unit type 3, index 9 and level 7; the level is read back from the make data below.
  const vesk::obj::unit::data::unit_reserve_data entry(3, 9, 7, 0, 0, 1);
  ASSERT_TRUE(list_->make_reserved_item(entry));
  ASSERT_EQ(list_->not_add_child_units().size(), 1u);
  auto drum = std::static_pointer_cast<game_obj>(list_->not_add_child_units()[0]);
  EXPECT_EQ(drum->maker_id(), -1);
  // With no maker (-1) there are no stats to take a share of, so the ratio rule must be off and
  // the row's own stats used.
  EXPECT_FALSE(drum->make_data()->use_stat_ratio());
  EXPECT_EQ(drum->make_data()->lv(), 7);
  EXPECT_FALSE(drum->parent());
}

TEST_F(game_obj_lists, summons_go_on_the_given_list_and_refuse_without_one) {
  auto& util = util_game_obj::getInstance();
  // Both refusals return false: first a good index without a list, then index -1 with one.
  EXPECT_FALSE(util.make_game_obj(0, 4, 5, 0, 0, 0, 300, 475, nullptr, {}, -1, {}, {}, false, true, nullptr));
  EXPECT_FALSE(util.make_game_obj(-1, 4, 5, 0, 0, 0, 300, 475, list_.get(), {}, -1, {}, {}, false, true, nullptr));
  // The first stats are the maker's, the second are buff ratios; its 0.1 for attack must arrive in
  // the make data as it was given.
  ASSERT_TRUE(util.make_game_obj(2, 4, 5, 0, 0, 0, 300, 475, list_.get(), stats{100, 100, 100, 100, 100}, -1, {},
                                 stats{0.1, 0, 0, 0, 0}, false, true, nullptr));
  auto slime = std::static_pointer_cast<game_obj>(list_->data().back());
  EXPECT_EQ(slime->index(), 2);
  EXPECT_EQ(slime->maker_id(), 4);
  EXPECT_DOUBLE_EQ(slime->make_data()->unit_attack_buff_ratio(), 0.1);
  EXPECT_TRUE(slime->parent()) << "summons go on their layer at once";
}

TEST_F(game_obj_lists, slime_takes_its_own_summon_bonus_and_the_others_the_general_one) {
  auto& store = vesk::logic::global_buff::global_buff_ability_manager::getInstance();
  // The bonuses are stored under the stage now in play, so the id is asked for rather than written
  // as a number.
  const int stage = static_cast<int>(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id());
  const vesk::logic::ability::ability_stat_data slime(288, 0.3, 1), others(290, 0.5, 1);
  ASSERT_TRUE(store.add(1, stage, 0, &slime));
  ASSERT_TRUE(store.add(1, stage, 0, &others));
  auto& util = util_game_obj::getInstance();
  // Both bonuses are in the store for both builds. Index 2 must get 0.3 and not 0.8, the sum of
  // the two, and index 0 must get 0.5. No buff ratios are passed in, so the whole figure comes
  // from the store.
  for (int index : {2, 0}) {
    ASSERT_TRUE(util.make_game_obj(index, 4, 5, 0, 0, 0, 300, 475, list_.get(), stats{100, 100, 100, 100, 100}, -1, {},
                                   {}, false, true, nullptr));
    const auto* order = std::static_pointer_cast<game_obj>(list_->data().back())->make_data();
    const double bonus = index == 2 ? 0.3 : 0.5;
    EXPECT_DOUBLE_EQ(order->unit_attack_buff_ratio(), bonus) << index;
    EXPECT_DOUBLE_EQ(order->unit_hp_buff_ratio(), bonus) << index;
  }
  // The store is a singleton, so the bonuses are taken out here and not left for later tests.
  store.reset(1);
}

TEST_F(game_obj_lists, a_loaded_agro_object_makes_the_other_side_look_for_targets_again) {
  auto foe = enemy(1, {}, 900);
  auto guard = make(19);
  loaded(guard);
  ASSERT_TRUE(foe->set_attack_target(guard));
  // The second guard shows that loading just any object is not enough: the foe keeps its aim until
  // one with the agro ability arrives, and then its target id falls to -1, no target.
  loaded(make(19));
  EXPECT_EQ(foe->target_id(), guard->id()) << "an object without agro leaves the other side's aim alone";
  loaded(make(1, 4, true, stats{100, 0, 100, 0, 100}));
  EXPECT_EQ(foe->target_id(), -1) << "the ghost's agro makes the other side look again";
}

}  // namespace
