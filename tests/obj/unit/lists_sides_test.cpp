// Unit lists and the player side: ids from the list bases, membership through the
// registry's events, gap closing during updates, counts, compaction, the dead stack,
// side cooltimes that follow the battle's cooltime flag, and units that die or are
// disposed while something still waits for them.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/enums.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"
#include "support/unit_list_fixture.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using vesk::obj::unit::unit_enum;
using vesk::obj::unit::unit_list;
using vesk::obj::unit::cooltime::cooltime_enum;

// The subclass adds nothing to unit_list_fixture; it gives these tests their own suite name. The
// googletest runner builds a new fixture object for each test, so lists and units made in one test
// are not members another can see, whereas battle_manager and popup_manager are singletons reached
// through getInstance().
class unit_lists_sides : public unit_list_test::unit_list_fixture {};

// The four first ids lie 500 apart (1, 501, 1001, 1501), so a list can hand out 500 ids before it
// runs into the range of the next one. That keeps an id unique across the lists as long as no list
// passes that count between two clears.
TEST_F(unit_lists_sides, lists_number_their_units_from_their_base_and_restart_when_emptied) {
  struct tcase {
    int base;
    int first;
  };
  for (const auto& c : {tcase{unit_enum::ITEM_DEFAULT_ID_PET_LIST_MY_TEAM, 1},
                        tcase{unit_enum::ITEM_DEFAULT_ID_PET_LIST_ENEMY_TEAM, 501},
                        tcase{unit_enum::ITEM_DEFAULT_ID_GAME_OBJ_LIST, 1001},
                        tcase{unit_enum::ITEM_DEFAULT_ID_REAL_PET_LIST_MY_TEAM, 1501}}) {
    unit_list list(sky_, ground_, 2, c.base);
    auto a = make_unit(2, 5, 2);
    auto b = make_unit(2, 6, 2);
    list.add_made_unit(a, true);
    list.add_made_unit(b, true);
    EXPECT_EQ(a->id(), c.first);
    EXPECT_EQ(b->id(), c.first + 1);
    EXPECT_EQ(list.get_unit_using_id(c.first + 1), b);
    // Clearing disposes the units still held and also sets the numbering back. Without the second
    // step the next unit of the first case would get id 3 instead of 1.
    list.clear_items(false);
    EXPECT_TRUE(a->is_disposed());
    auto again = make_unit(2, 5, 2);
    list.add_made_unit(again, true);
    EXPECT_EQ(again->id(), c.first);
  }
}

TEST_F(unit_lists_sides, lookups_removal_and_empty_list_commands) {
  unit_list list(sky_, ground_, 1, 0);
  // With no unit to act on, both commands report false instead of succeeding vacuously.
  EXPECT_FALSE(list.reset());
  EXPECT_FALSE(list.battle_start());
  // Both units share index 7 on purpose, so that only their hp can tell them apart in the lookup
  // by index below.
  auto a = make_unit(1, 7, 1);
  auto dead_one = make_unit(1, 7, 1);
  list.add_made_unit(a, true);
  list.add_made_unit(dead_one, true);
  dead_one->data()->set_hp(0);
  // An offset of zero counts as no move and reports false even though the list has units.
  EXPECT_FALSE(list.move(0));
  EXPECT_TRUE(list.move(15));
  EXPECT_EQ(a->x(), 15);

  // Only the dead one, taken out without disposal or event.
  auto taken = list.get_unit_using_index(7, true, true);
  EXPECT_EQ(taken, dead_one);
  EXPECT_FALSE(taken->is_disposed());
  EXPECT_EQ(list.unit_count(), 1);
  EXPECT_EQ(list.get_unit_using_index(-1, false, false), nullptr);

  // A removed unit leaves an empty slot until the next update closes it.
  EXPECT_TRUE(list.remove_item(a));
  EXPECT_FALSE(list.remove_item(a));
  EXPECT_EQ(list.unit_count(), 0);
  // The two ways out of a list differ. Taking dead_one out by index has already closed its slot,
  // while remove_item only blanks the slot of a, so one slot is left with a unit count of 0.
  EXPECT_EQ(list.data().size(), 1u);
  // Reading by position can therefore yield null between a removal and the next update, and a
  // caller that walks the slots has to check for it.
  EXPECT_EQ(list.get_unit_using_list_index(0), nullptr);
  EXPECT_TRUE(a->is_disposed());
}

