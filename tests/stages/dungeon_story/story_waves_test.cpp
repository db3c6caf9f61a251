// The main progression dungeon's run data and wave plan: enemy count, acts, gold and
// level by stage, the boss stage at the best, and the seeded wave of each act.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/converter/boss/converter_boss_stage_lv_manager.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "platform/core/clock.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/state/state_make_monster.h"
#include "support/hub_fixture.h"

namespace {

using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::obj::monster::logic::data::monster_enum;
using story_data = vesk::stages::dungeon_story::game_data;
using story_make_monster = vesk::stages::dungeon_story::state::state_make_monster;
using story_wave = std::vector<story_make_monster::entry>;

using dungeon_battle_test::STORY;

class story_waves : public battle_units_test::unit_hub_fixture {
 public:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    (void)dungeon_info_manager::getInstance().reset();
    set_stage(STORY);
  }
  // Plays stage in_stage with the best-ever stage at in_best (at least in_stage).
  void play(int in_stage, int in_best) {
    auto& records = dungeon_info_manager::getInstance();
    records.set_current_stage(STORY, in_best, false);
    records.set_current_stage(STORY, in_stage, false);
    ASSERT_TRUE(data_.reset());
  }
  story_wave act(int in_act) {
    data_.set_act(in_act);
    return story_make_monster::plan_wave(data_, story_data::stage());
  }
  static std::vector<int> indexes(const story_wave& in_wave) {
    std::vector<int> out;
    for (const auto& e : in_wave) out.push_back(e.index);
    return out;
  }
  // No normal monster of the wave beyond in_skip comes more than in_cap times.
  static bool capped(const story_wave& in_wave, size_t in_skip, int in_cap) {
    const auto ids = indexes(in_wave);
    for (size_t i = in_skip; i < ids.size(); ++i)
      if (std::count(ids.begin() + static_cast<long>(in_skip), ids.end(), ids[i]) > in_cap) return false;
    return true;
  }
  story_data data_;
};

TEST_F(story_waves, run_data_by_stage) {
  struct row {
    int stage, best, enemies, acts, level;
    bool boss;
  };
  const row rows[] = {
      {1, 1, 3, 1, 1, false},         {2, 2, 2, 1, 1, false},          {10, 10, 4, 1, 2, false},
      {100, 100, 10, 1, 11, true},    {100, 150, 10, 1, 11, false},    {110, 110, 11, 2, 12, false},
      {199, 199, 19, 2, 20, false},   {900, 900, 20, 2, 91, true},     {901, 901, 20, 2, 101, false},
      {1000, 1000, 20, 2, 111, true}, {1001, 1001, 20, 2, 141, false}, {2000, 2000, 20, 2, 341, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stage);
    play(r.stage, r.best);
    EXPECT_EQ(data_.appear_enemy_count(), r.enemies);
    EXPECT_EQ(data_.max_act(), r.acts);
    EXPECT_EQ(data_.act(), 1);
    EXPECT_EQ(story_data::enemy_level_of(r.stage), r.level);
    EXPECT_EQ(data_.is_boss_stage(), r.boss);
  }
  // Kill gold before the bonus: the stage's earnings (at least 150) over its enemies.
  EXPECT_DOUBLE_EQ(story_data::base_gold_of(1), 50);
  EXPECT_DOUBLE_EQ(story_data::base_gold_of(2), 75);
  EXPECT_DOUBLE_EQ(story_data::base_gold_of(100), 106);
}

TEST_F(story_waves, seeded_waves_of_the_fixed_and_the_special_stages) {
  play(1, 1);
  EXPECT_EQ(indexes(act(1)), std::vector<int>(3, monster_enum::INDEX_SKELETON_TUTO));
  play(2, 2);
  EXPECT_EQ(indexes(act(1)), (std::vector<int>{0, 9}));

  play(20, 20);
  const auto w20 = act(1);
  ASSERT_EQ(w20.size(), 5u);
  EXPECT_EQ(w20[0].index, monster_enum::INDEX_DROOBY);
  EXPECT_EQ(w20[0].change_unit_type, 1);
  EXPECT_EQ(indexes(story_wave(w20.begin() + 1, w20.end())), (std::vector<int>{0, 9, 60, 53}));

  play(25, 25);
  EXPECT_EQ(indexes(act(1)), (std::vector<int>{monster_enum::INDEX_MIGUEL, 0, 9, 60, 53}));

  // Stage 100 at the best: its boss and nine normal monsters; below the best, ten.
  play(100, 100);
  const auto w100 = act(1);
  ASSERT_EQ(w100.size(), 10u);
  int boss = vesk::logic::converter::boss::converter_boss_stage_lv_manager::getInstance().get_monster_index(100);
  if (boss < 0) boss = monster_enum::INDEX_DEUS;
  EXPECT_EQ(w100[0].index, boss);
  EXPECT_EQ(w100[0].ingame_type, monster_enum::INGAME_TYPE_BOSS);
  EXPECT_EQ(indexes(story_wave(w100.begin() + 1, w100.begin() + 6)), (std::vector<int>{0, 9, 60, 53, 62}));
  EXPECT_TRUE(capped(w100, 1, 3));
  play(100, 150);
  const auto replay = act(1);
  EXPECT_EQ(replay.size(), 10u);
  EXPECT_TRUE(std::none_of(replay.begin(), replay.end(), [](const auto& e) { return e.ingame_type != 0; }));

  // Stage 900 at the best: ten normal monsters, then the boss with its two escorts.
  play(900, 900);
  const auto w900a = act(1);
  ASSERT_EQ(w900a.size(), 10u);
  EXPECT_EQ(indexes(story_wave(w900a.begin(), w900a.begin() + 4)), (std::vector<int>{40, 7, 39, 51}));
  EXPECT_TRUE(capped(w900a, 0, 3));
  const auto w900b = act(2);
  ASSERT_EQ(w900b.size(), 10u);
  EXPECT_EQ(w900b[0].ingame_type, monster_enum::INGAME_TYPE_BOSS);
  EXPECT_EQ(w900b[1].index, monster_enum::INDEX_BEAST);
  EXPECT_EQ(w900b[2].index, monster_enum::INDEX_SKELETON_KING);

  // Stage 2000 at the best: act 2 is the big boss alone.
  play(2000, 2000);
  const auto w2000a = act(1);
  ASSERT_EQ(w2000a.size(), 10u);
  EXPECT_EQ(indexes(story_wave(w2000a.begin(), w2000a.begin() + 5)), (std::vector<int>{46, 23, 45, 22, 1}));
  const auto w2000b = act(2);
  ASSERT_EQ(w2000b.size(), 1u);
  EXPECT_EQ(w2000b[0].unit_type, 4);
  EXPECT_EQ(w2000b[0].index, 0);
}

TEST_F(story_waves, the_same_seed_makes_the_same_wave) {
  play(900, 900);
  vesk::platform::seed_random(11);
  const auto first = act(1);
  vesk::platform::seed_random(11);
  EXPECT_EQ(act(1), first);
}

}  // namespace
