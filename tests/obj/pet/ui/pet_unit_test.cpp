// The pet battle unit: the kind the factory makes, its first skill cooltime and the
// HUD countdown, the skill cycle by control type, its colours per side, and revival.
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/game/save_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet_fixture.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "support/fake_services.h"

namespace pet_test {
namespace {

using vesk::obj::unit::cooltime::cooltime_enum;

TEST(pet_factory, makes_the_kind_of_the_index) {
  ui::pet_factory factory;
  // The second argument is the pet index, which picks the kind. This goes through the real
  // factory, not the clock_factory that the pet_field tests install.
  auto make = [&](int in_index) {
    const logic::data::pet_make_data order(1, in_index, 1, 0, 0, 1, 1, 0, -1, -1, false);
    return factory.make(&order);
  };
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::type::pet_irene>(make(42)));
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::type::pet_momo>(make(19)));
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::type::pet_mumu>(make(20)));
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::type::pet_devi>(make(48)));
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::type::pet_raccoon>(make(45)));
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::type::pet_kiana>(make(62)));
  auto plain = make(0);
  ASSERT_TRUE(plain);
  // Index 0 has no kind of its own and comes back as a plain pet, still a valid unit, whereas a
  // negative index or a null order gives nullptr.
  EXPECT_FALSE(std::dynamic_pointer_cast<ui::type::pet_irene>(plain));
  EXPECT_EQ(plain->unit_type(), 1);
  EXPECT_EQ(make(-1), nullptr);
  EXPECT_EQ(factory.make(nullptr), nullptr);
}

TEST_F(pet_field, first_skill_cooltime_and_its_countdown) {
  own({0, 12, 19});
  // Roen (0): a 15 s skill starts at half; the first whole-second tick (6.5 s left)
  // reports 7.
  auto roen = made(0);
  EXPECT_DOUBLE_EQ(roen->skill_cooltime(), 15);
  // remain_times empties what it has read, so this sees the one send from making and resetting the
  // pet, and the next call sees just what the countdown adds.
  EXPECT_EQ(remain_times(0), std::vector<double>{7.5});
  EXPECT_NEAR(roen->get_remain_cooltime(cooltime_enum::TYPE_SKILL), 7.5, 1e-9);
  roen->data()->set_need_update_cooltime(true);
  // At 60 frames a second, 61 frames pass one whole second with a frame to spare: 7.5 s falls to
  // about 6.48 s, which is reported rounded up as 7.
  for (int i = 0; i < 61; ++i) roen->update_cooltime(FRAME);
  EXPECT_EQ(remain_times(0), std::vector<double>{7});
  // Akadi (12) is one of the quick pets: 1 s whatever its 17 s skill.
  auto akadi = made(12);
  EXPECT_EQ(remain_times(12), std::vector<double>{1});

  // Ability 362 cuts the first cooltime by at most 0.8, never below 1 s.
  struct row {
    double ratio;
    double expected;
  };
  // The ability's ratio adds to the half already taken off. 0.1 makes a cut of 0.6 and leaves 15 *
  // 0.4 = 6 s; 0.5 would cut everything, so the 0.8 cap applies and leaves 15 * 0.2 = 3 s.
  for (const row r : {row{0.1, 15 * 0.4}, row{0.5, 3}}) {
    roen->ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(362, r.ratio, 1), false);
    EXPECT_NEAR(roen->first_skill_cooltime(), r.expected, 1e-9) << r.ratio;
    // Clearing the abilities lets the next row's ratio be measured by itself.
    roen->ability_data()->reset();
  }
  auto momo = made(19);  // a 22 s skill
  momo->ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(362, 0.5, 1), false);
  EXPECT_NEAR(momo->first_skill_cooltime(), 22 * 0.2, 1e-9);
}

TEST_F(pet_field, player_pets_fight_with_their_record_enemy_pets_with_the_table) {
  own({0}, 30);
  auto mine = made(0);
  const auto* record = logic::info::pet_info_manager::getInstance().get_item(0);
  ASSERT_NE(record->stat(), nullptr);
  // own() sets level 30 on the record before the pet is made, and the unit must show the same
  // attack and hp as that record's own stat.
  EXPECT_DOUBLE_EQ(mine->stat()->attack(), record->stat()->attack());
  EXPECT_DOUBLE_EQ(mine->max_hp(), record->stat()->hp());
  EXPECT_EQ(mine->lv(), 30);
}

