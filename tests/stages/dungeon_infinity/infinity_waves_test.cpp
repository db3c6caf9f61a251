// The infinity dungeon's run data and wave plan: twenty enemies in two acts on every
// stage, gold and level by stage, the boss stage at the front of the run, and the
// seeded wave of each act by hundred, with the Drooby, horn, mini boss and bosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "platform/core/clock.h"
#include "service_installer.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_infinity/game_data.h"
#include "stages/dungeon_infinity/state/state_make_monster.h"
#include "support/hub_fixture.h"

namespace {

using vesk::contents::dungeon::logic::dungeon_info_manager;
using me = vesk::obj::monster::logic::data::monster_enum;
using vesk::stages::dungeon_infinity::game_data;
using vesk::stages::dungeon_infinity::state::state_make_monster;
using wave = std::vector<state_make_monster::entry>;

using dungeon_battle_test::INFINITY_ID;

class infinity_waves : public battle_units_test::unit_hub_fixture {
 public:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    vesk::service_installer::install();
    (void)dungeon_info_manager::getInstance().reset();
    set_stage(INFINITY_ID);
  }
  // Plays stage in_stage after the run has reached in_front (at least in_stage).
  void play(int in_stage, int in_front) {
    auto& records = dungeon_info_manager::getInstance();
    records.set_current_stage(INFINITY_ID, in_front, false);
    records.set_current_stage(INFINITY_ID, in_stage, false);
    ASSERT_TRUE(data_.reset());
  }
  wave act(int in_act) {
    data_.set_act(in_act);
    return state_make_monster::plan_wave(data_, data_.stage_level());
  }
  static std::vector<int> indexes(wave::const_iterator in_begin, wave::const_iterator in_end) {
    std::vector<int> out;
    for (auto it = in_begin; it != in_end; ++it) out.push_back(it->index);
    return out;
  }
  // The normal monsters from in_skip on: each of the hundred's list, none above 3 times.
  static void expect_normals(const wave& in_wave, size_t in_skip, int in_stage) {
    const auto& list = state_make_monster::normal_list(in_stage);
    std::map<int, int> seen;
    for (size_t i = in_skip; i < in_wave.size(); ++i) {
      EXPECT_NE(std::find(list.begin(), list.end(), in_wave[i].index), list.end()) << in_wave[i].index;
      EXPECT_EQ(in_wave[i].ingame_type, 0);
      ++seen[in_wave[i].index];
    }
    for (const auto& [index, count] : seen) EXPECT_LE(count, 3) << index;
  }
  game_data data_;
};

TEST_F(infinity_waves, run_data_level_and_gold_by_stage) {
  struct row {
    int stage, front, level;
    bool boss;
  };
  const row rows[] = {
      {1, 1, 1, false},        {9, 9, 1, false},        {10, 10, 2, false},         {100, 100, 11, true},
      {100, 101, 11, false},   {999, 999, 100, false},  {1000, 1000, 101, true},    {1010, 1010, 103, false},
      {2000, 2000, 301, true}, {3000, 3000, 601, true}, {10000, 10000, 3401, true}, {10010, 10010, 3407, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stage);
    play(r.stage, r.front);
    EXPECT_EQ(data_.appear_enemy_count(), 20);
    EXPECT_EQ(data_.max_act(), 2);
    EXPECT_EQ(data_.current_act_appear_enemy_count(), 10);
    EXPECT_EQ(game_data::calc_enemy_lv(r.stage), r.level);
    EXPECT_EQ(data_.is_boss_stage(), r.boss);
    data_.set_act(2);
    EXPECT_EQ(data_.current_act_appear_enemy_count(), 10);
    EXPECT_EQ(data_.is_boss_appear_act(), r.boss);
  }
  // Kill gold before the bonus: the stage's earnings (at least 1000) over 20.
  play(1, 1);
  EXPECT_DOUBLE_EQ(data_.gold_per_unit(), 50);
  EXPECT_DOUBLE_EQ(game_data::base_gold_of(94), 50);
  EXPECT_DOUBLE_EQ(game_data::base_gold_of(95), 53);
  EXPECT_DOUBLE_EQ(game_data::base_gold_of(1000), 508);
}

