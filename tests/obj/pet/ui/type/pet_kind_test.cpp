// The special pets: skill-use caps, Momo's sacrifice and self-revival, Raccoon out
// of reach while casting, Devi's chained strikes, and Irene's guards and Kai.
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/game_obj_service.h"
#include "logic/services/registry.h"
#include "obj/pet_fixture.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "service_installer.h"

namespace pet_test {
namespace {

using vesk::logic::ability::ability_stat_data;
using vesk::obj::unit::unit_enum;
using vesk::obj::unit::cooltime::cooltime_enum;

TEST_F(pet_field, kiana_and_mumu_cap_their_skill_uses) {
  own({62, 20});
  struct row {
    int pet;
    int ability;
    double skill_ratio;
    double ability_ratio;
    int limit;
  };
  for (const row r :
       {row{62, 409, 3.7, 1.5, 4}, row{20, 81, 0, 0, 0}, row{20, 81, 2.2, 0.9, 2}, row{20, 81, 2.2, 1.9, 3}}) {
    // Pet 20 appears in three rows, so a pet already in the list is used again. When it has to be
    // made, made() skips its own reset because the loop resets the pet next.
    auto p = list().get_unit_using_index(r.pet, false, false);
    if (!p) p = made(r.pet, false);
    // reset() works out a limit from the table, so it must run before the row's ratios are put in;
    // afterwards it would overwrite them.
    p->reset();
    p->data()->set_skill_ratio(r.skill_ratio);
    // Drops the abilities the pet holds of its own, so the limit depends on the row's ratio and
    // nothing else.
    p->ability_data()->reset();
    if (r.ability_ratio > 0)
      p->ability_data()->refresh_ability(ability_stat_data(r.ability, r.ability_ratio, 1), false);
    ASSERT_TRUE(ui::type::set_skill_count_limit(*p, r.ability));
    EXPECT_EQ(p->data()->max_use_skill_count(), r.limit) << r.pet << " " << r.skill_ratio;
  }
  // Through reset: Kiana's table skill ratio 3 plus whatever ability 409 she holds.
  auto kiana = list().get_unit_using_index(62, false, false);
  // Here the limit comes from reset() itself. The table ratio 3 is whole, so truncating the sum
  // gives the same result as truncating the two parts.
  ASSERT_TRUE(kiana->reset());
  const double own_ratio = kiana->ability_data()->get_ratio(409, true);
  EXPECT_EQ(kiana->data()->max_use_skill_count(), static_cast<int>(3 + own_ratio));
}

TEST_F(pet_field, momo_dies_with_its_skill_and_revives_itself_once_per_reset) {
  own({19});
  auto momo = std::static_pointer_cast<clock_pet<ui::type::pet_momo>>(made(19));
  // Its own ability 129, given a 5 s revival timer.
  auto* revival = momo->ability_data()->get_ability_stat_data(129);
  // The pointer is to the pet's live ability entry, so the new cooltime takes effect on the pet. A
  // null here would crash the next line.
  ASSERT_NE(revival, nullptr);
  revival->set_cooltime(5);
  EXPECT_TRUE(momo->use_skill());
  EXPECT_TRUE(momo->is_dead());
  // The flag is already up while Momo is still dead: it marks the self-revival as used, not as
  // finished.
  EXPECT_TRUE(momo->did_revival_myself());
  run(5);
  ASSERT_EQ(sends("unit_dead").size(), 1u);
  auto side = vesk::logic::battle::battle_manager::getInstance().my_team();
  // The side's Momo timer revives it through the pet list.
  const double wait = momo->ability_data()->get_ability_stat_data(129)->cooltime();
  for (int i = 0; i < wait * 60 + 30 && momo->is_dead(); ++i) frame();
  EXPECT_FALSE(momo->is_dead());
  run(1);  // the send reaches its hearers a millisecond later
  EXPECT_EQ(sends("revival_complete").size(), 1u);
  // Dying again before a reset queues nothing.
  EXPECT_TRUE(momo->use_skill());
  // The wait is as long as the one that revived Momo before, but without an early exit, so a late
  // second revival would be caught.
  for (int i = 0; i < wait * 60 + 30; ++i) frame();
  EXPECT_TRUE(momo->is_dead());
  EXPECT_EQ(sends("revival_complete").size(), 1u);
}

// Through the game's own skill targeting: ability 345 takes the nearest ordinary
// opponent with Momo, never a boss.
TEST_F(pet_field, momo_with_ability_345_takes_one_opponent_with_it) {
  vesk::service_installer::install();
  own({19});
  auto momo = std::static_pointer_cast<clock_pet<ui::type::pet_momo>>(made(19));
  momo->ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(345, 1, 1), false);
  auto foe = enemy(0, battle_units_test::sheet{.hp = 6000}, 700);
  // No time is run after the call: Momo and the opponent must both be dead when use_skill returns.
  EXPECT_TRUE(momo->use_skill());
  EXPECT_TRUE(momo->is_dead());
  EXPECT_TRUE(foe->is_dead()) << "the opponent falls with Momo";
}

TEST_F(pet_field, raccoon_cannot_be_hurt_while_casting) {
  own({45});
  auto raccoon = made(45);
  EXPECT_TRUE(raccoon->is_hurt_enable());
  // The state is set directly on the brain, with no cast behind it, so the test shows that the
  // state alone decides whether Raccoon can be hurt.
  raccoon->brain()->change_state(unit_enum::STATE_USE_SKILL);
  EXPECT_FALSE(raccoon->is_hurt_enable());
  raccoon->brain()->change_state(unit_enum::STATE_IDLE);
  EXPECT_TRUE(raccoon->is_hurt_enable());
}

TEST_F(pet_field, devi_strikes_three_times_before_her_attack_cooltime) {
  own({48, 0});
  auto devi = std::static_pointer_cast<ui::type::pet_devi>(made(48));
  devi->ability_data()->refresh_ability(ability_stat_data(ui::type::pet_devi::ABILITY_ATTACK_CONTINUITY, 0.3, 1),
                                        false);
  // The end-of-strike event is handed over by hand, so no animation has to play and three strikes
  // can be counted without running the clock.
  const vesk::platform::common_event end("attack_ani_end");
  // Strikes 1 and 2 raise the count and start no attack cooltime, which lets the next strike
  // follow at once; the third, after the loop, closes the chain.
  for (int strike = 1; strike <= 2; ++strike) {
    devi->onAttackAniEnd(end);
    EXPECT_EQ(devi->attack_continuity_count(), strike);
    EXPECT_FALSE(devi->is_exist_cooltime(cooltime_enum::TYPE_ATTACK)) << strike;
  }
  devi->onAttackAniEnd(end);
  EXPECT_TRUE(devi->is_exist_cooltime(cooltime_enum::TYPE_ATTACK));
  // Ending the attack state leaves the count at 0, so the next chain begins from the first strike.
  EXPECT_TRUE(devi->attack_state_end());
  EXPECT_EQ(devi->attack_continuity_count(), 0);

  // Without ability 86 every strike ends the cycle.
  devi->ability_data()->reset();
  // The cooltime from the third strike would still be there and would let the last check pass
  // without the strike having done anything.
  devi->remove_cooltime(cooltime_enum::TYPE_ATTACK);
  devi->onAttackAniEnd(end);
  EXPECT_EQ(devi->attack_continuity_count(), 0);
  EXPECT_TRUE(devi->is_exist_cooltime(cooltime_enum::TYPE_ATTACK));
}

}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {

// Takes the place of the object service, answering that the object was made but building nothing.
// The guards thus exist just as orders and add no units to the field.
class guard_maker : public vesk::logic::services::null_game_obj_service {
 public:
  bool make_game_obj(const vesk::logic::services::game_obj_make_order& in_order) override {
    // The order is stored as a copy in call order, so orders[0] is the first guard and stays
    // readable after the call.
    orders.push_back(in_order);
    return true;
  }
  std::vector<vesk::logic::services::game_obj_make_order> orders;
};

TEST_F(pet_field, irene_makes_two_guards_behind_her_and_brings_kai) {
  auto maker = std::make_shared<guard_maker>();
  // The maker has to be installed before Irene is made, because made() resets her and the reset
  // places the guard orders.
  vesk::logic::services::registry::install<vesk::logic::services::game_obj_service>(maker);
  own({42}, 350);
  logic::info::pet_info_manager::getInstance().get_item(42)->set_star(5);
  // Kai is added as an owned pet but not to the party, as own() would do, so his presence on the
  // field below can be put down to Irene.
  auto* kai = logic::info::pet_info_manager::getInstance().add_item(41, false);
  ASSERT_NE(kai, nullptr);
  auto irene = made(42);
  ASSERT_EQ(maker->orders.size(), 2u);
  EXPECT_EQ(maker->orders[0].index, 19);
  EXPECT_EQ(maker->orders[1].index, 20);
  // The first guard is placed 100 to the left of Irene's left edge and 20 above her y; the second
  // is 20 below it. They carry her id as maker, and her max hp.
  EXPECT_DOUBLE_EQ(maker->orders[0].x, irene->left() - 100);
  EXPECT_DOUBLE_EQ(maker->orders[0].y, irene->y() - 20);
  EXPECT_DOUBLE_EQ(maker->orders[1].y, irene->y() + 20);
  EXPECT_EQ(maker->orders[0].maker_id, irene->id());
  EXPECT_DOUBLE_EQ(maker->orders[0].max_hp, irene->max_hp());
  // Kai joins at Irene's level, at most his own cap.
  auto kai_unit = list().get_unit_using_index(41, false, false);
  ASSERT_NE(kai_unit, nullptr);
  // Irene is level 350, so Kai gets 350 unless his own maximum is lower, in which case that
  // maximum wins.
  EXPECT_EQ(kai_unit->lv(), std::min(350, kai->lv_max()));
  // A second reset makes two new guards and no second Kai.
  EXPECT_TRUE(irene->reset());
  EXPECT_EQ(maker->orders.size(), 4u);
  // The two units are Irene and Kai. The four guard orders do not count because the maker builds
  // nothing.
  EXPECT_EQ(list().unit_count(), 2);
  // The registry is global, so the recording maker is taken out before other tests use it.
  vesk::logic::services::registry::install<vesk::logic::services::game_obj_service>(nullptr);
}

}  // namespace
}  // namespace pet_test
