#include "obj/reward/logic/util/util_str.h"

#include "obj/reward/logic/reward_type_registry.h"

namespace vesk::obj::reward::logic::util {

// The type's owner names it; "" for a type nothing registered.
std::string util_str::str_reward(int32_t in_type, int32_t in_index, double in_value) const {
  const auto* d = reward_type_registry::find(in_type);
  return d && d->name ? d->name(in_index, in_value) : "";
}

}  // namespace vesk::obj::reward::logic::util