TEST_F(unit_lists_sides, placing_a_list_stands_it_on_one_spot_and_a_test_build_scatters_it_round_the_middle) {
  unit_list list(sky_, ground_, 1, 0);
  auto a = make_unit(1, 7, 1);
  auto b = make_unit(1, 8, 1);
  list.add_made_unit(a, true);
  list.add_made_unit(b, true);
  EXPECT_TRUE(list.set_pos_x(512));
  EXPECT_EQ(a->x(), 512);
  EXPECT_EQ(b->x(), 512);
  // The rest of the test depends on the local mode, so a failed switch stops it here. The seed is
  // fixed afterwards so that the scattered positions, and with them the final inequality, come out
  // the same on each run.
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  vesk::platform::seed_random(3);
  EXPECT_TRUE(list.set_pos_x(512));
  // In this mode the argument 512 no longer decides the position: each unit lands within 200 of
  // the centre.
  const double mid = vesk::logic::enums::CENTER_X();
  for (const auto& u : {a, b}) {
    EXPECT_GE(u->x(), mid - 200);
    EXPECT_LE(u->x(), mid + 200);
  }
  EXPECT_NE(a->x(), b->x());
}

TEST_F(unit_lists_sides, a_side_keeps_its_vectors_from_the_unit_events) {
  auto& bm = vesk::logic::battle::battle_manager::getInstance();
  auto mine = make_my_team();
  auto pet = make_pet(*mine, 3);
  auto foreign = make_unit(2, 1, 2);
  auto part = make_unit(unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ, 1, 1);
  bm.dispatch_unit_add(pet);  // already there
  bm.dispatch_unit_add(foreign);
  bm.dispatch_unit_add(part);
  // Each of the three events above is dropped for its own reason: the pet is a duplicate, the
  // second unit belongs to team 2, and the third has the big-object part type. Both vectors keep
  // the one entry that make_pet brought in.
  EXPECT_EQ(mine->unit_items_alive().size(), 1u);
  EXPECT_EQ(mine->unit_items_all().size(), 1u);

  // Without disposal only the living vector; the unit keeps being updated.
  bm.dispatch_unit_remove(pet, false);
  EXPECT_TRUE(mine->unit_items_alive().empty());
  EXPECT_EQ(mine->unit_items_all().size(), 1u);
  // Adding the pet again puts it back among the living but must not give it a second entry in the
  // full vector, which still held it; the size of 1 checked after the removal shows that.
  bm.dispatch_unit_add(pet);
  // Removal through the list disposes the unit, and the event reaches both vectors. The living one
  // drops its entry at once, the full one only blanks it, so positions do not shift under a
  // running walk; the next update closes the gap.
  mine->pet_list()->remove_item(pet);
  EXPECT_TRUE(mine->unit_items_alive().empty());
  ASSERT_EQ(mine->unit_items_all().size(), 1u);
  EXPECT_EQ(mine->unit_items_all()[0], nullptr);
  mine->update(0.1, true);
  EXPECT_TRUE(mine->unit_items_all().empty());

  // A disposed side no longer reacts to the registry, so a unit of its own team announced later
  // leaves its vector empty.
  mine->dispose();
  bm.dispatch_unit_add(make_unit(1, 9, 1));
  EXPECT_TRUE(mine->unit_items_alive().empty());
}

TEST_F(unit_lists_sides, a_side_holding_more_units_than_its_lists_leaves_the_battle) {
  auto mine = make_my_team();
  make_pet(*mine, 1);
  listen_hub("exit_ingame");
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  constexpr unsigned FORCED_EXIT = vesk::common_lib::popup::popup_enums::POPUP_EXIT_FORCE;
  EXPECT_EQ(popups.get_popup(FORCED_EXIT), nullptr);
  // The heroine the side made from her record, announced as the battle start does.
  ASSERT_NE(mine->hero(), nullptr);
  // The heroine is in no list, yet the side has to count her as its own. With the pet there are
  // now two units, both accounted for, and no popup may appear.
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(mine->hero());
  EXPECT_EQ(popups.get_popup(FORCED_EXIT), nullptr);
  // A unit of this side that no list of the side holds.
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(make_unit(1, 2, 1));
  EXPECT_NE(popups.get_popup(FORCED_EXIT), nullptr);
  // The popup is there at once, but the exit message waits: nothing has been sent after 9 ms, and
  // exactly one message after 10 ms.
  run(9);
  EXPECT_TRUE(sends("exit_ingame").empty());
  run(1);
  EXPECT_EQ(sends("exit_ingame").size(), 1u);
}

