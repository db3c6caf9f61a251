// Abilities fired when their own cooldown ends: the cycle of a skill-firing ability in
// battle time, a failed roll that waits one more cooldown, the once-per-arming gold
// shower, berserker mode and its end.
#include <gtest/gtest.h>

#include <vector>

#include "logic/battle/battle_manager.h"
#include "obj/skill_obj/skill_obj_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/skill_battle_fixture.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_ability.h"

namespace {

using vesk::obj::unit::cooltime::cooltime_enum;
using vesk::obj::unit::util::util_ability;

// A caster that hears its cooldowns end, as the kinds made for battle do.
class listening_unit : public battle_units_test::fixture_unit {
 public:
  using fixture_unit::fixture_unit;
  bool listen_cooltimes() { return add_event(); }
};

class cooltime_abilities : public vesk::test::skill_battle_fixture {
 protected:
  void SetUp() override {
    skill_battle_fixture::SetUp();
    auto caster = vesk::platform::make_node<listening_unit>(vesk::obj::unit::unit_enum::UNIT_TYPE_PET, 1, 1, 1,
                                                            battle_units_test::sheet{});
    caster->start(300, 475);
    ASSERT_TRUE(caster->listen_cooltimes());
    me_ = caster;
    // Cooldowns run only in a state that lets them.
    ASSERT_TRUE(me_->brain()->change_state(vesk::obj::unit::unit_enum::STATE_IDLE_COOLTIME));
    made_handle_ = vesk::platform::listen(
        vesk::obj::skill_obj::skill_obj_manager::getInstance(),
        vesk::obj::skill_obj::skill_obj_manager::EVENT_MAKE_SKILL, [this](const vesk::platform::common_event& in_e) {
          if (const auto* d = std::any_cast<vesk::obj::skill_obj::skill_obj_ptr>(&in_e.object_))
            made_.push_back((*d)->skill_index());
        });
  }
  // Arms the caster's cooldown-fired abilities as a reset for the fight does.
  void arm() {
    for (int id : me_->ability_data()->index_vec())
      me_->check_add_ability_cooltime(me_->ability_data()->get_ability_stat_data(id));
  }
  // Battle frames of the caster alone, 1/60 s each.
  void fight(double in_seconds) {
    for (double t = 0; t < in_seconds; t += FRAME) me_->update(FRAME, true);
  }
  vesk::platform::listener_handle made_handle_;
  std::vector<int> made_;
};

TEST_F(cooltime_abilities, a_skill_ability_fires_every_cooltime_while_targets_stand) {
  enemy(1, {}, 600);
  give(*me_, 360, 1.5, 1, 10);   // fireball every 10 s
  give(*me_, 273, 0.2, 1, 0.5);  // a heal under 1 s is never armed
  arm();
  EXPECT_FALSE(me_->is_exist_cooltime(7));
  fight(9.9);
  EXPECT_TRUE(made_.empty());
  fight(0.2);
  EXPECT_EQ(made_, std::vector<int>{10});
  fight(10);
  EXPECT_EQ(made_, (std::vector<int>{10, 10}));
  EXPECT_TRUE(me_->is_exist_cooltime(94)) << "armed again";
  EXPECT_EQ(me_->data()->use_skill_count(), 0) << "not the unit's own skill";
}

TEST_F(cooltime_abilities, a_failed_roll_waits_one_cooltime_and_the_gold_shower_fires_once) {
  give(*me_, 273, 0.2, 0, 5);  // a heal that never passes its roll
  arm();
  fight(5.1);
  EXPECT_TRUE(me_->is_exist_cooltime(7)) << "armed again after the failed roll";

  listen_hub(vesk::logic::battle::battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER);
  give(*me_, 3, 1, 1, 5);
  arm();
  fight(5.1);
  EXPECT_EQ(sends(vesk::logic::battle::battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER).size(), 1u);
  EXPECT_FALSE(me_->is_exist_cooltime(73)) << "once per arming";
  EXPECT_FALSE(util_ability::getInstance().use_ability_when_cooltime_end(me_.get(), 70));
}

TEST_F(cooltime_abilities, berserker_mode_keeps_its_first_values_and_its_end_restores_them) {
  auto& abilities = util_ability::getInstance();
  const double attack = me_->stat()->attack();
  ASSERT_TRUE(abilities.berserker_mode_start(me_.get(), 1, 5, 0.5));
  const double raised = me_->stat()->attack();
  EXPECT_GT(raised, attack);
  EXPECT_DOUBLE_EQ(me_->get_remain_cooltime(cooltime_enum::TYPE_BUFF_BERSERKER_MODE), 5);
  ASSERT_TRUE(abilities.berserker_mode_start(me_.get(), 1, 3, 2));
  EXPECT_DOUBLE_EQ(me_->stat()->attack(), raised) << "the running mode keeps its values";
  EXPECT_DOUBLE_EQ(me_->get_remain_cooltime(cooltime_enum::TYPE_BUFF_BERSERKER_MODE), 5) << "not shortened";
  EXPECT_TRUE(abilities.berserker_mode_end(me_.get(), -1));
  EXPECT_DOUBLE_EQ(me_->stat()->attack(), raised) << "id -1 removes nothing";
  fight(5.1);
  EXPECT_DOUBLE_EQ(me_->stat()->attack(), attack) << "the mode's end restores the stats";
  EXPECT_FALSE(abilities.berserker_mode_start(me_.get(), 0, 5)) << "probability 0";
}

}  // namespace
