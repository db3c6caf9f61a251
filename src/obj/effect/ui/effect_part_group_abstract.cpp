#include "obj/effect/ui/effect_part_group_abstract.h"

#include <algorithm>

#include "obj/effect/ui/effect_abstract.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui {

effect_part_group_abstract::~effect_part_group_abstract() { dispose(); }

std::shared_ptr<effect_abstract> effect_part_group_abstract::pop(int32_t in_base_type) {
  if (in_base_type < 0) return nullptr;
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
        raw->hide();
        remove_item_using_obj(raw);
        for (const auto& e : made_)
          if (e.get() == raw) pool_.push_back(e);
      }));
}

bool effect_part_group_abstract::item_push(const std::shared_ptr<effect_abstract>& in_effect) {
  if (!in_effect) return false;
  active_.push_back(in_effect.get());
  return true;
}

bool effect_part_group_abstract::remove_item_using_obj(const effect_abstract* in_effect) {
  auto it = std::find(active_.begin(), active_.end(), in_effect);
  if (it == active_.end()) return false;
  active_.erase(it);
  return true;
}

bool effect_part_group_abstract::add_child(platform::display_object_container& in_container,
                                           const std::shared_ptr<effect_abstract>& in_effect, int32_t in_layer_index) {
  if (in_effect->parent() == &in_container) return true;
  in_effect->remove_from_parent();
  if (in_layer_index < 0)
    in_container.add_child(in_effect);
  else
    in_container.add_child_at(in_effect, static_cast<int>(in_layer_index));
  return true;
}

void effect_part_group_abstract::dispose() {
  pool_.clear();
  active_.clear();
  auto made = std::move(made_);
  made_.clear();
  child_listeners_.clear();
  for (const auto& e : made) {
    e->remove_from_parent();
    e->dispose();
  }
}

}  // namespace vesk::obj::effect::ui
