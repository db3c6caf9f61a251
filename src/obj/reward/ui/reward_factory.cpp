#include "obj/reward/ui/reward_factory.h"

#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/ui/item/reward_img.h"

namespace vesk::obj::reward::ui {

// The type's owner makes its item; a type without one is drawn as its plain icon.
std::shared_ptr<item::reward_abstract> reward_factory::make(int32_t in_type, int32_t in_index, double in_value,
                                                            const std::any& /*in_additional_info*/) const {
  const auto* d = ::vesk::obj::reward::logic::reward_type_registry::find(in_type);
  std::shared_ptr<item::reward_abstract> out = d && d->item
                                                   ? d->item(in_type, in_index, in_value)
                                                   : platform::make_node<item::reward_img>(in_type, in_index, in_value);
  out->setup();
  return out;
}

}  // namespace vesk::obj::reward::ui
