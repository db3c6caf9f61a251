/*
 * Plays a seeded fight of the heroine against six monsters frame by frame and checks both its
 * outcome and that a second run gives the same one. SetUp puts fakes in place of the wave maker,
 * the monster kill counter and the bullet service; their lambdas capture the fixture and write
 * into its kills_ and hits_. fight() places both sides, steps frames until one side has fallen or
 * a limit is hit, and returns a summary by value. The test then compares that summary with the
 * recorded hub messages and the enemy team's dead stack, which it empties, before it rebuilds the
 * fixture for the replay. A separate test checks the caps on the heroine's berry bonus.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "logic/battle/battle_manager.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/info/unit_berry_info.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/unit_enum.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"
#include "support/row_unit.h"

namespace {

using battle_units_test::row_unit;
using nlohmann::json;
using vesk::logic::battle::battle_manager;
using vesk::obj::unit::unit_enum;

// Five monster rows of the monster table's form: melee and ranged, ground and sky.
const char* MONSTER_ROWS = R"([
  {"i": 0, "b_a": 18, "b_d": 2, "b_h": 120, "m": 90, "a_s": 1.2, "o_w": 50, "o_h": 60, "r": 0, "ra_o": 10, "p_t": 0, "a_t": 0},
  {"i": 1, "b_a": 14, "b_d": 1, "b_h": 90, "m": 120, "a_s": 0.9, "o_w": 40, "o_h": 50, "r": 0, "ra_o": 5, "p_t": 0, "a_t": 0},
  {"i": 2, "b_a": 10, "b_d": 0, "b_h": 80, "m": 70, "a_s": 1.5, "o_w": 44, "o_h": 56, "r": 1, "ra_o": 260, "p_t": 0, "a_t": 0},
  {"i": 3, "b_a": 12, "b_d": 0, "b_h": 70, "m": 100, "a_s": 1.1, "o_w": 48, "o_h": 40, "r": 0, "ra_o": 10, "p_t": 0, "a_t": 0},
  {"i": 4, "b_a": 30, "b_d": 5, "b_h": 260, "m": 60, "a_s": 1.6, "o_w": 80, "o_h": 90, "r": 0, "ra_o": 20, "p_t": 0, "a_t": 0}
])";

// Declared early so that the fixture can name it as the return type of fight(); the full type is
// only needed where fight() is defined.
struct fight_summary;

class unit_fight : public battle_units_test::unit_battle_fixture {
 public:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    set_stage(20);
    rows_ = json::parse(MONSTER_ROWS);
    // Both counters are reset here and not just by their initialisers, because the replay calls
    // SetUp again on the same object. Hits carried over from the first run would make the two
    // summaries differ.
    kills_.clear();
    hits_ = 0;
    // The wave maker's units: monsters from their rows at the entry's level, loaded at
    // once (reported 1 ms later, as the list kinds do).
    vesk::test::fake<vesk::test::fake_enemy_side>().on_make_reserved_item =
        [this](vesk::obj::unit::unit_list& in_list, const vesk::obj::unit::data::unit_reserve_data& in_e) {
          // rows_ is read by position, which works because each row's "i" equals its place in the
          // array. A row added out of order would hand a monster the wrong stats.
          auto m = vesk::platform::make_node<row_unit>(in_e.type(), in_e.index(), 2, rows_[in_e.index()], in_e.lv());
          m->start(900, 475);
          in_list.add_made_unit(m, false);
          // The timer holds the team weakly, so a pending report neither keeps the team alive nor
          // touches one that is gone. Type and index are copied because in_e is only a reference
          // to the caller's entry.
          std::weak_ptr<vesk::obj::team::enemy_team> side = enemy_;
          const int type = in_e.type(), index = in_e.index();
          vesk::platform::event_loop::getInstance().set_timeout(
              [side, type, index] {
                if (auto s = side.lock()) s->loaded_reserve_item(type, index);
              },
              1);
          return true;
        };
    // Counts are added up, not just marked, so a monster reported dead twice would show as 2 and
    // fail the comparison of kills_.
    vesk::test::fake<vesk::test::fake_monster>().on_add_count = [this](int in_index, int in_count, bool) {
      kills_[in_index] += in_count;
      return true;
    };
    // The bullet service is not built: a shot lands after its delays through the
    // damage service, as a normal attack (damage type 0).
    vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet =
        [this](const vesk::obj::unit::attack::attack_shot& in_shot) {
          // The shot is captured by value, since the reference need not outlive this call. The
          // wait adds milliseconds and seconds: a delay_ms of 100 with a delay of 0.5 lands after
          // 100 + 500 = 600 ms.
          vesk::platform::event_loop::getInstance().set_timeout(
              [this, in_shot] {
                // The target is looked up when the shot lands, not when it is fired. One that died
                // or vanished in between takes no damage and adds no hit, and the locked pointer
                // keeps a living one in place during the damage call.
                auto target = in_shot.target.lock();
                if (!target || target->is_dead()) return;
                ++hits_;
                vesk::obj::unit::stat::util::util_hurt::getInstance().hurt_using_bullet(target.get(), 0, &in_shot);
              },
              in_shot.delay_ms + in_shot.delay * 1000);
          return true;
        };
    // The messages the fight test later reads through sends() are listened to from here on, before
    // a unit exists, so the heroine's own unit_add is caught as well.
    for (const char* e : {"unit_add", "unit_remove", "unit_dead", "unit_dead_ing", "all_reserved_unit_loaded",
                          "event_make_reward_after_monster_dead"})
      listen_hub(e);
  }

  struct fight_summary fight();

  json rows_;
  std::map<int, int> kills_;
  int hits_ = 0;
};

// What a fight leaves behind, to compare two runs of the same seed.
struct fight_summary {
  int frames = 0;
  int hits = 0;
  double hero_hp = 0;
  // Monster indexes in the order of their unit_dead messages; index 1 appears twice, as the wave
  // has two of row 1.
  std::vector<int> dead_order;
  // Compares each member, hero_hp exactly and without tolerance, so the replay has to repeat the
  // same arithmetic. A member added later joins the comparison by itself.
  bool operator==(const fight_summary&) const = default;
};

// The checks in here are EXPECT and not ASSERT, because a fatal assertion returns without a value
// and does not compile in a function that has to return one.
fight_summary unit_fight::fight() {
  const json hero_row = json::parse(vesk::common_lib::data::embed_data::get("hero"))[0];
  auto hero = vesk::platform::make_node<row_unit>(0, 9999, 1, hero_row, 30);
  hero->start(300, 475);
  hero->set_id(9999);
  EXPECT_TRUE(my_->set_hero(hero));

  // The wave: two of row 1, one each of rows 0, 2, 3 and 4.
  const int wave[] = {0, 1, 1, 2, 3, 4};
  for (int index : wave) EXPECT_TRUE(enemy_->add_reserve_item(2, index, 5, 0, 0, 0));
  EXPECT_TRUE(enemy_->make_reserved_item());
  // The loaded reports wait in 1 ms timers, so time has to pass before the counts are read. Six
  // entries together give one all_reserved_unit_loaded, not six.
  run(200);
  EXPECT_EQ(sends("all_reserved_unit_loaded").size(), 1u);
  EXPECT_EQ(enemy_->unit_items_alive().size(), 6u);

  hero->reset();
  vesk::obj::team::util::util_enemy_team::getInstance().refresh_pos(true);
  vesk::obj::team::util::util_my_team::getInstance().refresh_pos(true);
  my_->battle_start();
  enemy_->battle_start();

  fight_summary out;
  // The limit of 60 * 120 = 7200 frames turns a fight that would never end into a failed check on
  // the frame count instead of a test that hangs.
  while (out.frames < 60 * 120 && enemy_->get_alive_unit_count(true, true) > 0 && !hero->is_dead()) {
    frame();
    ++out.frames;
  }
  // Gives short timers that are still pending a chance to fire before the totals are read.
  run(50);
  out.hits = hits_;
  out.hero_hp = hero->hp();
  for (const auto& s : sends("unit_dead"))
    out.dead_order.push_back(std::any_cast<battle_manager::unit_dead_data>(s.data).unit_index);
  return out;
}

TEST_F(unit_fight, seeded_heroine_against_a_wave_runs_to_its_end) {
  const fight_summary first = fight();
  ASSERT_GT(first.hero_hp, 0) << "the heroine fell after " << first.frames << " frames";
  EXPECT_LT(first.frames, 60 * 120);
  EXPECT_EQ(enemy_->get_alive_unit_count(true, true), 0);
  // Counts landed shots from either side that went through the bullet fake, so this only asks for
  // more hits than there are monsters.
  EXPECT_GT(first.hits, 6);

  // Every monster died once, was counted, stacked and announced.
  EXPECT_EQ(kills_, (std::map<int, int>{{0, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(sends("unit_add").size(), 7u);  // the heroine and the wave
  EXPECT_EQ(sends("unit_dead").size(), 6u);
  EXPECT_EQ(sends("unit_dead_ing").size(), 6u);
  EXPECT_EQ(sends("unit_remove").size(), 6u);
  ASSERT_EQ(sends("event_make_reward_after_monster_dead").size(), 6u);
  // The sum of the flags shows that exactly one reward is marked as the last, and the check on
  // back() shows that it is the final one sent. Neither check is enough alone.
  int last_flags = 0;
  for (const auto& s : sends("event_make_reward_after_monster_dead"))
    last_flags += std::any_cast<battle_manager::reward_after_monster_dead_data>(s.data).is_last_monster;
  EXPECT_EQ(last_flags, 1);
  EXPECT_TRUE(std::any_cast<battle_manager::reward_after_monster_dead_data>(
                  sends("event_make_reward_after_monster_dead").back().data)
                  .is_last_monster);
  for (const auto& s : sends("unit_dead"))
    EXPECT_EQ(std::any_cast<battle_manager::unit_dead_data>(s.data).revival_time, -1);
  // The dead stack holds the wave with the newest on top.
  std::vector<int> popped;
  while (auto e = enemy_->pop_dead_index()) popped.push_back(e->index());
  std::vector<int> newest_first(first.dead_order.rbegin(), first.dead_order.rend());
  EXPECT_EQ(popped, newest_first);

  // The same seed replays the same fight.
  TearDown();
  // The framework runs TearDown once more after the test body, so the TearDown called by hand has
  // to be followed by a SetUp to keep the pair balanced.
  SetUp();
  EXPECT_EQ(fight(), first);
}

TEST_F(unit_fight, heroine_berry_bonus_is_capped_at_tower_stage_1000) {
  // Only dungeon 24 reports a stage; others answer 0, so a cap taken from a different dungeon
  // would not give the values below.
  vesk::test::fake<vesk::test::fake_dungeon>().on_get_current_stage = [](int in_d) { return in_d == 24 ? 1000 : 0; };
  vesk::obj::unit::info::unit_berry_info berry;
  json rec = {{"a_a", 0.9}, {"d_a", 0.9}, {"sa_a", 0.9}, {"sd_a", 0.9}, {"h_a", 0.9}};
  berry.load(&rec);
  // True means that something was lowered: each ratio starts at 0.9, above its cap.
  ASSERT_TRUE(berry.check_exception(true));
  EXPECT_NEAR(berry.atk_add_ratio(), 0.67, 1e-9);
  EXPECT_NEAR(berry.def_add_ratio(), 0.67, 1e-9);
  EXPECT_NEAR(berry.skill_atk_add_ratio(), 0.67, 1e-9);
  EXPECT_NEAR(berry.skill_def_add_ratio(), 0.66, 1e-9);
  EXPECT_NEAR(berry.hp_add_ratio(), 0.66, 1e-9);
}

}  // namespace
