// The stat sheet of a unit, its records, the base stat sheet read from table rows, the
// level formulas, the ability passes and the stat texts.
#include "obj/unit/stat/unit_stat.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/stat_container.h"
#include "obj/unit/stat/stat_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat_ratio.h"
#include "support/fake_services.h"

using namespace vesk::obj::unit::stat;
using nlohmann::json;
using vesk::logic::ability::ability_container;

namespace {

constexpr int32_t INF_BUFF = buff_enum::ID_TYPE_INFINITY;

// ASSERT macros return without a value and cannot be used in a function that returns a sheet.
// After a failed load the test is marked failed but goes on with whatever b holds.
unit_base_stat row_sheet(const json& in_row) {
  unit_base_stat b;
  EXPECT_TRUE(b.load(in_row));
  return b;
}

ability_container abilities(const std::vector<std::pair<int, double>>& in_items) {
  ability_container c;
  // Global ids come in as the global ability store brings them (copied unchecked).
  for (auto [id, r] : in_items) c.refresh_ability({id, r, 1, 0, 0}, true);
  return c;
}

// Pets of a fixture party: pet type, range type and final attack, answered by test
// doubles of the pet and unit-record services (taken out again after each test).
class party_fixture : public ::testing::Test {
 protected:
  // Three-number initializers such as {4, 1, 10} leave hp at 1; only pets whose hp is read, like
  // 54, set the fourth number.
  struct pet {
    int32_t type;
    int32_t range;
    double attack;
    double hp = 1;
  };
  // A unit record whose base stat the test sets.
  struct sheet_row : vesk::obj::unit::data::unit_local_data {
    unit_base_stat& sheet() { return *base_stat_; }
  };
  void SetUp() override {
    auto& parties = vesk::test::fake<vesk::test::fake_pet_party>();
    auto& battle = vesk::test::fake<vesk::test::fake_pet_battle>();
    parties.on_get_party_data_vec = [this](int32_t) {
      std::vector<int32_t> v;
      for (auto& [i, p] : pets_) v.push_back(i);
      // Puts an index that is no pet behind the real ones, so code walking the party has to cope
      // with it: its type reads -1 and its stat sheet is null.
      v.push_back(-1);
      return v;
    };
    vesk::test::fake<vesk::test::fake_pet_records>().on_get_type = [this](int32_t i) {
      return pets_.count(i) ? pets_[i].type : -1;
    };
    vesk::test::fake<vesk::test::fake_unit_record>().on_get_unit_local_data =
        [this](int t, int i) -> const vesk::obj::unit::data::unit_local_data* {
      // Unknown units get a default record instead of null. The range is copied from pets_ on each
      // read, so a test may change pets_ between calls.
      if (t != 1 || !pets_.count(i)) return &other_;
      sheets_[i].sheet().set_range(pets_[i].range);
      return &sheets_[i];
    };
    parties.on_check_is_party = [this](int32_t i, int32_t) { return pets_.count(i) > 0; };
    battle.on_get_stat = [this](int32_t i, int32_t, int32_t, bool) -> const unit_stat* {
      if (!pets_.count(i)) return nullptr;
      ++rebuilds_;
      auto& s = stats_[i];
      // The sheet of a pet is reused between reads. Without the reset, the permanent entries of
      // the last build would stay and add up, and a second read would return a higher attack than
      // the first.
      s.reset();
      s.set_origin_attack(pets_[i].attack);
      s.set_origin_hp(pets_[i].hp);
      // The read pet's own abilities run the whole rebuild again.
      stat_manager::getInstance().buff_using_ability(&s, &own_, 20, 1, 1, i);
      return &s;
    };
  }
  // The handlers capture this, so they must be gone before the fixture is destroyed; a later test
  // would otherwise call into a dead object.
  void TearDown() override { vesk::logic::services::registry::reset(); }
  std::map<int, pet> pets_;
  std::map<int, sheet_row> sheets_;
  std::map<int, unit_stat> stats_;
  sheet_row other_;
  ability_container own_;
  int rebuilds_ = 0;
};

}  // namespace

