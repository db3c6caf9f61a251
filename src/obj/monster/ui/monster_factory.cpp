#include "obj/monster/ui/monster_factory.h"

#include "obj/monster/ui/monster.h"
#include "platform/display/display_object.h"

namespace vesk::obj::monster::ui {

std::shared_ptr<monster> monster_factory::make(const logic::data::monster_make_data* in_data) const {
  if (!in_data) return nullptr;
  return platform::make_node<monster>(*in_data);
}

}  // namespace vesk::obj::monster::ui
