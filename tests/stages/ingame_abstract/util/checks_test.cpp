// Battle checks, the enemy wave and the camera: the game-end pacing, the time limit,
// the slime rescue, reserving and making a wave, and where the view moves.
#include <gtest/gtest.h>

#include <any>

#include "common_lib/stage/stage_enum.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/util/util_camera.h"
#include "stages/ingame_abstract/util/util_check_game_end.h"
#include "stages/ingame_abstract/util/util_check_slime_exception.h"
#include "stages/ingame_abstract/util/util_check_stage_fail.h"
#include "stages/ingame_abstract/util/util_make_monster.h"
#include "support/battle_rules_fixture.h"
#include "support/stage_fixture.h"

namespace {

using vesk::obj::unit::unit_enum;
using vesk::obj::unit::cooltime::cooltime_enum;
namespace util = vesk::stages::ingame_abstract::util;

// Seconds at which update answers true, over in_total seconds of 0.5 s frames, with
// the end sequence running from in_end_from on.
std::vector<double> due_times(util::util_check_game_end& io_check, double in_total, double in_end_from) {
  std::vector<double> out;
  for (double t = 0.5; t <= in_total + 1e-9; t += 0.5) {
    if (io_check.update(0.5, t > in_end_from)) out.push_back(t);
  }
  return out;
}

TEST(ingame_check_game_end, every_five_seconds_then_skips_one_and_checks_every_two_and_a_half) {
  util::util_check_game_end check;
  check.reset();
  // End sequence from 6 s: due at 5, skipped at 10, then 12.5, 15, 17.5, 20.
  EXPECT_EQ(due_times(check, 20, 6), (std::vector<double>{5, 12.5, 15, 17.5, 20}));
  // Also once the sequence ended (a revival) the short period stays until the reset.
  EXPECT_EQ(due_times(check, 5, 100), (std::vector<double>{2.5, 5}));
  check.reset();
  EXPECT_EQ(due_times(check, 10, 100), (std::vector<double>{5, 10}));
}

TEST(ingame_check_stage_fail, answers_once_when_the_total_reaches_twenty_minutes) {
  util::util_check_stage_fail check;
  check.reset();
  EXPECT_FALSE(check.update(1199.5));
  EXPECT_TRUE(check.update(1));
  EXPECT_FALSE(check.update(1));
  check.reset();
  EXPECT_FALSE(check.update(600));
  EXPECT_TRUE(check.update(600));
}

class ingame_checks : public battle_rules_test::battle_rules_fixture {
 public:
  static void cloak(battle_rules_test::rules_unit& in_unit) {
    in_unit.add_cooltime(cooltime_enum::TYPE_BUFF_CLOCKING, 100, true, true, false, true);
  }
};

TEST_F(ingame_checks, the_slime_rescue_uncloaks_only_a_lone_cloaked_monster_every_ten_seconds) {
  auto a = put(enemy_monsters(), 2, 1);
  auto b = put(enemy_monsters(), 2, 2);
  auto hero_like = put(*my_->pet_list(), 1, 3);
  cloak(*a);
  cloak(*b);
  cloak(*hero_like);
  util::util_check_slime_exception check;
  check.reset();

  EXPECT_FALSE(check.update(9.9));
  EXPECT_TRUE(check.update(0.1));
  run(20);
  EXPECT_TRUE(a->is_clocking());
  EXPECT_TRUE(b->is_clocking());
  // A lone cloaked pet is not a monster: it stays cloaked.
  EXPECT_TRUE(hero_like->is_clocking());

  kill(b);
  EXPECT_TRUE(check.update(10));
  // The enemy side is looked at one frame later.
  EXPECT_TRUE(a->is_clocking());
  run(20);
  EXPECT_FALSE(a->is_clocking());
  EXPECT_TRUE(hero_like->is_clocking());
}

TEST_F(ingame_checks, a_wave_reserves_only_sound_entries_and_monsters_carry_their_spawn_record) {
  util::util_make_monster wave;
  // Type, index, level: bad inputs add nothing.
  EXPECT_FALSE(wave.add_reserve(2, 2, 5, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1));
  EXPECT_FALSE(wave.add_reserve(2, 2, -1, 3, 0, 0, 0, 0, -1, -1, -1, -1, -1));
  EXPECT_FALSE(wave.add_reserve(2, -1, 5, 3, 0, 0, 0, 0, -1, -1, -1, -1, -1));
  ASSERT_TRUE(wave.add_reserve(2, 2, 5, 3, 0, 0, 0, 1, 1, 7, 250, 4, 9));
  ASSERT_TRUE(wave.add_reserve(2, 1, 8, 3, 0, 0, 0, 0, -1, -1, -1, -1, -1));

  const auto* items = enemy_->unit_reserved_items();
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->size(), 2u);
  const auto* record = std::any_cast<::vesk::obj::unit::data::monster_reserve_data>(&(*items)[0]->additional_info());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ingame_type(), 1);
  EXPECT_EQ(record->drooby_change_unit_type(), 1);
  EXPECT_EQ(record->drooby_change_unit_index(), 7);
  EXPECT_FALSE(record->has_agro());
  EXPECT_EQ(record->add_def_all_ratio(), 0);
  EXPECT_EQ(record->hp(), 250);
  EXPECT_EQ(record->make_type(), 4);
  EXPECT_EQ(record->maker_id(), 9);
  EXPECT_FALSE((*items)[1]->additional_info().has_value());
}