TEST_F(unit_lists_sides, living_counts_compaction_and_the_dead_stack) {
  auto mine = make_my_team();
  mine->reset_before_start();
  auto alive = make_pet(*mine, 1);
  auto dying = make_pet(*mine, 2);
  auto obj = make_unit(unit_enum::UNIT_TYPE_GAME_OBJ, 1, 1);
  mine->game_obj_list()->add_made_unit(obj, true);
  dying->data()->set_hp(0);
  // The first flag lets dead units count, the second lets game objects count. Of the living pet,
  // the dying pet and the object, (true, false) gives the two pets, (false, false) the living pet
  // alone, and (false, true) the living pet plus the object.
  EXPECT_EQ(mine->get_alive_unit_count(true, false), 2);
  EXPECT_EQ(mine->get_alive_unit_count(false, false), 1);
  EXPECT_EQ(mine->get_alive_unit_count(false, true), 2);
  EXPECT_EQ(mine->get_alive_unit(false, false), alive);

  // The compaction runs on the side's cooltime, which stands while the battle says so.
  mine->update(10, false);
  EXPECT_EQ(mine->unit_items_alive().size(), 3u);
  mine->update(10, true);
  EXPECT_EQ(mine->unit_items_alive().size(), 2u);
  // The cooltime is present again after it has fired, which is what makes the compaction repeat.
  EXPECT_TRUE(mine->cooltime()->is_exist(cooltime_enum::TYPE_LIVE_UNIT_VEC_REFRESH));

  // Only the heroine and pets are recorded; two deaths of one pet, one revival.
  EXPECT_FALSE(mine->add_dead_index(unit_enum::UNIT_TYPE_MONSTER, 4, 1));
  EXPECT_FALSE(mine->add_dead_index(unit_enum::UNIT_TYPE_GAME_OBJ, 4, 1));
  EXPECT_TRUE(mine->add_dead_index(unit_enum::UNIT_TYPE_PET, 2, 5));
  EXPECT_TRUE(mine->add_dead_index(unit_enum::UNIT_TYPE_PET, 2, 6));
  EXPECT_FALSE(mine->is_hero_dead());
  // A revival takes out the older record of that pet: of the levels 5 and 6 the 5 goes, so the
  // last record still has level 6.
  EXPECT_TRUE(mine->remove_dead_index(unit_enum::UNIT_TYPE_PET, 2));
  EXPECT_EQ(mine->get_last_dead_index()->lv(), 6);
  EXPECT_TRUE(mine->add_dead_index(unit_enum::UNIT_TYPE_HERO, 9999, 10));
  EXPECT_TRUE(mine->is_hero_dead());
  // Popping works from the top, so the heroine, recorded last, comes off before the remaining pet.
  EXPECT_EQ(mine->pop_dead_index()->type(), unit_enum::UNIT_TYPE_HERO);

  // The player side keeps no reserve list; it moves on the ground but never in y.
  EXPECT_FALSE(mine->add_reserve_item(2, 5, 1, 0, 0, 0));
  EXPECT_EQ(mine->unit_reserved_items(), nullptr);
  EXPECT_FALSE(mine->move_y(10));
  EXPECT_FALSE(mine->remove_unit_in_list(make_unit(unit_enum::UNIT_TYPE_ANIMAL, 0, 1)));
}

TEST_F(unit_lists_sides, the_edge_scan_runs_at_once_after_a_reset_then_once_a_second) {
  auto& bm = vesk::logic::battle::battle_manager::getInstance();
  auto mine = make_my_team();
  bm.set_my_team(mine);
  auto pet = make_pet(*mine, 1);
  // The pet was made before this reset, and still the update below finds nobody to scan. That is
  // why its add event is dispatched again before the first scan.
  mine->reset_before_start();
  mine->update(0.1, true);
  EXPECT_EQ(mine->dist_data(), nullptr);  // no unit: no scan
  bm.dispatch_unit_add(pet);
  // A step of 0 is enough here because the scan is due straight after the reset. From then on time
  // adds up: 0.6 is too little, 0.6 + 0.6 = 1.2 passes the second.
  EXPECT_TRUE(mine->find_min_dist_unit(0));
  EXPECT_NE(mine->dist_data(), nullptr);
  EXPECT_FALSE(mine->find_min_dist_unit(0.6));
  EXPECT_TRUE(mine->find_min_dist_unit(0.6));
  EXPECT_FALSE(mine->find_min_dist_unit(0.5));  // the surplus was dropped
}

