/*
 * Chooses the companion class from the row's kind and passes the list on as its back pointer.
 */
#include "obj/equipment_sub/ui/equipment_sub_factory.h"

#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/logic/equipment_sub_enum.h"
#include "obj/equipment_sub/ui/equipment_sub_attack.h"

namespace vesk::obj::equipment_sub::ui {

std::shared_ptr<equipment_sub_item> equipment_sub_factory::make(
    equipment_sub_list* in_list, const std::shared_ptr<logic::data::equipment_sub_data>& in_data,
    double in_damage_add_ratio) const {
  // The list treats a null result as a refused add.
  if (!in_data) return nullptr;
  if (in_data->type() == logic::equipment_sub_enum::TYPE_ATTACK)
    return equipment_sub_attack::create(in_list, in_data, in_damage_add_ratio);
  // This kind still runs its cooldown and animations, but the extra damage ratio has no use here
  // and is dropped.
  return equipment_sub_item::create(in_list, in_data);
}

}  // namespace vesk::obj::equipment_sub::ui
