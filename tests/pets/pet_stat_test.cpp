// The pet stat build: base growth, star and level/reinforcement abilities by dungeon,
// the PvP doubling, and refusals that leave the record untouched.
#include <algorithm>

#include "logic/ability/ability_container.h"
#include "obj/pet/logic/util/util_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "pets/pet_fixture.h"

namespace pet_test {
namespace {

using vesk::logic::ability::ability_container;
using vesk::obj::unit::stat::unit_stat;

// The same stat and ability records serve every build of a test, so a later build also shows
// whether leftovers of the earlier one are cleared.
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

// An ability joins once the star reaches its grade: star 3 brings only 127, star 5 brings 127 and
// 17. Grade 5's 128 is expected to be absent even at star 5.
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

// The first and last rows differ only in the dungeon, 20 against 28, so the expedition alone
// accounts for the missing abilities. Because the row that grants both runs first, the later rows
// also prove that a rebuild drops them.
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

// Dungeon 34 is the PvP one; pet, level and star stay equal, so the dungeon is the only cause of a
// difference. Both arrays must keep the same order with attack speed last, because the loop
// compares the first five as doubled and the sixth is checked as unchanged.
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

// A good build comes first so that there is a real attack value to lose. The refused inputs are
// level 0, star 0, pet indices -1 and 65, and a missing stat record.
TEST_F(pet_stats, refusals_change_nothing) {
  ASSERT_TRUE(build(0, 10, 0, 1, 20));
  const double attack = stat_.attack();
  EXPECT_FALSE(build(0, 0, 0, 1, 20));
  EXPECT_FALSE(build(0, 10, 0, 0, 20));
  EXPECT_FALSE(build(-1, 10, 0, 1, 20));
  EXPECT_FALSE(build(65, 10, 0, 1, 20));
  // Called directly because build always passes the fixture's own stat record.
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

// The second argument is the dungeon and the third forces a rebuild. Force does not help an
// invalid dungeon: -1 is refused even with it.
TEST_F(pet_field, the_party_buffs_are_built_once_per_dungeon_unless_forced) {
  auto& pets = logic::pet_manager::getInstance();
  EXPECT_FALSE(pets.refresh_global_buff(false, -1, true));
  // A party of empty slots still marks the dungeon as built.
  EXPECT_TRUE(pets.refresh_global_buff(false, 21, false));
  // Gaining pets does not clear the built mark, so a change within the same dungeon takes effect
  // only through a forced call.
  own({3, 0});
  EXPECT_FALSE(pets.refresh_global_buff(false, 21, false)) << "already built";
  EXPECT_TRUE(pets.refresh_global_buff(false, 21, true));
  // The mark belongs to one dungeon: moving from 21 to 22 builds without force, and asking for 22
  // again is refused.
  EXPECT_TRUE(pets.refresh_global_buff(false, 22, false));
  EXPECT_FALSE(pets.refresh_global_buff(false, 22, false));
  EXPECT_FALSE(pets.refresh_global_buff_item(-1, 1, 1, 22, 10, 0));
}

}  // namespace
}  // namespace pet_test