TEST(unit_stat, refused_calls_and_unknown_ids) {
  unit_stat s;
  s.set_origin_attack(100);
  // Timed id 5 is taken once. The second call is refused and leaves the value at 100 * 1.2 = 120
  // instead of adding its 0.5.
  EXPECT_TRUE(s.buff_attack(0.2, 5));
  EXPECT_FALSE(s.buff_attack(0.5, 5));
  EXPECT_DOUBLE_EQ(s.attack(), 120);
  EXPECT_FALSE(s.buff_stat(11, 0.1, 5));
  EXPECT_FALSE(s.buff_stat(0, 0, 6));
  EXPECT_FALSE(s.restore_attack(9));
  EXPECT_FALSE(s.buff_stat_value(-1, 5));
  EXPECT_FALSE(s.buff_origin(0, 0));
  for (int32_t id : {11, -1, 9999}) EXPECT_EQ(s.get_stat_value(id), 0) << id;
  EXPECT_EQ(s.get_stat(11), nullptr);
}

TEST(unit_stat, getters_round_where_the_stat_is_whole) {
  unit_stat s;
  s.set_origin_attack(100.5);
  s.set_origin_attack_speed(1.25);
  s.set_origin_range(99.5);
  s.set_origin_critical_ratio(1.3);
  // Only the typed getter and the _int getter round, 100.5 to 101; get_stat_value keeps the
  // fraction. Attack speed is not a whole stat, so even the _int getter returns 1.25.
  EXPECT_DOUBLE_EQ(s.attack(), 101);
  EXPECT_DOUBLE_EQ(s.get_stat_value(0), 100.5);
  EXPECT_DOUBLE_EQ(s.get_stat_value_int(0), 101);
  EXPECT_DOUBLE_EQ(s.get_stat_value_int(5), 1.25);
  EXPECT_DOUBLE_EQ(s.get_stat_value_int(10), 100);
  EXPECT_NEAR(s.critical_ratio_for_ui(), 2.3, 1e-12);
  s.set_origin_attack(100);
  s.set_origin_attack_speed(1.2);
  // Attack speed is the interval between attacks, so it divides: 100 / 1.2 = 83.33, shown as 83.
  // Id 9998 reads the same figure.
  EXPECT_DOUBLE_EQ(s.dps(), 83);
  EXPECT_DOUBLE_EQ(s.get_stat_value(9998), 83);
  s.reset();
  // After the reset the interval is 0 as well; dps has to answer 0 here and not divide by it.
  EXPECT_DOUBLE_EQ(s.dps(), 0);
  EXPECT_DOUBLE_EQ(s.hp(), 0);
}

TEST(unit_stat, permanent_entries_add_up_and_survive_buff_reset) {
  unit_stat s;
  s.set_origin_attack(100);
  ASSERT_TRUE(s.buff_attack(0.1, INF_BUFF));
  ASSERT_TRUE(s.buff_attack(0.1, INF_BUFF));
  EXPECT_DOUBLE_EQ(s.get_buff_ratio(0, INF_BUFF), 0.2);
  EXPECT_DOUBLE_EQ(s.attack(), 120);
  EXPECT_DOUBLE_EQ(s.origin_attack_add_infinity(), 120);
  ASSERT_TRUE(s.buff_attack(0.5, 5));
  ASSERT_TRUE(s.buff_attack(1, buff_enum::ID_TYPE_INFINITY_REVISE));
  // The total is 0.2 permanent plus 0.5 timed. The revise ratio is reported apart because it
  // multiplies the result instead of joining the sum.
  EXPECT_DOUBLE_EQ(s.get_buff_ratio_total(0), 0.7);
  EXPECT_DOUBLE_EQ(s.get_buff_ratio_revise(0), 1);
  // Drops the timed 0.5 but keeps the permanent and revise entries: 100 * 1.2 * 2 = 240.
  s.reset_buff(true, true);
  EXPECT_DOUBLE_EQ(s.attack(), 240);
  EXPECT_DOUBLE_EQ(s.get_buff_ratio(0, 5), 0);
}

