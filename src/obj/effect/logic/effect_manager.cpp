#include "obj/effect/logic/effect_manager.h"

#include "logic/converter/effect_type/converter_damage_effect_manager.h"
#include "logic/converter/effect_type/converter_skill_effect_manager.h"
#include "obj/effect/logic/effect_enum.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::effect::logic {

using ::vesk::obj::unit::unit_enum;

effect_manager& effect_manager::getInstance() {
  static effect_manager instance;
  return instance;
}

int32_t effect_manager::get_hurt_effect_type(int32_t in_damage_type, int32_t in_skill_index,
                                             int32_t in_default_type) const {
  using namespace ::vesk::logic::converter::effect_type;
  if (in_damage_type == unit_enum::DAMAGE_TYPE_SKILL || in_damage_type == unit_enum::DAMAGE_TYPE_SKILL_DIRECT ||
      in_damage_type == unit_enum::DAMAGE_TYPE_SKILL_UNABLE_DODGE) {
    const int32_t found = converter_skill_effect_manager::getInstance().get_effect_type(in_skill_index);
    return found != -1 ? found : effect_enum::TYPE_ATTACK1;
  }
  const int32_t found = converter_damage_effect_manager::getInstance().get_effect_type(in_damage_type);
  return found != -1 ? found : in_default_type;
}

}  // namespace vesk::obj::effect::logic