// The battle tutorials (1 and 31) fight with table pets at the unit's own level, not
// with the record's bare level-1 build.
TEST_F(pet_field, in_a_battle_tutorial_player_pets_fight_from_the_table_at_their_level) {
  own({0}, 30);
  vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = [](int in_type) {
    return in_type == 0 || in_type == 31;
  };
  auto mine = made(0);
  const auto row = logic::pet_manager::getInstance().get_data(0);
  // Both pointers are dereferenced below, so a missing table row has to stop the test here.
  ASSERT_TRUE(row && row->base_stat());
  vesk::obj::unit::stat::unit_stat table;
  table.set_using_base_stat(row->base_stat());
  // The expected values are built from the table's base stat at level 30, with the unit's own
  // reinforcement, star and transcendence levels, so the level source is the point being compared.
  vesk::obj::unit::stat::stat_manager::getInstance().refresh_stat(
      &table, row->base_stat(), 30, mine->reinforcement_lv(), mine->star(), mine->transcedence_lv());
  EXPECT_EQ(mine->lv(), 30);
  EXPECT_DOUBLE_EQ(mine->stat()->attack(), table.attack());
  EXPECT_DOUBLE_EQ(mine->max_hp(), table.hp());
}

TEST_F(pet_field, manual_control_waits_for_the_portrait) {
  vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int) { return std::optional<int>(0); };
  own({0});
  vesk::logic::game::save_data::getInstance().set_control_type(1);
  auto roen = made(0);
  // The cast holds because clock_factory builds index 0 as clock_pet<ui::pet>. Its fire_skill
  // override counts casts in fired instead of casting.
  auto* fired = &std::static_pointer_cast<clock_pet<ui::pet>>(roen)->fired;
  EXPECT_FALSE(roen->is_skill_auto());
  roen->data()->set_need_update_cooltime(true);
  // Throws away the sends from making the pet, so the check after the loop proves that the
  // countdown itself reported.
  remain_times(0);
  // 480 frames are 8 s, just past the 7.5 s first cooltime, so the skill is ready when the loop
  // ends.
  for (int i = 0; i < 8 * 60; ++i) roen->update_cooltime(FRAME);
  ASSERT_FALSE(remain_times(0).empty());
  EXPECT_FALSE(roen->is_exist_cooltime(cooltime_enum::TYPE_SKILL));
  EXPECT_EQ(*fired, 0) << "ready, waiting for the portrait";
  // This call does the portrait's part. The cast is not immediate: the clock model has to play on,
  // which the run below allows, before fired goes up.
  EXPECT_TRUE(roen->set_skill_state(false));
  run(400);
  EXPECT_EQ(*fired, 1);
  // The control type lives in a singleton that outlasts this test, so it goes back to 0. The same
  // unit turns automatic at once, which shows the setting is read at the time of asking.
  vesk::logic::game::save_data::getInstance().set_control_type(0);
  EXPECT_TRUE(roen->is_skill_auto());
}

TEST_F(pet_field, revival_only_of_a_dead_pet_and_pet_57_keeps_its_count) {
  own({0, 57});
  // Pet 0 stands for the ordinary rule and pet 57 for the exception; both go through the same
  // steps.
  for (int index : {0, 57}) {
    auto p = made(index);
    EXPECT_FALSE(p->revival(1, false)) << "alive";
    p->data()->set_use_skill_count(2);
    // hp is brought to 0 before dead() is called, and the use count of 2 set above is what the
    // revival either clears or keeps.
    p->data()->set_hp(0);
    p->dead(true);
    EXPECT_TRUE(p->is_dead());
    // A refused revival leaves the pet dead, so the next call can still succeed.
    EXPECT_FALSE(p->revival(0, false)) << "ratio 0";
    EXPECT_TRUE(p->revival(0.5, false));
    EXPECT_NEAR(p->hp(), p->max_hp() * 0.5, 1);
    EXPECT_EQ(p->data()->use_skill_count(), index == 57 ? 2 : 0) << index;
    // After a revival the skill waits its full cooltime, 15 s for pet 0, not the half that a
    // freshly made pet starts with.
    EXPECT_NEAR(p->get_remain_cooltime(cooltime_enum::TYPE_SKILL), p->skill_cooltime(), 1e-9);
  }
  // One death notice each, with no revival countdown.
  run(5);
  // Sends are delivered a little later on the clock, so the run above has to come before the count
  // of two, one for each pet in the loop.
  ASSERT_EQ(sends("unit_dead").size(), 2u);
}

}  // namespace
}  // namespace pet_test