TEST_F(ingame_checks, emptying_the_enemy_side_keeps_its_reserve_list_and_an_empty_list_makes_nothing) {
  util::util_make_monster wave;
  put(enemy_monsters(), 2, 1);
  enemy_->add_dead_index(2, 1, 1);
  ASSERT_TRUE(wave.add_reserve(2, 2, 5, 3, 0, 0, 0, 0, -1, -1, -1, -1, -1));
  ASSERT_TRUE(wave.reset_enemy());
  EXPECT_EQ(enemy_monsters().unit_count(), 0);
  EXPECT_FALSE(enemy_->has_dead_unit());
  EXPECT_EQ(enemy_->unit_reserved_items()->size(), 1u);

  enemy_->reset_reserve_data();
  EXPECT_FALSE(wave.load_enemy(stage_.get(), false));
  vesk::logic::battle::battle_manager::getInstance().set_enemy_team(nullptr);
  EXPECT_FALSE(wave.reset_enemy());
  EXPECT_FALSE(wave.add_reserve(2, 2, 5, 3, 0, 0, 0, 0, -1, -1, -1, -1, -1));
}

class ingame_wave : public battle_rules_test::rules_stage_fixture {};

TEST_F(ingame_wave, a_wave_without_the_loader_is_made_at_once_on_the_enemy_side) {
  util::util_make_monster wave;
  ASSERT_TRUE(wave.reset_enemy());
  ASSERT_TRUE(wave.add_reserve(2, 2, 0, 3, 0, 0, 0, 0, -1, -1, -1, -1, -1));
  ASSERT_TRUE(wave.add_reserve(2, 2, 1, 3, 0, 0, 0, 0, -1, -1, -1, -1, -1));
  // The stage has no asset loader: asked to use it, the wave is made at once all the same.
  ASSERT_TRUE(wave.load_enemy(stage_.get(), true));
  EXPECT_EQ(enemy().monster_list()->unit_count(), 2);
}

// --- camera -----------------------------------------------------------------------

class ingame_camera : public ingame_checks {
 public:
  // Walking units of both sides, their edges found.
  void field_at(double in_my_x, double in_enemy_x) {
    put(*my_->pet_list(), 1, 1, -1, in_my_x)->set_move();
    put(enemy_monsters(), 2, 1, -1, in_enemy_x)->set_move();
    my_->find_min_dist_unit(0);
    enemy_->find_min_dist_unit(0);
  }
  util::util_camera camera_;
};

TEST_F(ingame_camera, a_group_near_the_centre_leaves_the_view_still) {
  // Units 40 wide from their x: edges 600 .. 840, middle 720, 40 px off the centre 680.
  field_at(600, 800);
  EXPECT_FALSE(camera_.update(stage_.get(), 1, true));
  EXPECT_EQ(camera_.dir(), 0);
}

TEST_F(ingame_camera, the_view_travels_toward_the_group_at_350_px_per_battle_second) {
  // Edges 200 .. 440: middle 320, 360 px left of the centre: everything shifts right.
  field_at(200, 400);
  ASSERT_TRUE(camera_.update(stage_.get(), 0, true));
  EXPECT_EQ(camera_.dir(), 1);
  EXPECT_DOUBLE_EQ(camera_.target_dist(), 360);
  for (double expected : {105.0, 210.0, 315.0}) {
    EXPECT_TRUE(camera_.update(stage_.get(), 0.3, false));
    EXPECT_DOUBLE_EQ(camera_.total_dist(), expected);
  }
}

TEST_F(ingame_camera, the_move_ends_at_the_step_that_passes_the_target) {
  // 120 px to go: the second step of 105 px passes the target.
  field_at(440, 640);
  ASSERT_TRUE(camera_.update(stage_.get(), 0, true));
  EXPECT_DOUBLE_EQ(camera_.target_dist(), 120);
  EXPECT_TRUE(camera_.update(stage_.get(), 0.3, false));
  EXPECT_TRUE(camera_.update(stage_.get(), 0.3, false));
  EXPECT_EQ(camera_.dir(), 0);
  EXPECT_FALSE(camera_.update(stage_.get(), 0.3, false));
}

TEST_F(ingame_camera, time_attack_aims_at_the_enemy_alone_300_px_right_of_the_centre) {
  set_stage(vesk::common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK);
  // Enemy edges 900 .. 940: middle 920 - 300 = 620, 60 px off: still.
  field_at(100, 900);
  EXPECT_FALSE(camera_.update(stage_.get(), 0, true));
  enemy_->clear_items();
  enemy_->find_min_dist_unit(5);
  // No enemy: the player's rightmost unit (100 .. 140) stands in: 120 - 300, 860 px off.
  ASSERT_TRUE(camera_.retarget(stage_.get()));
  EXPECT_EQ(camera_.dir(), 0);
}

TEST_F(ingame_camera, a_big_boss_or_a_missing_stage_keeps_the_view) {
  field_at(200, 400);
  EXPECT_FALSE(camera_.update(nullptr, 1, true));
  vesk::logic::battle::battle_manager::getInstance().set_enemy_monster_big(put(enemy_monsters(), 2, 3));
  EXPECT_FALSE(camera_.update(stage_.get(), 1, true));
  vesk::logic::battle::battle_manager::getInstance().set_enemy_monster_big(nullptr);
  EXPECT_TRUE(camera_.update(stage_.get(), 1, true));
}

}  // namespace
