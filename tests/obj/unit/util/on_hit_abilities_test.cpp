// Abilities around a hit: the attacker's blood sucking and the skill stun, the struck
// unit's low-hp skills (once per container) and reflection, and the damage step that
// sets them off only for a unit that lives on.
#include <gtest/gtest.h>

#include <vector>

#include "obj/skill_obj/skill_obj_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill_battle_fixture.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_ability_after_attack.h"
#include "obj/unit/util/util_ability_after_hurt.h"

namespace {

using vesk::obj::unit::util::util_ability_after_attack;
using vesk::obj::unit::util::util_ability_after_hurt;

// A hit's effects are read from two places: hit points, for blood sucking and reflection, and
// made_, which gathers the index of each skill created while the fixture listens.
class on_hit_abilities : public vesk::test::skill_battle_fixture {
 protected:
  void SetUp() override {
    skill_battle_fixture::SetUp();
    made_handle_ = vesk::platform::listen(
        vesk::obj::skill_obj::skill_obj_manager::getInstance(),
        vesk::obj::skill_obj::skill_obj_manager::EVENT_MAKE_SKILL, [this](const vesk::platform::common_event& in_e) {
          // The pointer form of any_cast gives null when the event carries another type, so such
          // an event is skipped instead of throwing.
          if (const auto* d = std::any_cast<vesk::obj::skill_obj::skill_obj_ptr>(&in_e.object_))
            made_.push_back((*d)->skill_index());
        });
  }
  vesk::platform::listener_handle made_handle_;
  std::vector<int> made_;
};

// use_ability answers true even when nothing is healed, so only the hit points tell the cases
// apart; false is left for a missing attacker. The heal is the damage times the ability's share,
// cut to a whole number and then raised to one if there was damage at all.
TEST_F(on_hit_abilities, blood_sucking_heals_a_cut_share_of_the_damage_at_least_one) {
  auto target = enemy(1, {}, 600);
  give(*me_, 33, 0.1, 1);
  me_->data()->set_hp(50);
  auto& after = util_ability_after_attack::getInstance();
  EXPECT_TRUE(after.use_ability(me_.get(), target.get(), 0, false, -1, true));
  EXPECT_DOUBLE_EQ(me_->hp(), 50) << "no damage, no heal";
  EXPECT_TRUE(after.use_ability(me_.get(), target.get(), 7, false, -1, true));
  EXPECT_DOUBLE_EQ(me_->hp(), 51) << "0.7 cut to 0, raised to 1";
  // At a share of 0.1 these 100 points would heal 10 if they counted; an unchanged 51 shows that
  // the skill arguments shut blood sucking off.
  EXPECT_TRUE(after.use_ability(me_.get(), target.get(), 100, true, 10, true));
  EXPECT_DOUBLE_EQ(me_->hp(), 51) << "skill damage sets off no blood sucking";
  EXPECT_FALSE(after.use_ability(nullptr, target.get(), 7, false, -1, true));
}

// The caster's full hit points are 100, so 31 and 30 lie on either side of the 0.3 line, and the
// line itself counts as low. The skill made has index 4, not the ability's id 15. Using the
// ability removes its record from the container, which is what keeps the next low hit from making
// a second skill.
TEST_F(on_hit_abilities, a_low_hp_heal_fires_at_three_tenths_once_per_container) {
  auto attacker = enemy(1, {}, 600);
  give(*me_, 15, 0.2, 1);
  auto& hurt = util_ability_after_hurt::getInstance();
  me_->data()->set_hp(31);
  EXPECT_TRUE(hurt.use_ability(me_.get(), attacker.get(), 10, false, false));
  EXPECT_TRUE(made_.empty()) << "0.31 is above the line";
  me_->data()->set_hp(30);
  EXPECT_TRUE(hurt.use_ability(me_.get(), attacker.get(), 10, false, false));
  EXPECT_EQ(made_, std::vector<int>{4});
  EXPECT_EQ(me_->ability_data()->get_ability_stat_data(15), nullptr) << "removed once used";
  EXPECT_TRUE(hurt.use_ability(me_.get(), attacker.get(), 10, false, false));
  EXPECT_EQ(made_.size(), 1u);
}

// The damage of 10 is only an input here: use_ability does not take it from the struck unit, so
// any loss in my_hp could come only from a reflection bouncing back. The attacker holds a full
// share at certain probability to make such a bounce certain if it were allowed.
TEST_F(on_hit_abilities, reflection_returns_a_share_of_at_least_one_and_never_comes_back) {
  auto attacker = enemy(1, {.hp = 100}, 600);
  give(*attacker, 32, 1, 1);  // the attacker would reflect too, but reflected damage may not be
  auto& hurt = util_ability_after_hurt::getInstance();
  give(*me_, 32, 0.05, 1);
  EXPECT_TRUE(hurt.use_ability(me_.get(), attacker.get(), 10, false, true));
  EXPECT_DOUBLE_EQ(attacker->hp(), 100) << "0.5 reflects nothing";
  // A share of 0.2 turns the 10 damage into 2, past the minimum of one that 0.05 missed with 0.5.
  give(*me_, 32, 0.2, 1);
  const double my_hp = me_->hp();
  EXPECT_TRUE(hurt.use_ability(me_.get(), attacker.get(), 10, false, true));
  EXPECT_LT(attacker->hp(), 100);
  EXPECT_DOUBLE_EQ(me_->hp(), my_hp) << "reflected damage is not reflected back";
  const double after_one = attacker->hp();
  EXPECT_TRUE(hurt.use_ability(me_.get(), attacker.get(), 10, false, false));
  EXPECT_DOUBLE_EQ(attacker->hp(), after_one) << "reflection not allowed for this hit";
}

// The struck unit comes first and the attacker second. The first two calls differ in a single
// flag, the fourteenth argument, so the missing heal in the second is due to it alone. The first
// target's 1000 hit points outlast both hits, while the weak one has 1 and dies.
TEST_F(on_hit_abilities, the_damage_step_sets_them_off_only_for_a_unit_that_lives_on) {
  auto target = enemy(1, {.hp = 1000}, 600);
  give(*me_, 33, 0.5, 1);
  me_->data()->set_hp(10);
  auto& hurt = vesk::obj::unit::stat::util::util_hurt::getInstance();
  ASSERT_TRUE(hurt.hurt(target.get(), me_.get(), 100, 100, 0, 0, -1, -1, true, 0, 0, false, 0, false, true, -1, -1));
  EXPECT_GT(me_->hp(), 10) << "blood sucking on a normal hit";
  const double healed = me_->hp();
  ASSERT_TRUE(hurt.hurt(target.get(), me_.get(), 100, 100, 0, 0, -1, -1, true, 0, 0, false, 0, true, true, -1, -1));
  EXPECT_DOUBLE_EQ(me_->hp(), healed) << "a companion's shot sets off nothing";
  auto weak = enemy(2, {.hp = 1}, 700);
  hurt.hurt(weak.get(), me_.get(), 100, 100, 0, 0, -1, -1, true, 0, 0, false, 0, false, true, -1, -1);
  EXPECT_DOUBLE_EQ(me_->hp(), healed) << "a killing hit sets off nothing";
}

TEST_F(on_hit_abilities, revival_once_is_spent_on_the_first_death) {
  auto& abilities = vesk::obj::unit::util::util_ability::getInstance();
  EXPECT_FALSE(abilities.use_revival(me_.get())) << "alive";
  give(*me_, 28);
  // Death has to come before the call, since a living unit is refused. Spending the ability shows
  // as record 28 leaving the container.
  me_->dead(false);
  abilities.use_revival(me_.get());
  EXPECT_EQ(me_->ability_data()->get_ability_stat_data(28), nullptr) << "spent";
  EXPECT_FALSE(abilities.use_revival(me_.get())) << "only once";
}

}  // namespace
