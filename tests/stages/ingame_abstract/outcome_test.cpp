// Unit death and the outcome of a battle on a built stage: the slow end sequence, one
// clear or failure, the revival events and their dead stack, and the stage pass.
#include <gtest/gtest.h>

#include <memory>

#include "logic/ability/ability_stat_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit_enum.h"
#include "support/stage_fixture.h"

namespace {

using battle_rules_test::rules_unit;
using vesk::logic::game::game_enum;
using vesk::obj::unit::unit_enum;
using ::vesk::obj::unit::skill_record::skill_enum;

// Plays short fights on a built stage and checks how they end. A test places units in the living
// lists of the two sides, kills them or only starts their death, runs the stage and then reads
// what the controller counted (clears, failures, requests to fail) and what data() says about act,
// speed and the end sequence. Revivals go in as hub events whose number picks the side, 1 for the
// player and 2 for the enemy. The stage pass tests install a dungeon service of their own before
// they call the controller.
class ingame_outcome : public battle_rules_test::rules_stage_fixture {
 public:
  void SetUp() override {
    rules_stage_fixture::SetUp();
    set_stage(20);
    ASSERT_TRUE(controller().add_event());
    listen_hub(game_enum::EVENT_REFRESH_SPEED);
    listen_hub(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE);
  }
  vesk::obj::unit::unit_list& enemies() { return *enemy().monster_list(); }
  vesk::obj::unit::unit_list& pets() { return *my().pet_list(); }
  // Takes one point more than the unit has, so no hp is left, and then calls dead(false), which
  // only begins the death. The slow end sequence hangs on this moment; dead(true) is the later
  // step that completes it.
  static void start_dying(const std::shared_ptr<rules_unit>& in_unit) {
    in_unit->sub_hp(in_unit->hp() + 1);
    in_unit->dead(false);
  }
  // std::any keeps the exact type it was given, so a caller's literal matters: 2 travels as an int
  // and 3.0 as a double, and a reader asking for another type gets nothing.
  static void hub_send(const char* in_name, std::any in_data) {
    vesk::logic::game::game_manager::getInstance().dispatch_event(in_name, std::move(in_data));
  }
};

TEST_F(ingame_outcome, the_last_enemy_starting_to_die_slows_the_battle_only_in_the_last_act) {
  // A living pet keeps the player side from being wiped out, so the enemy's death alone decides
  // the result.
  put(pets(), 1, 1);
  ASSERT_TRUE(data().set_max_act(20));  // two acts
  data().set_act(1);
  start_dying(put(enemies(), 2, 5));
  run(5);
  EXPECT_FALSE(data().is_game_end_ing());
  EXPECT_TRUE(sends(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE).empty());

  data().set_act(2);
  start_dying(put(enemies(), 2, 6));
  run(5);
  EXPECT_TRUE(data().is_game_end_ing());
  EXPECT_DOUBLE_EQ(data().game_speed(), 0.4);
  // One event in total: the death in act 1 sent none, and the one in act 2 sent a single one.
  EXPECT_EQ(sends(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE).size(), 1u);
}

TEST_F(ingame_outcome, the_last_player_unit_starting_to_die_slows_the_battle_while_enemies_live) {
  put(enemies(), 2, 5);
  auto last = put(pets(), 1, 1);
  start_dying(last);
  run(5);
  EXPECT_TRUE(data().is_game_end_ing());
  EXPECT_DOUBLE_EQ(data().game_speed(), 0.4);
}

TEST_F(ingame_outcome, the_last_enemies_dying_together_clear_the_battle_once) {
  put(pets(), 1, 1);
  auto caster = put(enemies(), 2, 1, skill_enum::INDEX_REVIVAL);
  auto a = put(enemies(), 2, 2);
  auto b = put(enemies(), 2, 3);

  // An enemy dies while others remain: its side's revival caster casts.
  kill(a);
  run(5);
  // The caster and b still live, so this death must not clear the battle.
  EXPECT_EQ(controller().clears_, 0);
  EXPECT_EQ(caster->brain()->current_state_type(), unit_enum::STATE_USE_SKILL);

  // Both deaths arrive after both units left the living list: one clear.
  caster->set_move();
  kill(b);
  kill(caster);
  run(5);
  // Two deaths are handled here and each finds the enemy list empty, yet the count stops at 1.
  EXPECT_EQ(controller().clears_, 1);
}

TEST_F(ingame_outcome, no_enemy_death_clears_outside_battle_mode_or_while_the_player_side_is_wiped_out) {
  // Outside battle mode the death of the only enemy must not count as a clear.
  stage_->brain()->battle_mode_ = false;
  put(pets(), 1, 1);
  kill(put(enemies(), 2, 5));
  run(5);
  EXPECT_EQ(controller().clears_, 0);

  stage_->brain()->battle_mode_ = true;
  my().pet_list()->get_unit_using_list_index(0)->sub_hp(1000);
  // The pet goes first, so when the enemy's death is handled both sides are empty. The failure
  // wins: one failure and still no clear.
  kill(std::static_pointer_cast<rules_unit>(my().pet_list()->get_unit_using_list_index(0)));
  kill(put(enemies(), 2, 6));
  run(5);
  EXPECT_EQ(controller().fails_, 1);
  EXPECT_EQ(controller().clears_, 0);
}

// The kind decides: a wiped-out side outside battle mode still asks it, and its
// refusal fails nothing.
TEST_F(ingame_outcome, a_wiped_out_side_outside_battle_mode_asks_the_kind_which_refuses) {
  stage_->brain()->battle_mode_ = false;
  put(enemies(), 2, 5);
  kill(put(pets(), 1, 1));
  run(5);
  // The two counters differ on purpose: fail_asks_ counts how often the controller was asked,
  // fails_ only the failures it went through with.
  EXPECT_EQ(controller().fail_asks_, 1);
  EXPECT_EQ(controller().fails_, 0);
}

TEST_F(ingame_outcome, a_player_death_fails_the_battle_once_only_when_the_side_is_wiped_out) {
  auto caster = put(pets(), 1, 1, skill_enum::INDEX_REVIVAL);
  auto other = put(pets(), 1, 2);
  put(enemies(), 2, 5);
  // The caster survives this death, so the side is not wiped out and answers with a revival cast
  // instead of a failure.
  kill(other);
  run(5);
  EXPECT_EQ(controller().fails_, 0);
  EXPECT_EQ(caster->brain()->current_state_type(), unit_enum::STATE_USE_SKILL);

  // The last two die together: one failure.
  caster->set_move();
  auto third = put(pets(), 1, 3);
  kill(caster);
  kill(third);
  run(5);
  EXPECT_EQ(controller().fails_, 1);
}

// The one-unit revival looks at the newest dead-stack entry and leaves it to the list
// to take off: two deaths of one index are two revivals, and a failed one spends none.
TEST_F(ingame_outcome, portraits_turn_dead_and_alive_again_except_while_the_kind_allows_no_revival) {
  auto pet = put(pets(), 1, 4);
  put(pets(), 1, 5);
  put(enemies(), 2, 1);
  kill(pet);
  run(5);
  // The pairs hold unit type and index, so {1, 4} is the pet with index 4.
  EXPECT_EQ(stage_->bar_->dead_, (std::vector<std::pair<int, int>>{{1, 4}}));
  pet->revival(1, false);
  // The payload is a weak_ptr to the base unit, not to rules_unit, because std::any would not
  // convert between the two.
  hub_send(game_enum::EVENT_REVIVAL_COMPLETE, std::weak_ptr<vesk::obj::unit::unit>(pet));
  run(2);
  EXPECT_EQ(stage_->bar_->revived_, (std::vector<std::pair<int, int>>{{1, 4}}));

  controller().revival_enable_ = false;
  kill(pet);
  run(5);
  // Still the one entry from the first death: with revival disabled the second death leaves the
  // portrait as it is.
  EXPECT_EQ(stage_->bar_->dead_.size(), 1u);
}

TEST_F(ingame_outcome, the_revival_countdown_shows_whole_seconds_rounded_up_and_hides_at_minus_one) {
  hub_send(game_enum::EVENT_HERO_REVIVAL_TIME_REFRESH, 2.4);
  hub_send(game_enum::EVENT_HERO_REVIVAL_TIME_REFRESH, 3.0);
  hub_send(game_enum::EVENT_HERO_REVIVAL_TIME_REFRESH, -1.0);
  // A whole number also moves up by one: 2.4 gives 3 but 3.0 gives 4, which is the floor plus one
  // and not a plain ceiling. By the same sum -1.0 arrives as 0.
  EXPECT_EQ(stage_->countdown_->times_, (std::vector<double>{3, 4, 0}));
}

TEST_F(ingame_outcome, one_revival_spends_exactly_one_dead_unit_even_when_it_fails) {
  // This pet and the enemy with index 9 stay alive throughout, so neither side is wiped out while
  // the two units with index 5 die and return.
  put(pets(), 1, 1);
  put(enemies(), 2, 9);
  auto first = put(enemies(), 2, 5);
  auto second = put(enemies(), 2, 5);
  kill(first);
  kill(second);
  run(5);
  ASSERT_TRUE(enemy().has_dead_unit());
  ASSERT_EQ(enemy().get_last_dead_index()->index(), 5);

  hub_send(game_enum::EVENT_REVIVAL_ONE, 2);
  run(5);
  // Exactly one of the two is back. They share an index, so the test leaves open which one it is.
  EXPECT_NE(first->is_dead(), second->is_dead());
  ASSERT_TRUE(enemy().has_dead_unit());
  EXPECT_EQ(enemy().get_last_dead_index()->index(), 5);

  hub_send(game_enum::EVENT_REVIVAL_ONE, 2);
  run(5);
  EXPECT_FALSE(first->is_dead());
  EXPECT_FALSE(second->is_dead());
  EXPECT_FALSE(enemy().has_dead_unit());

  // An entry whose unit the list cannot bring back (no such monster) is passed over;
  // the entry below it stays for the next revival.
  enemy().add_dead_index(unit_enum::UNIT_TYPE_MONSTER, 5, 1);
  // Added last, so the revival meets this entry before the 5 below it. Afterwards the 900 is gone
  // and the 5 is on top, not spent by the same event.
  enemy().add_dead_index(unit_enum::UNIT_TYPE_MONSTER, 900, 1);
  hub_send(game_enum::EVENT_REVIVAL_ONE, 2);
  run(5);
  ASSERT_TRUE(enemy().has_dead_unit());
  EXPECT_EQ(enemy().get_last_dead_index()->index(), 5);
}

TEST_F(ingame_outcome, the_players_last_dead_pet_comes_back_and_leaves_the_dead_stack) {
  put(enemies(), 2, 1);
  put(pets(), 1, 2);
  auto pet = put(pets(), 1, 3);
  kill(pet);
  run(5);
  ASSERT_TRUE(my().has_dead_unit());
  hub_send(game_enum::EVENT_REVIVAL_ONE, 1);
  run(5);
  EXPECT_FALSE(pet->is_dead());
  // The pet returns with full hp, although its death had used up all of it.
  EXPECT_DOUBLE_EQ(pet->hp(), pet->max_hp());
  EXPECT_FALSE(my().has_dead_unit());
  EXPECT_EQ(stage_->bar_->revived_, (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(ingame_outcome, a_revival_during_the_slow_end_sequence_restores_the_normal_speed) {
  put(pets(), 1, 1);
  auto last = put(enemies(), 2, 5);
  start_dying(last);
  run(5);
  ASSERT_TRUE(data().is_game_end_ing());
  // Completes the death begun above, so that the enemy side has a dead unit for the revival event
  // to bring back.
  last->dead(true);
  run(5);
  hub_send(game_enum::EVENT_REVIVAL_ONE, 2);
  run(5);
  EXPECT_FALSE(last->is_dead());
  EXPECT_FALSE(data().is_game_end_ing());
  EXPECT_DOUBLE_EQ(data().game_speed(), 1);
}

// --- stage pass ---------------------------------------------------------------------

struct outcome_dungeons : vesk::logic::services::null_dungeon_service {
  int current = 0;
  int best = 0;
  // Stays -1 until set_current_stage is called, so -1 in a row's expectation means that no skip
  // was requested.
  int set_to = -1;
  int32_t get_current_stage(int32_t) override { return current; }
  int32_t get_max_stage_all_time(int32_t) override { return best; }
  // Only records the request; current keeps the row's value.
  bool set_current_stage(int32_t, int32_t in_stage, bool) override {
    set_to = in_stage;
    return true;
  }
};

TEST_F(ingame_outcome, the_stage_pass_clears_a_second_later_below_the_best_stage_and_off_boss_stages) {
  struct row {
    int current;
    int best;
    bool clears;
  };
  // 300 is below its best but is a boss stage, 250 has already reached its best, and 249 is one
  // below its best and no boss stage, so only the last row clears.
  const row rows[] = {{300, 400, false}, {250, 250, false}, {249, 250, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.current);
    auto dungeons = std::make_shared<outcome_dungeons>();
    dungeons->current = r.current;
    dungeons->best = r.best;
    vesk::logic::services::registry::install<vesk::logic::services::dungeon_service>(dungeons);
    // The controller lives on from row to row, so its count has to start from 0 again.
    controller().clears_ = 0;
    // A maximum of 30 makes three acts, as 20 makes two above. A pass that clears therefore moves
    // the act from 1 to 3, the last one.
    ASSERT_TRUE(data().set_max_act(30));
    data().set_act(1);
    controller().onStagePass();
    // Stops one millisecond short of the second; the next run goes to 1001 ms and past the delay.
    run(999);
    EXPECT_EQ(controller().clears_, 0);
    run(2);
    EXPECT_EQ(controller().clears_, r.clears ? 1 : 0);
    EXPECT_EQ(data().act(), r.clears ? 3 : 1);
    // Without ability 343 the stage never skips one more.
    EXPECT_EQ(dungeons->set_to, -1);
  }
}

TEST_F(ingame_outcome, with_the_extra_pass_ability_the_stage_skips_one_more_below_the_best_and_off_boss_stages) {
  struct row {
    int current;
    int best;
    int set_to;
  };
  // 198 of 250 skips to 199; 249 of 250 may not reach the best; 99 may not skip onto 100.
  const row rows[] = {{198, 250, 199}, {248, 250, 249}, {249, 250, -1}, {99, 250, -1}};
  const vesk::logic::ability::ability_stat_data pass_2(343, 1, 1);
  // Checked because without the ability no row would skip, and the rows that expect 199 and 249
  // would fail for a misleading reason.
  ASSERT_TRUE(vesk::logic::global_buff::global_buff_ability_manager::getInstance().add(1, 20, 0, &pass_2));
  for (const auto& r : rows) {
    SCOPED_TRACE(r.current);
    auto dungeons = std::make_shared<outcome_dungeons>();
    dungeons->current = r.current;
    dungeons->best = r.best;
    vesk::logic::services::registry::install<vesk::logic::services::dungeon_service>(dungeons);
    controller().onStagePass();
    // Read without running the stage first: the skip is requested inside onStagePass, while the
    // clear waits a second.
    EXPECT_EQ(dungeons->set_to, r.set_to);
  }
}

}  // namespace