TEST_F(unit_lists_sides, the_heroine_counts_for_the_side_and_is_updated_while_hidden) {
  auto mine = make_my_team();
  auto hero = make_unit(unit_enum::UNIT_TYPE_HERO, 9999, 1);
  // One call does several things: it makes her the battle manager's heroine, enters her among the
  // living units and puts her on the ground layer. The test dispatches no add event for her.
  ASSERT_TRUE(mine->set_hero(hero));
  EXPECT_EQ(vesk::logic::battle::battle_manager::getInstance().hero(), hero);
  EXPECT_EQ(mine->unit_items_alive().size(), 1u);
  EXPECT_EQ(hero->parent(), ground_.get());
  make_pet(*mine, 1);
  // The heroine counts for the side: no forced exit.
  EXPECT_EQ(vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(
                vesk::common_lib::popup::popup_enums::POPUP_EXIT_FORCE),
            nullptr);
  hero->reset_with_hp(100);
  hero->set_move();
  // The five-second cooltime serves as a probe: it can only drop to 4 if the side's one-second
  // update reaches her although she is invisible.
  hero->add_cooltime(cooltime_enum::TYPE_SKILL, 5, false, true, false, true);
  hero->set_visible(false);
  mine->update(1, true);
  EXPECT_DOUBLE_EQ(hero->get_remain_cooltime(cooltime_enum::TYPE_SKILL), 4);
  // The side disposes its heroine along with itself and clears her from the battle manager, so no
  // later lookup returns a disposed unit.
  mine->dispose();
  EXPECT_EQ(vesk::logic::battle::battle_manager::getInstance().hero(), nullptr);
  EXPECT_TRUE(hero->is_disposed());
}

TEST_F(unit_lists_sides, a_side_arms_an_ability_cooltime_only_for_a_cooldown_of_a_second_or_more) {
  auto mine = make_my_team();
  mine->reset_before_start();
  const vesk::logic::ability::ability_stat_data short_one(129, 0, 0, 0.5);
  const vesk::logic::ability::ability_stat_data revival(129, 0, 0, 3);
  // The last constructor argument is the cooldown in seconds. 0.5 is refused, and so is a null
  // ability, while 3 is accepted and stored unchanged.
  EXPECT_FALSE(mine->check_add_ability_cooltime(&short_one));
  EXPECT_FALSE(mine->check_add_ability_cooltime(nullptr));
  EXPECT_TRUE(mine->check_add_ability_cooltime(&revival));
  EXPECT_DOUBLE_EQ(mine->cooltime()->remain_time(cooltime_enum::TYPE_ABILITY_REVIVAL_MOMO), 3);
  // Every ability goes to the cooltime type the ability-to-cooltime pairing gives it.
  const vesk::logic::ability::ability_stat_data paired(135, 0, 0, 4);
  EXPECT_TRUE(mine->check_add_ability_cooltime(&paired));
  EXPECT_DOUBLE_EQ(mine->cooltime()->remain_time(49), 4);
  const vesk::logic::ability::ability_stat_data unpaired(22, 0, 0, 4);
  EXPECT_FALSE(mine->check_add_ability_cooltime(&unpaired));
}

TEST_F(unit_lists_sides, a_maker_removes_its_summons_by_killing_the_living_ones) {
  unit_list list(sky_, ground_, 1, 500);
  listen_hub("make_effect");
  auto a = make_unit(2, 9, 1);
  auto b = make_unit(2, 9, 1);
  auto already_dead = make_unit(2, 9, 1);
  auto other = make_unit(2, 8, 1);
  for (auto& u : {a, b, already_dead, other}) {
    list.add_made_unit(u, true);
    u->reset_with_hp(100);
  }
  // This unit has the index that is removed next but is dead beforehand. It must not be killed a
  // second time, which is why two death effects are expected below and not three.
  already_dead->dead(true);
  EXPECT_TRUE(list.remove_item_using_index_and_maker_id(9, -1, true));
  EXPECT_TRUE(a->is_dead());
  EXPECT_TRUE(b->is_dead());
  EXPECT_FALSE(other->is_dead());
  EXPECT_EQ(list.unit_count(), 4);  // the dead stay in the list
  EXPECT_TRUE(sends("make_effect").empty());
  run(17);
  EXPECT_EQ(sends("make_effect").size(), 2u);  // one death effect each, a frame later
  // Index 9 still has three units in the list but none alive, and the call reports that nothing
  // was removed.
  EXPECT_FALSE(list.remove_item_using_index_and_maker_id(9, -1, false));
}

