#pragma once
// A headless field with both sides (the units' battle fixture), the shipped monster and
// skill tables, the battle stage 20 shown and a pet of the player side outside any
// list as the caster.
#include <memory>

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_skill_target.h"
#include "support/battle_fixture.h"
#include "support/skill_tables_loaded.h"

namespace vesk::test {

class skill_battle_fixture : public battle_units_test::unit_battle_fixture {
 protected:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    ASSERT_TRUE(skill_tables_loaded());
    set_stage(20);
    me_ = loose(obj::unit::unit_enum::UNIT_TYPE_PET, 1, 1, {}, 300);
  }
  static void give(obj::unit::unit& in_unit, int in_ability, double in_ratio = 1, double in_probability = 1,
                   double in_cooltime = -1, double in_duration = -1) {
    in_unit.ability_data()->refresh_ability(
        logic::ability::ability_stat_data(in_ability, in_ratio, in_probability, in_cooltime, in_duration));
  }
  obj::unit::util::util_skill_target::unit_vec search(int in_action, int in_target_type, int in_skill = -1,
                                                      bool in_for_use = false) {
    return obj::unit::util::util_skill_target::getInstance().find_target(
        1, me_.get(), in_skill, in_action, in_target_type,
        ::vesk::obj::unit::skill_record::skill_enum::TARGET_TEAM_ENEMY, in_for_use);
  }
  std::shared_ptr<battle_units_test::fixture_unit> me_;
};

}  // namespace vesk::test
