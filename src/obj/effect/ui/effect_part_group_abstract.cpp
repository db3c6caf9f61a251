#include "obj/effect/ui/effect_part_group_abstract.h"

#include "obj/effect/ui/effect_abstract.h"

namespace vesk::obj::effect::ui {

effect_part_group_abstract::~effect_part_group_abstract() { dispose(); }

std::shared_ptr<effect_abstract> effect_part_group_abstract::pop(int32_t in_base_type) {
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    if ((*it)->base_type() != in_base_type) continue;
    auto found = std::move(*it);
    pool_.erase(it);
    return found;
  }
  return nullptr;
}

void effect_part_group_abstract::adopt(const std::shared_ptr<effect_abstract>& in_effect) {
  if (!in_effect) return;
  made_.push_back(in_effect);
  effect_abstract* raw = in_effect.get();
  child_listeners_.push_back(
      platform::listen(*in_effect, effect_abstract::EVENT_COMPLETE, [this, raw](const platform::common_event&) {
        for (const auto& e : made_)
          if (e.get() == raw) pool_.push_back(e);
      }));
}

void effect_part_group_abstract::dispose() {
  pool_.clear();
  auto made = std::move(made_);
  made_.clear();
  child_listeners_.clear();
  for (const auto& e : made) {
    e->remove_from_parent();
    e->dispose();
  }
}

}  // namespace vesk::obj::effect::ui