TEST_F(unit_lists_sides, a_unit_taken_over_from_the_other_side_joins_this_side_with_a_new_id) {
  auto& bm = vesk::logic::battle::battle_manager::getInstance();
  auto mine = make_my_team();
  bm.set_my_team(mine);
  make_pet(*mine, 1);
  auto enemy_pet = make_unit(1, 62, 2);
  // The id comes from the enemy pets' range, so keeping it would put a foreign number into this
  // list. The take-over has to assign the next one, which is 2 after the pet that holds 1.
  enemy_pet->set_id(501);
  ASSERT_TRUE(mine->pet_list()->revival_opponent(enemy_pet));
  EXPECT_EQ(enemy_pet->id(), 2);
  EXPECT_EQ(enemy_pet->team(), 1);
  // The living vector grows without an add event from the test, so the take-over itself announces
  // the unit to the side.
  EXPECT_EQ(mine->unit_items_alive().size(), 2u);
  EXPECT_EQ(mine->pet_list()->get_unit_using_id(2), enemy_pet);
  EXPECT_FALSE(mine->pet_list()->revival_opponent(nullptr));
}

TEST_F(unit_lists_sides, units_go_on_the_layer_of_their_lane) {
  struct tcase {
    int pos_type;
    vesk::platform::display_object_container* layer;
  };
  unit_list list(sky_, ground_, 1, 0);
  for (const auto& c :
       {tcase{unit_enum::POS_TYPE_GROUND, ground_.get()}, tcase{unit_enum::POS_TYPE_GROUND_AND_SKY, ground_.get()},
        tcase{unit_enum::POS_TYPE_SKY, sky_.get()}, tcase{unit_enum::POS_TYPE_CHANGE, sky_.get()}, tcase{7, nullptr}}) {
    auto u = make_unit(2, 1, 1);
    u->data()->set_pos_type(c.pos_type);
    // A position type that matches no lane, such as 7, does not stop the add; the unit is simply
    // left without a parent.
    list.add_made_unit(u, true);
    EXPECT_EQ(u->parent(), c.layer) << c.pos_type;
  }
}

TEST_F(unit_lists_sides, units_pushed_or_removed_during_an_update_walk) {
  unit_list list(sky_, ground_, 1, 0);
  auto a = make_unit(1, 1, 1);
  auto b = make_unit(1, 2, 1);
  list.add_made_unit(a, true);
  list.add_made_unit(b, true);
  list.remove_item(a);
  auto c = make_unit(1, 3, 1);
  // At this point the slots are an empty one, b and c, because the new unit goes behind the gap
  // and does not fill it. The update then moves b and c forward in their order, and neither is
  // lost.
  list.add_made_unit(c, true);
  EXPECT_TRUE(list.update(0.1, true));
  ASSERT_EQ(list.data().size(), 2u);
  EXPECT_EQ(list.data()[0], b);
  EXPECT_EQ(list.data()[1], c);
}

TEST_F(unit_lists_sides, reserved_units_appear_one_per_ten_ms_and_a_clear_cancels_the_rest) {
  unit_list list(sky_, ground_, 2, 0);
  auto a = make_unit(2, 1, 2);
  auto b = make_unit(2, 2, 2);
  auto c = make_unit(2, 3, 2);
  // Passing false lists the unit but keeps it off its layer until add_child_reserved_units is
  // called.
  for (auto& u : {a, b, c}) list.add_made_unit(u, false);
  // The reserve is worked off from the back: c appears within the call, b 10 ms later, and a would
  // follow after another 10 ms.
  EXPECT_TRUE(list.add_child_reserved_units());
  EXPECT_NE(c->parent(), nullptr);
  EXPECT_EQ(b->parent(), nullptr);
  run(10);
  EXPECT_NE(b->parent(), nullptr);
  EXPECT_EQ(a->parent(), nullptr);
  // The clear falls before a has had its turn. Running 30 ms more goes well past that moment, so a
  // timer left alive would put a disposed unit on the layer.
  list.clear_items(false);
  run(30);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(a->is_disposed());
  EXPECT_FALSE(list.add_child_reserved_units());
}

TEST_F(unit_lists_sides, a_unit_of_limited_life_dies_directly_when_its_time_is_up) {
  auto u = make_unit(2, 1, 2, 5);
  u->reset_with_hp(100);
  EXPECT_TRUE(u->is_exist_cooltime(cooltime_enum::TYPE_LIVE));
  // The end of the life cooltime is reported by hand, which spares the test from running five
  // seconds of battle.
  EXPECT_TRUE(u->cooltime_end(cooltime_enum::TYPE_LIVE, 0));
  EXPECT_TRUE(u->is_dead());
  // A lifetime of 0 means no limit: no life cooltime is armed, so nothing ends this unit by time.
  auto forever = make_unit(2, 1, 2, 0);
  forever->reset_with_hp(100);
  EXPECT_FALSE(forever->is_exist_cooltime(cooltime_enum::TYPE_LIVE));
}

}  // namespace