TEST(unit_stat, clone_keeps_flat_values_and_clear_disables) {
  unit_stat src;
  src.set_origin_attack(100);
  ASSERT_TRUE(src.buff_stat_value(0, 250));
  src.set_origin_hp(500);
  unit_stat battle;
  battle.set_origin_attack(7);
  ASSERT_TRUE(battle.buff_stat_value(0, 9));
  // Replaces the old content of the target: its origin 7 and flat 9 are gone, leaving 100 + 250 =
  // 350.
  ASSERT_TRUE(battle.clone(&src));
  EXPECT_DOUBLE_EQ(battle.attack(), 350);
  // The ratio works on the origin and not on the flat part: 100 * 1.1 + 250 = 360.
  ASSERT_TRUE(battle.buff_attack(0.1, 3));  // a timed buff in battle
  EXPECT_DOUBLE_EQ(battle.attack(), 360);
  ASSERT_TRUE(battle.restore_attack(3));
  EXPECT_DOUBLE_EQ(battle.attack(), 350);
  // Unlike reset(), clear() leaves a sheet that refuses further use: buffs, reset and clone all
  // fail, also when it is the source of the copy.
  battle.clear();
  EXPECT_DOUBLE_EQ(battle.attack(), 0);
  EXPECT_FALSE(battle.buff_attack(0.1, 3));
  EXPECT_FALSE(battle.reset());
  EXPECT_FALSE(battle.clone(&src));
  EXPECT_FALSE(src.clone(&battle));
}

TEST(stat_records, stat_data_container_and_ratio) {
  stat_data d;
  ASSERT_TRUE(d.load(json{{"i", 4}}));
  EXPECT_EQ(d.index(), 4);
  EXPECT_EQ(d.value(), 0);
  EXPECT_FALSE(d.load(json()));
  // Kinds the game never writes are refused and change nothing.
  for (const json& bad : {json{{"i", 4.7}}, json{{"i", "5"}}, json{{"i", 5}, {"v", "x"}}, json{{"v", true}}}) {
    // The row with index 5 and a text value is the telling one: the index must stay 4, so a record
    // is never left half loaded.
    EXPECT_FALSE(d.load(bad)) << bad.dump();
    EXPECT_EQ(d, stat_data(4, 0)) << bad.dump();
  }
  EXPECT_EQ(stat_data(3, 0.5).save(), (json{{"i", 3}, {"v", 0.5}}));

  stat_container c;
  EXPECT_FALSE(c.add(3, 0));
  EXPECT_FALSE(c.add(11, 5));
  EXPECT_TRUE(c.add(3, 2));
  EXPECT_TRUE(c.add(3, 0.5));
  EXPECT_EQ(c.get_value(3), 2.5);
  EXPECT_EQ(c.get_value(11), 0);

  unit_stat_ratio r;
  // More lenient than stat_data: a ratio of the wrong kind reads 0 and the load still succeeds.
  // Only a null row is refused.
  ASSERT_TRUE(r.load(json{{"a_r", 0.5}, {"sa_r", "x"}, {"de_r", 1}, {"sd_r", 2}}));
  EXPECT_EQ(r.attack_ratio(), 0.5);
  EXPECT_EQ(r.skill_attack_ratio(), 0);
  EXPECT_EQ(r.hp_ratio(), 0);
  EXPECT_FALSE(r.load(json()));
}

TEST(base_stat, defaults_and_attack_type_derivation) {
  struct row {
    json data;
    int32_t attack_type;
  };
  // A given a_t of 2 is kept, but a row whose base attack and attack increment are both 0 becomes
  // 3 even with a_t 1. With a_t -1 the type is derived: range 0 with pos type 0 gives 1, while
  // range 1 or pos type 1 gives 0.
  const row rows[] = {
      {{{"b_a", 10}, {"a_t", -1}, {"r", 1}, {"p_t", 0}}, 0},
      {{{"b_a", 10}, {"a_t", -1}, {"r", 0}, {"p_t", 0}}, 1},
      {{{"b_a", 10}, {"a_t", -1}, {"r", 0}, {"p_t", 1}}, 0},
      {{{"b_a", 10}, {"a_t", 2}, {"r", 1}, {"p_t", 1}}, 2},
      {{{"b_a", 0}, {"l_a", 0}, {"a_t", 1}}, 3},
      {{{"b_a", 0}, {"l_a", 1.5}}, 1},  // no a_t, range or pos type: ground only
  };
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(row_sheet(rows[i].data).attack_type(), rows[i].attack_type) << i;

  const auto b = row_sheet(json{{"o_x", 114}, {"o_y", 20}, {"b_a", "x"}, {"m", "fast"}});
  EXPECT_EQ(b.critical_ratio(), 1);
  EXPECT_EQ(b.base_hp(), 1);
  // The anchor is stored negated, as the offset that moves the effect back by o_x and o_y.
  EXPECT_EQ(b.attack_effect_x(), -114);
  EXPECT_EQ(b.attack_effect_y(), -20);
  EXPECT_EQ(b.base_attack(), 0);  // an int key that is no number reads 0
  EXPECT_EQ(b.move_speed(), 0);   // a number key that is no number reads its default
  EXPECT_EQ(b.range(), -1);
  EXPECT_EQ(b.normal_attack_type(), 0);
  EXPECT_FALSE(b.use_hurt_ani());
  EXPECT_EQ(b.skill_index(), -1);
  EXPECT_EQ(b.origin_scale(), 1);
  EXPECT_EQ(b.default_dir(), 1);
}

TEST(base_stat, bullets_relative_to_the_anchor) {
  auto b = row_sheet(json{{"o_x", 40}, {"o_y", 55}});
  // The sheet must be loaded first, because the anchor is subtracted from each bullet position:
  // 167 - 40 = 127 and 118 - 55 = 63. Bullet 1 is skipped for its index -1 although it has a
  // position. For bullet 3 the default -1 is shifted too, giving -41 and -56.
  ASSERT_TRUE(b.set_bullet_info_from_row(
      json{{"bu1_i", -1}, {"a1_x", 1}, {"a1_y", 1}, {"bu2_i", 44}, {"a2_x", 167}, {"a2_y", 118}, {"bu3_i", 7}}));
  ASSERT_EQ(b.bullet_info_vec().size(), 2u);
  EXPECT_EQ(b.bullet_info_vec()[0], unit_bullet_info(44, 127, 63));
  EXPECT_EQ(b.bullet_info_vec()[1], unit_bullet_info(7, -41, -56));  // missing positions read -1
  EXPECT_FALSE(b.set_bullet_info_from_row(json::object()));
  EXPECT_FALSE(b.push_bullet_info(-1, 0, 0));
}

TEST(stat_calc, level_star_reinforcement_transcendence) {
  struct row {
    int32_t base, lv, reinforcement, star, transcendence;
    double inc, origin, ratio;
  };
  // Attack rows: base, level, reinforcement, star, transcendence, increment, origin, ratio.
  const row rows[] = {
      {50, 10, 5, 3, 0, 16, 330, 0},                                   // the heroine: increment 16 + 4
      {26, 10, 2, 5, 2, 12, 246, 0.2},                                 // increment 20
      {26, 1, 3, 1, 0, 12, 62, 0},     {26, 10, 2, 6, 0, 12, 246, 0},  // star 6 counts as 5
      {26, 2, 0, -1, 0, 12, 38, 0},    {26, 9, 0, 5, 3, 0, 26, 0.3},   // no increment: the star adds nothing
      {10, 3, 1, 2, 0, 0.25, 17, 0},  // increment 2.25: 10 + 4.5 = 14.5 rounds to 15, + 2
  };
  for (const auto& r : rows) {
    unit_base_stat b;
    b.set_base_attack(r.base);
    b.set_lv_inc_attack(r.inc);
    unit_stat s;
    // Up to star 5, each star above the first adds 2 to a nonzero attack increment, and level
    // gains start at level 2. First row: increment 16 + 4 = 20, so 50 + 20 * 9 + 20 * 5 = 330.
    ASSERT_TRUE(stat_manager::getInstance().refresh_stat(&s, &b, r.lv, r.reinforcement, r.star, r.transcendence));
    EXPECT_DOUBLE_EQ(s.origin_attack(), r.origin) << r.base << " lv " << r.lv << " star " << r.star;
    // Transcendence stays out of the origin and becomes one permanent entry of 0.1 per step: 2
    // steps give 0.2 beside an unchanged 246.
    EXPECT_DOUBLE_EQ(s.get_buff_ratio(0, INF_BUFF), r.ratio);
    EXPECT_EQ(s.get_stat(0)->buff_vec().size(), r.transcendence > 0 ? 1u : 0u);
  }
  unit_base_stat hero;
  hero.set_base_hp(650);
  hero.set_lv_inc_hp(400);
  unit_stat s;
  ASSERT_TRUE(stat_manager::getInstance().refresh_stat(&s, &hero, 10, 5, 3, 0));
  // Hp gains 25 per star instead of 2, so star 3 turns 400 into 450.
  EXPECT_DOUBLE_EQ(s.origin_hp(), 650 + 450 * 9 + 450 * 5);
  EXPECT_FALSE(stat_manager::getInstance().refresh_stat(&s, &hero, 0, 0, 1, 0));
  EXPECT_FALSE(stat_manager::getInstance().refresh_stat(&s, nullptr, 1, 0, 1, 0));
}

TEST_F(party_fixture, ability_ratio_pass) {
  struct row {
    std::vector<std::pair<int, double>> abilities;
    int32_t dungeon;
    std::map<int32_t, double> expected;  // stat id -> the one summed permanent entry
  };
  pets_ = {{1, {4, 1, 10}}, {2, {4, 0, 10}}, {3, {0, 0, 10}}};
  // Ability 122 counts in dungeon 24 and gives nothing in 20. Ability 398 is multiplied by the
  // pets of type 4: 2 * 0.05 = 0.1. For 397 only pet 3 counts, because pet 2 has range 0 but the
  // wrong type. A row with nothing to apply still returns true.
  const row rows[] = {
      {{{122, 0.3}}, 24, {{0, 0.3}}},
      {{{122, 0.3}}, 20, {}},
      {{{80, 0.1}}, 20, {{0, 0.1}, {1, 0.1}, {4, 0.1}}},
      {{{9, 0.2}}, 20, {{0, -0.2}}},
      {{{40, 0.1}, {150, 0.2}}, 20, {{0, 0.3}}},
      {{{398, 0.05}}, 20, {{0, 0.1}}},                         // two summon-type pets
      {{{397, 0.05}, {470, 0.1}}, 20, {{0, 0.05}, {5, 0.1}}},  // one short-range attack pet
      {{{402, 0.5}, {403, 0.5}}, 20, {}},                      // flat only
      {{{204, 0.2}}, 20, {}},                                  // pet 42 is not in the party
      {{{137, 0.2}, {311, 0.1}}, 28, {{0, 0.3}}},
      {{{161, 0.1}, {312, 0.2}}, 20, {{5, 0.1}, {8, 0.1}, {1, 0.2}, {3, 0.2}}},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    unit_stat s;
    s.set_origin_attack(100);
    auto c = abilities(rows[i].abilities);
    ASSERT_TRUE(stat_manager::getInstance().buff_using_ability(&s, &c, rows[i].dungeon, 1, 0, 9999));
    for (int32_t stat = 0; stat < 11; ++stat) {
      // Stats missing from the map must read 0, so a buff that lands on the wrong stat fails the
      // row.
      const double want = rows[i].expected.count(stat) ? rows[i].expected.at(stat) : 0;
      EXPECT_NEAR(s.get_buff_ratio(stat, INF_BUFF), want, 1e-12) << "row " << i << " stat " << stat;
      EXPECT_LE(s.get_stat(stat)->buff_vec().size(), 1u);
    }
  }
  pets_.clear();
  unit_stat s;
  auto c = abilities({{398, 0.05}});
  ASSERT_TRUE(stat_manager::getInstance().buff_using_ability(&s, &c, 20, 1, 0, 9999));
  EXPECT_EQ(s.get_buff_ratio(0, INF_BUFF), 0);
  EXPECT_FALSE(stat_manager::getInstance().buff_using_ability(&s, nullptr, 20, 1, 0, 9999));
}

TEST_F(party_fixture, ability_value_pass) {
  pets_ = {{1, {0, 0, 1000}}, {2, {0, 0, 1500}}, {3, {0, 1, 700}}, {45, {2, 1, 400}}, {54, {2, 1, 10, 2000}}};
  unit_stat hero;
  hero.set_origin_attack(100);
  hero.set_origin_hp(1000);
  auto c = abilities({{469, 0.1}, {402, 0.5}, {403, 0.25}});
  ASSERT_TRUE(stat_manager::getInstance().buff_using_ability(&hero, &c, 20, 1, 0, 9999));
  EXPECT_NEAR(hero.get_buff_ratio(0, INF_BUFF), 0.1, 1e-12);
  // Ability 469 sums the attack of the type 0, range 0 pets: 0.1 * (1000 + 1500) = 250; pet 3 is
  // left out for its range. Ability 402 adds half of pet 45's attack, 0.5 * 400 = 200.
  EXPECT_DOUBLE_EQ(hero.get_stat(0)->buff_value(), 250 + 200);  // 469 and 402
  // Reads the hp of pet 54: 0.25 * 2000.
  EXPECT_DOUBLE_EQ(hero.get_stat(4)->buff_value(), 500);        // 403
  // A pet leaves itself out of the 469 sum.
  unit_stat pet1;
  pet1.set_origin_attack(1000);
  auto c469 = abilities({{469, 0.1}});
  ASSERT_TRUE(stat_manager::getInstance().buff_using_ability(&pet1, &c469, 20, 1, 1, 1));
  EXPECT_DOUBLE_EQ(pet1.get_stat(0)->buff_value(), 150);
  // Without pet 45 in the party, 402 gives nothing.
  pets_.erase(45);
  unit_stat none;
  auto c402 = abilities({{402, 0.5}});
  ASSERT_TRUE(stat_manager::getInstance().buff_using_ability(&none, &c402, 20, 1, 0, 9999));
  EXPECT_DOUBLE_EQ(none.get_stat(0)->buff_value(), 0);
}

TEST_F(party_fixture, pet_reading_itself_does_not_rebuild_without_end) {
  pets_ = {{45, {0, 0, 400}}, {54, {0, 0, 10, 2000}}};
  own_ = abilities({{402, 0.5}, {403, 0.5}, {469, 0.1}});  // each read pet holds them too
  unit_stat s;
  s.set_origin_attack(100);
  ASSERT_TRUE(stat_manager::getInstance().buff_using_ability(&s, &own_, 20, 1, 1, 45));
  // One read each for 402, 403 and 469, whose sum skips pet 45 as the unit being built. If a read
  // pet ran its own value pass, it would read pets again from inside on_get_stat and the count
  // would grow.
  EXPECT_EQ(rebuilds_, 3);
  // The read pets are built without their own value pass: their ratio pass gives them
  // +0.1 attack (469), so 402 reads 440 and the 469 sum reads pet 54's 11.
  EXPECT_NEAR(s.get_stat(0)->buff_value(), 0.5 * 440 + 0.1 * 11, 1e-9);
  EXPECT_NEAR(s.get_stat(4)->buff_value(), 0.5 * 2000, 1e-9);
}

TEST(stat_calc, equipment_sums_and_dps) {
  std::map<int32_t, double> table;
  const std::vector<stat_data> item1 = {{0, 10}, {5, 0.05}, {-1, 3}, {2, 0}};
  const std::vector<stat_data> item2 = {{0, 5}};
  auto& m = stat_manager::getInstance();
  // Adds into the table without clearing it, so items can be summed one call after another: 10 + 5
  // = 15. The entries with id -1 and with value 0 leave no key behind.
  ASSERT_TRUE(m.stat_buff_equipment(&table, &item1));
  ASSERT_TRUE(m.stat_buff_equipment(&table, &item2));
  EXPECT_EQ(table, (std::map<int32_t, double>{{0, 15}, {5, 0.05}}));
  const std::vector<stat_data> empty;
  EXPECT_FALSE(m.stat_buff_equipment(&table, &empty));
  EXPECT_FALSE(m.stat_buff_equipment(nullptr, &item1));
  EXPECT_EQ(m.calc_dps(100, 1.2), 83);
  EXPECT_EQ(m.calc_dps(100, 0), 0);
}

class stat_text : public ::testing::Test {
 protected:
  // The language is kept in a singleton shared by all tests, and the expected texts hold for
  // language 0 only.
  void SetUp() override { vesk::logic::lang::lang_manager::getInstance().set_lang(0); }
};

TEST_F(stat_text, names_values_and_units) {
  auto& m = stat_manager::getInstance();
  EXPECT_EQ(m.str_name(0), "공격력");
  EXPECT_EQ(m.str_name(11), "");
  EXPECT_EQ(m.str_name(9999), "");
  EXPECT_EQ(m.str_level(0), "Lv.0");
  EXPECT_EQ(m.str_level(-1), "");
  EXPECT_EQ(m.str_reinforcement(5), "+5");
  EXPECT_EQ(m.str_reinforcement(-1), "");
  EXPECT_EQ(m.str_pos_type(2), "");
  EXPECT_EQ(m.str_range(1), "원거리");
  struct row {
    int32_t stat;
    double value;
    bool title, sec;
    std::string text;
  };
  // The same 1.25 of stat 5 reads as seconds, rounded to one decimal, or as a percentage,
  // depending on sec. Whole stats drop the fraction and get a comma from 1,000 on. For 9997 the
  // value is not printed but picks the text.
  const row rows[] = {
      {0, 12345, true, false, "공격력 12,345"}, {7, 0.125, false, false, "12.5%"},
      {5, 1.25, false, true, "1.3초"},          {5, 1.25, false, false, "125%"},
      {9998, 250.4, false, false, "250"},       {4, 999, false, false, "999"},
      {4, 1000, false, false, "1,000"},         {8, 0.7, true, false, "회피율 70%"},
      {9997, 8, true, false, "적 다섯을 공격"},
  };
  for (const auto& r : rows) EXPECT_EQ(m.str_stat(r.stat, r.value, r.title, r.sec), r.text) << r.stat;
  EXPECT_EQ(m.str_stat(9997, 4, true, false),
            vesk::logic::lang::lang_manager::getInstance().get_text_using_str("NORMAL_ATTACK_TYPE_ALL"));
  EXPECT_EQ(stat_manager::convert_to_percent(0.125), 12.5);
}
