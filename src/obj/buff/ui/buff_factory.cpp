/*
 * Picks the class of a new mark from its buff type and hands the path and armature name to that
 * class's create. buff_list comes here when its pool has no mark of the type.
 */
#include "obj/buff/ui/buff_factory.h"

#include "obj/buff/logic/buff_enum.h"
#include "obj/buff/ui/item/buff_shield.h"
#include "obj/buff/ui/item/buff_time_slow.h"

namespace vesk::obj::buff::ui {

using logic::buff_enum;

std::shared_ptr<item::buff_abstract> buff_factory::make(int32_t in_type, const std::string& in_path,
                                                        const std::string& in_armature_name) const {
  switch (in_type) {
    case buff_enum::TYPE_SHIELD:
    case buff_enum::TYPE_SHIELD_PET_POCHI:
    case buff_enum::TYPE_SHIELD_PET_LALA:
      return item::buff_shield::create(in_type, in_path, in_armature_name);
    case buff_enum::TYPE_TIME_SLOW:
      // No type is passed, since this class sets its own in the constructor.
      return item::buff_time_slow::create(in_path, in_armature_name);
    default:
      return item::buff_abstract::create(in_type, in_path, in_armature_name);
  }
}

}  // namespace vesk::obj::buff::ui
