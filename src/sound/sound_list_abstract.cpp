/*
 * Keeps one item per index in a map and clears an item before dropping it, because a caller of
 * get() may still hold the shared pointer and keep the item alive.
 */
#include "sound/sound_list_abstract.h"

namespace vesk::sound {

sound_list_abstract::~sound_list_abstract() { sound_list_abstract::clear(); }

bool sound_list_abstract::add(int in_index, const std::string& in_path) {
  auto it = dic_.find(in_index);
  if (it != dic_.end()) {
    // An item still in STATE_NOT_LOADED is replaced even for the same path; the new item starts
    // loading again.
    if (it->second->path() == in_path && it->second->state() != sound_item::STATE_NOT_LOADED) return true;
    it->second->clear();
  }
  dic_[in_index] = std::make_shared<sound_item>(in_index, in_path);
  return true;
}

bool sound_list_abstract::remove(int in_index) {
  auto it = dic_.find(in_index);
  if (it == dic_.end()) return false;
  it->second->clear();
  dic_.erase(it);
  return true;
}

std::shared_ptr<sound_item> sound_list_abstract::get(int in_index) const {
  auto it = dic_.find(in_index);
  return it == dic_.end() ? nullptr : it->second;
}

void sound_list_abstract::clear() {
  for (auto& [i, item] : dic_) item->clear();
  dic_.clear();
}

}  // namespace vesk::sound
