/*
 * Builds tutorial kinds through a map from id to maker function. A maker must be added before
 * make() is asked for its id, and the joined reset hook empties the map, after which makers have
 * to be added again.
 */
#include "tutorial/logic/type/type_factory.h"

#include "platform/core/reset_registry.h"
#include "tutorial/logic/type/type_abstract.h"

namespace vesk::tutorial::logic::type {

type_factory& type_factory::getInstance() {
  static type_factory instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool type_factory::add_kind(int in_id, maker in_maker) {
  if (in_id == 0 || !in_maker) return false;
  makers_[in_id] = std::move(in_maker);
  return true;
}

std::unique_ptr<type_abstract> type_factory::make(int in_id, ui::tutorial* in_tutorial) const {
  auto it = makers_.find(in_id);
  if (it == makers_.end()) return nullptr;
  return it->second(in_tutorial);
}

}  // namespace vesk::tutorial::logic::type
