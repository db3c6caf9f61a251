#pragma once
// Makes a companion by its row's kind: an attacking one for kind 0, else one that only
// animates. Stateless.
#include <memory>

namespace vesk::obj::equipment_sub::logic::data {
class equipment_sub_data;
}

namespace vesk::obj::equipment_sub::ui {

class equipment_sub_item;
class equipment_sub_list;

class equipment_sub_factory {
 public:
  std::shared_ptr<equipment_sub_item> make(equipment_sub_list* in_list,
                                           const std::shared_ptr<logic::data::equipment_sub_data>& in_data,
                                           double in_damage_add_ratio) const;
};

}  // namespace vesk::obj::equipment_sub::ui