TEST_F(infinity_waves, seeded_waves_of_ordinary_drooby_and_horn_stages) {
  play(1, 1);
  const auto a1 = act(1);
  ASSERT_EQ(a1.size(), 10u);
  EXPECT_EQ(indexes(a1.begin(), a1.begin() + 5), (std::vector<int>{me::INDEX_BALL, me::INDEX_SLIME, me::INDEX_SKELETON,
                                                                   me::INDEX_MOGLE_ARCHER, me::INDEX_SKELETON_ARCHER}));
  expect_normals(a1, 0, 1);
  const auto a2 = act(2);
  ASSERT_EQ(a2.size(), 10u);
  EXPECT_EQ(a2[0].index, me::INDEX_MIGUEL);
  EXPECT_EQ(a2[0].ingame_type, 0);
  expect_normals(a2, 1, 1);

  // A tenth stage brings a Drooby that changes into a pet in both acts.
  play(30, 30);
  const auto d1 = act(1);
  ASSERT_EQ(d1.size(), 10u);
  EXPECT_EQ(d1[0].index, me::INDEX_DROOBY);
  EXPECT_EQ(d1[0].change_unit_type, 1);
  expect_normals(d1, 1, 30);
  const auto d2 = act(2);
  EXPECT_EQ(indexes(d2.begin(), d2.begin() + 2), (std::vector<int>{me::INDEX_MIGUEL, me::INDEX_DROOBY}));

  // Stage 450: the Drooby and the horn in both acts, the horn changing into a monster.
  play(450, 450);
  const auto h1 = act(1);
  ASSERT_EQ(h1.size(), 10u);
  EXPECT_EQ(indexes(h1.begin(), h1.begin() + 2), (std::vector<int>{me::INDEX_DROOBY, me::INDEX_DROOBY_HORN}));
  EXPECT_EQ(h1[1].change_unit_type, 2);
  expect_normals(h1, 2, 450);
  const auto h2 = act(2);
  ASSERT_EQ(h2.size(), 10u);
  EXPECT_EQ(indexes(h2.begin(), h2.begin() + 3),
            (std::vector<int>{me::INDEX_BLACK_PRIEST, me::INDEX_DROOBY, me::INDEX_DROOBY_HORN}));
  expect_normals(h2, 3, 450);

  // Stage 401: hundred 5 has three kinds, so a plain act ends at nine, three of each.
  play(401, 401);
  const auto f1 = act(1);
  ASSERT_EQ(f1.size(), 9u);
  for (const int kind : {me::INDEX_BLACK_STONE, me::INDEX_BUCKY, me::INDEX_DINI})
    EXPECT_EQ(std::count_if(f1.begin(), f1.end(), [kind](const auto& e) { return e.index == kind; }), 3);
}

TEST_F(infinity_waves, boss_stages_at_the_front_of_the_run_and_after_it) {
  // Stage 100 at the front: ten normal monsters, then the boss, the mini boss and 8.
  play(100, 100);
  expect_normals(act(1), 0, 100);
  const auto b = act(2);
  ASSERT_EQ(b.size(), 10u);
  EXPECT_EQ(b[0].index, me::INDEX_SKELETON_KING);
  EXPECT_EQ(b[0].ingame_type, me::INGAME_TYPE_BOSS);
  EXPECT_EQ(b[1].index, me::INDEX_MIGUEL);
  EXPECT_EQ(b[1].ingame_type, 0);
  expect_normals(b, 2, 100);
  // Once stage 101 was reached in this run, stage 100 has no boss.
  play(100, 101);
  const auto again = act(2);
  ASSERT_EQ(again.size(), 10u);
  EXPECT_EQ(again[0].index, me::INDEX_MIGUEL);
  expect_normals(again, 1, 100);

  // Any other hundred asks the boss-stage converter: 800 brings the Martin king.
  play(800, 800);
  EXPECT_EQ(act(2)[0].index, me::INDEX_MARTIN_KING);

  // The big bosses of the 2000th stages, with the tenth hundred's mini boss. A big boss
  // counts toward the act's ten only when its reservation holds: the last normal monster
  // stands in for it and is reserved only when the boss is refused.
  struct row {
    int stage, big;
  };
  for (const row r : {row{2000, 0}, row{4000, 0}, row{10000, 2}}) {
    SCOPED_TRACE(r.stage);
    play(r.stage, r.stage);
    const auto w = act(2);
    ASSERT_EQ(w.size(), 11u);
    EXPECT_EQ(w[0].unit_type, 4);
    EXPECT_EQ(w[0].index, r.big);
    EXPECT_EQ(w[1].index, me::INDEX_MICHAEL);
    expect_normals(w, 2, r.stage);
    EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const auto& e) { return e.only_if_big_refused; }), 1);
    EXPECT_TRUE(w.back().only_if_big_refused);
    for (const bool holds : {true, false}) {
      SCOPED_TRACE(holds);
      int bigs = 0;
      std::vector<state_make_monster::entry> monsters;
      const int held = state_make_monster::reserve_wave(
          w, [&](const auto&) { return holds && ++bigs > 0; },
          [&](const auto& e) {
            monsters.push_back(e);
            return true;
          });
      EXPECT_EQ(held, 10) << "ten enemies in the act whether the boss holds or not";
      EXPECT_EQ(monsters.size(), holds ? 9u : 9u + 1u) << "the stand-in fills the refused boss's place";
      EXPECT_EQ(bigs, holds ? 1 : 0);
    }
  }
}

TEST_F(infinity_waves, the_same_seed_makes_the_same_wave) {
  play(777, 777);
  vesk::platform::seed_random(11);
  const auto first = act(1);
  vesk::platform::seed_random(11);
  EXPECT_EQ(act(1), first);
}

}  // namespace
