/*
 * Builds a fixed row of party slots and keeps their pictures in step with the dungeon's stored
 * record. create decides the number of slots once, from the pet manager's party for that dungeon;
 * refresh then picks the party to show and show_stored hands its pets to the slots by index.
 */
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_list.h"

#include <algorithm>

#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_item.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {

std::shared_ptr<party_list> party_list::create(int32_t in_dungeon_index, double in_slot_width, double in_slot_height,
                                               double in_interval) {
  auto out = platform::make_node<party_list>();
  const auto* party = ::vesk::obj::pet::logic::pet_manager::getInstance().get_party_data_vec(in_dungeon_index);
  // A dungeon without party data gets a list with no slots, for which refresh returns false.
  const std::size_t n = party ? party->size() : 0;
  for (std::size_t i = 0; i < n; ++i) {
    auto item = party_item::create(in_dungeon_index, in_slot_width, in_slot_height);
    item->set_x(static_cast<float>(in_interval * static_cast<double>(i)));
    item->reset();
    out->add_child(item);
    out->items_.push_back(item);
  }
  return out;
}

bool party_list::show_stored(const std::vector<int32_t>* in_party) {
  // Walked by the stored party's own length; entries beyond the slots are skipped.
  const std::size_t n = in_party ? std::min(in_party->size(), items_.size()) : 0;
  for (std::size_t i = 0; i < n; ++i) items_[i]->set_info((*in_party)[i]);
  return true;
}

bool party_list::refresh(int32_t in_dungeon_index) {
  auto& records = logic::dungeon_info_manager::getInstance();
  auto record = records.get_item(in_dungeon_index);
  if (items_.empty() || !record) return false;
  const auto* main = ::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().get_party_data();
  // All three conditions are needed to adopt the main party. If there is no main party, or the
  // dungeon is an expedition, the code below shows whatever the record already holds. An adopted
  // party is saved at once and drawn without the comparison below.
  if (!record->did_set_party() && !common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon_index) && main) {
    (void)record->copy_party_data(main);
    records.save();
    return show_stored(record->party_data());
  }
  const auto* stored = record->party_data();
  const std::size_t n = stored ? std::min(stored->size(), items_.size()) : 0;
  // Only indexes present in both the stored party and the slots are compared, and the loop stops
  // at the first difference. A missing or empty stored party therefore counts as unchanged and
  // leaves the slots as they are.
  bool same = true;
  for (std::size_t i = 0; i < n && same; ++i) same = items_[i]->pet_index() == (*stored)[i];
  if (same) return false;
  return show_stored(stored);
}

void party_list::dispose() {
  if (is_disposed()) return;
  // The slots are cleared while items_ still holds them; the vector is emptied afterwards.
  for (auto& i : items_) ::vesk::ui::util::gpu::util::clear_sprite(i);
  items_.clear();
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview
