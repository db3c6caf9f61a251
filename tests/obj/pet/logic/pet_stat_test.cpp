// The pet stat build: base growth, star and level/reinforcement abilities by dungeon,
// the PvP doubling, and refusals that leave the record untouched.
#include <algorithm>

#include "common_lib/data/embed_data.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/util/util_stat.h"
#include "obj/pet/pet_installer.h"
#include "obj/pet_fixture.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_manager.h"
#include "support/fakes/fake_tutorial.h"
#include "support/test_tables.h"

namespace pet_test {
namespace {

using vesk::logic::ability::ability_container;
using vesk::obj::unit::stat::unit_stat;

class pet_stats : public pet_field {
 public:
  bool build(int in_pet, int in_lv, int in_reinforcement, int in_star, int in_dungeon, int in_team = 1) {
    return util_.refresh_stat(in_pet, &stat_, &abilities_, in_lv, in_reinforcement, in_star, 0, nullptr, nullptr,
                              in_dungeon, in_team);
  }
  // Whatever kind of entry the ability makes (flag, number or record).
  bool holds(int in_id) const {
    const auto& ids = abilities_.index_vec();
    return std::find(ids.begin(), ids.end(), in_id) != ids.end();
  }
  logic::util::util_stat util_;
  unit_stat stat_;
  ability_container abilities_;
};

TEST_F(pet_stats, star_abilities_from_grade_three_up_to_the_star) {
  struct row {
    int star;
    bool g3, g4, g5;
  };
  for (const row r : {row{1, false, false, false}, row{2, false, false, false}, row{3, true, false, false},
                      row{5, true, true, false}}) {
    ASSERT_TRUE(build(3, 10, 0, r.star, 20));
    EXPECT_EQ(holds(127), r.g3) << r.star;
    EXPECT_EQ(holds(17), r.g4) << r.star;
    // Grade 5's ability 128 is a global buff: it acts through the side's buffs.
    EXPECT_EQ(holds(128), r.g5) << r.star;
  }
}

TEST_F(pet_stats, level_and_reinforcement_specials_stay_out_of_expeditions) {
  struct row {
    int dungeon, lv, reinforcement;
    bool by_lv, by_reinforcement;
  };
  for (const row r : {row{20, 150, 100, true, true}, row{20, 99, 0, false, false}, row{28, 150, 100, false, false}}) {
    ASSERT_TRUE(build(3, r.lv, r.reinforcement, 1, r.dungeon));
    EXPECT_EQ(holds(363), r.by_lv) << r.dungeon << " " << r.lv;
    EXPECT_EQ(holds(188), r.by_reinforcement) << r.dungeon << " " << r.reinforcement;
  }
}

TEST_F(pet_stats, pvp_doubles_the_five_fighting_values) {
  ASSERT_TRUE(build(0, 10, 0, 1, 20));
  const double normal[] = {stat_.attack(),        stat_.defence(), stat_.skill_attack(),
                           stat_.skill_defence(), stat_.hp(),      stat_.attack_speed()};
  ASSERT_TRUE(build(0, 10, 0, 1, 34));
  const double pvp[] = {stat_.attack(),        stat_.defence(), stat_.skill_attack(),
                        stat_.skill_defence(), stat_.hp(),      stat_.attack_speed()};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(pvp[i], 2 * normal[i], 1) << i;
  EXPECT_DOUBLE_EQ(pvp[5], normal[5]) << "attack speed stays";
}

TEST_F(pet_stats, refusals_change_nothing) {
  ASSERT_TRUE(build(0, 10, 0, 1, 20));
  const double attack = stat_.attack();
  EXPECT_FALSE(build(0, 0, 0, 1, 20));
  EXPECT_FALSE(build(0, 10, 0, 0, 20));
  EXPECT_FALSE(build(-1, 10, 0, 1, 20));
  EXPECT_FALSE(build(65, 10, 0, 1, 20));
  EXPECT_FALSE(util_.refresh_stat(0, nullptr, &abilities_, 10, 0, 1, 0, nullptr, nullptr, 20, 1));
  EXPECT_DOUBLE_EQ(stat_.attack(), attack);
  // Growth: a higher level raises the attack.
  ASSERT_TRUE(build(0, 50, 0, 1, 20));
  EXPECT_GT(stat_.attack(), attack);
}

}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {

// The party's damage figure (the lobby's) is the real one whatever fight built the pets'
// stats last: a side dungeon's level-1 build or a battle tutorial's.
TEST_F(pet_field, the_party_damage_figure_stays_real_after_side_fights_and_in_battle_tutorials) {
  own({3, 0}, 50);
  auto& pets = logic::pet_manager::getInstance();
  auto* three = logic::info::pet_info_manager::getInstance().get_item(3);
  ASSERT_NE(three, nullptr);
  const double real = pets.get_dps(20);
  ASSERT_GT(real, 0);
  ASSERT_TRUE(three->refresh_stat(true, 22, -1, 1)) << "a dragon hunt fights at level 1";
  const double side = three->stat()->dps();
  EXPECT_LT(side, pets.get_dps(20));
  EXPECT_DOUBLE_EQ(pets.get_dps(20), real);
  for (int type : {1, 31}) {
    SCOPED_TRACE(type);
    vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = [type](int in_type) { return in_type == type; };
    ASSERT_TRUE(three->refresh_stat(true, 20, -1, 1));
    EXPECT_DOUBLE_EQ(three->stat()->dps(), side) << "the tutorial's battle build";
    EXPECT_DOUBLE_EQ(pets.get_dps(20), real);
    EXPECT_TRUE(three->refresh_stat(false, 20, -1, 1)) << "the real build is not kept for the battle";
    EXPECT_DOUBLE_EQ(three->stat()->dps(), side);
  }
  vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = {};
}

TEST_F(pet_field, the_party_buffs_are_built_once_per_dungeon_unless_forced) {
  auto& pets = logic::pet_manager::getInstance();
  EXPECT_FALSE(pets.refresh_global_buff(false, -1, true));
  // A party of empty slots still marks the dungeon as built.
  EXPECT_TRUE(pets.refresh_global_buff(false, 21, false));
  own({3, 0});
  EXPECT_FALSE(pets.refresh_global_buff(false, 21, false)) << "already built";
  EXPECT_TRUE(pets.refresh_global_buff(false, 21, true));
  EXPECT_TRUE(pets.refresh_global_buff(false, 22, false));
  EXPECT_FALSE(pets.refresh_global_buff(false, 22, false));
  EXPECT_FALSE(pets.refresh_global_buff_item(-1, 1, 1, 22, 10, 0));
}

}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {

// A pet row whose base and star abilities serve the heroine: base 93, grade 3 128,
// grade 4 76, grade 5 51 (the store keeps 128 and 76 as their local abilities 273 and 78).
void load_buff_row() {
  auto rows = nlohmann::json::parse(vesk::common_lib::data::embed_data::get("pet"));
  auto& row = rows[5];
  row["ab_i"] = 93;
  row["ab3_i"] = 128;
  row["ab4_i"] = 76;
  row["ab5_i"] = 51;
  for (const char* k : {"ab_r", "ab3_r", "ab4_r", "ab5_r"}) row[k] = 0.5;
  for (const char* k : {"ab_p", "ab3_p", "ab4_p", "ab5_p"}) row[k] = 1;
  ASSERT_TRUE(::vesk::test::load_test_table(vesk::obj::pet::logic::data::local_data::getInstance(), rows.dump()));
}

bool heroine_has(int in_ability, int in_dungeon) {
  return vesk::logic::global_buff::global_buff_ability_manager::getInstance().get_ability_stat_data(
             in_ability, 1, in_dungeon, 1, 0, -1, -1, -1) != nullptr;
}

TEST_F(pet_field, a_pet_gives_its_side_its_base_ability_and_star_abilities_up_to_its_star) {
  load_buff_row();
  auto& pets = logic::pet_manager::getInstance();
  struct row {
    int star;
    std::vector<int> given;  // of 93, 273, 78, 51
  };
  // Pet 5 has 3 base stars: star 0 stands for those.
  for (const auto& r : {row{1, {93}}, row{3, {93, 273}}, row{0, {93, 273}}, row{5, {93, 273, 78, 51}}}) {
    SCOPED_TRACE(r.star);
    (void)vesk::logic::global_buff::global_buff_manager::getInstance().reset_part(1, 22, 2);
    ASSERT_TRUE(pets.refresh_global_buff_item(5, 1, r.star, 22, 10, 0));
    std::vector<int> given;
    for (int a : {93, 273, 78, 51})
      if (heroine_has(a, 22)) given.push_back(a);
    EXPECT_EQ(given, r.given);
  }
}

}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {

TEST_F(pet_field, a_pet_kind_whose_skill_holds_a_global_ability_adds_it_to_the_part) {
  auto& units = vesk::obj::unit::unit_manager::getInstance();
  auto& pets = logic::pet_manager::getInstance();
  // A pet record naming the passive skill 36 (gold slime) holds ability 126, a bonus of
  // expedition 30 only; pet 5's active skill holds none.
  auto gold_slime = *pets.get_data(4)->base_stat();
  gold_slime.set_skill_index(36);
  EXPECT_TRUE(units.refresh_global_buff_skill(1, 2, &gold_slime, 30));
  EXPECT_FALSE(units.refresh_global_buff_skill(1, 2, &gold_slime, 22));
  EXPECT_FALSE(units.refresh_global_buff_skill(1, 2, pets.get_data(5)->base_stat(), 30));
  EXPECT_FALSE(units.refresh_global_buff_skill(1, 2, nullptr, 30));
}

}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {

// The heroine's value abilities that read pets: 402 the raccoon's attack, 403 the lion's
// hp, 469 the summed attack of the side's short-range attack pets, each pet rebuilt for
// the dungeon and side from its own record (the opponent's copy for side 2).
class pet_reading_abilities : public pet_field {
 public:
  void SetUp() override {
    pet_field::SetUp();
    vesk::obj::pet::pet_installer::install_providers();
  }
  static const unit_stat& rebuilt(logic::info::pet_info& in_pet, int in_dungeon, int in_team) {
    EXPECT_TRUE(in_pet.refresh_stat(true, in_dungeon, -1, in_team));
    return *in_pet.stat();
  }
  static double flat(int in_stat, const std::vector<std::pair<int, double>>& in_abilities, int in_dungeon,
                     int in_team) {
    unit_stat hero;
    hero.set_origin_attack(100);
    hero.set_origin_hp(1000);
    ability_container c;
    for (auto [id, r] : in_abilities) c.refresh_ability({id, r, 1, 0, 0}, true);
    EXPECT_TRUE(
        vesk::obj::unit::stat::stat_manager::getInstance().buff_using_ability(&hero, &c, in_dungeon, in_team, 0, 9999));
    return hero.get_stat(in_stat)->buff_value();
  }
};

TEST_F(pet_reading_abilities, raccoon_and_lion_in_the_party_add_their_stats) {
  own({45, 54}, 10);
  auto& owned = logic::info::pet_info_manager::getInstance();
  const double attack10 = rebuilt(*owned.get_item(45), 20, 1).attack();
  const double hp10 = rebuilt(*owned.get_item(54), 20, 1).hp();
  ASSERT_GT(attack10, 0);
  EXPECT_DOUBLE_EQ(flat(0, {{402, 0.5}}, 20, 1), 0.5 * attack10);
  EXPECT_DOUBLE_EQ(flat(4, {{403, 0.25}}, 20, 1), 0.25 * hp10);
  // A grown raccoon is read anew, not from the stat last built for the dungeon.
  owned.get_item(45)->set_level(40);
  const double attack40 = flat(0, {{402, 0.5}}, 20, 1);
  EXPECT_GT(attack40, 0.5 * attack10);
  EXPECT_DOUBLE_EQ(attack40, 0.5 * rebuilt(*owned.get_item(45), 20, 1).attack());
}

TEST_F(pet_reading_abilities, the_opponent_side_sums_the_opponents_copies) {
  own({2}, 10);
  const nlohmann::json theirs_records{{"2", {{"i", 2}, {"l", 60}}}, {"54", {{"i", 54}, {"l", 5}}}};
  ASSERT_TRUE(logic::info::pet_info_manager::getInstance().load_info_enemy(&theirs_records));
  vesk::test::fake<vesk::test::fake_dungeon>().on_get_party_data_enemy = [](int32_t) {
    return std::vector<int32_t>{2, 54, -1};
  };
  auto& owned = logic::info::pet_info_manager::getInstance();
  const double theirs = rebuilt(*owned.get_item_enemy(2), 34, 2).get_stat_value(0) +
                        rebuilt(*owned.get_item_enemy(54), 34, 2).get_stat_value(0);
  const double mine = rebuilt(*owned.get_item(2), 34, 2).get_stat_value(0);
  ASSERT_NE(theirs, mine);
  EXPECT_NEAR(flat(0, {{469, 0.1}}, 34, 2), 0.1 * theirs, 1e-9);
  // The player's side sums the player's own party: pet 2 alone.
  EXPECT_NEAR(flat(0, {{469, 0.1}}, 20, 1), 0.1 * rebuilt(*owned.get_item(2), 20, 1).get_stat_value(0), 1e-9);
}

}  // namespace
}  // namespace pet_test
