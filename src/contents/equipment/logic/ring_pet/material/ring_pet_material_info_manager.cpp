/*
 * Counts ring pet materials in a map by index and turns that map into and out of JSON. Adding and
 * spending both change the count first, then save, then send the refresh event, so a listener that
 * calls get_count already sees the new number. A count spent down to 0 keeps its record, so
 * has_info stays true for it.
 */
#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"

#include <algorithm>
#include <any>
#include <nlohmann/json.hpp>

#include "common_lib/image/image_manager.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/equipment/logic/ring_pet/material/save_data.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "platform/core/reset_registry.h"
#include "platform/display/texture_atlas.h"

namespace vesk::contents::equipment::logic::ring_pet::material {

ring_pet_material_info_manager& ring_pet_material_info_manager::getInstance() {
  static ring_pet_material_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

int32_t ring_pet_material_info_manager::get_count(int32_t in_type) const {
  // A lookup with find, because operator[] would create a record for each index merely asked
  // about.
  const auto it = counts_.find(in_type);
  return it == counts_.end() ? 0 : it->second;
}

bool ring_pet_material_info_manager::take_item(int32_t in_index, int32_t in_count, bool in_need_save) {
  // Refused before the operator[] below, which would otherwise leave a record with 0 behind.
  if (in_count < 1 || in_index < 0) return false;
  auto& count = counts_[in_index];
  // Added in 64 bits and capped, so a large grant cannot overflow: 2147483000 held plus 1000 stays
  // at 2147483647.
  count = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(count) + in_count, INT32_MAX));
  if (in_need_save) save();
  dispatch_event_with(EVENT_REFRESH, std::any(ring_pet_material_refresh_data{in_index}));
  return true;
}

bool ring_pet_material_info_manager::use_item(int32_t in_index, int32_t in_count) {
  const auto it = counts_.find(in_index);
  // Keeps the count from going negative: of 5 held, 5 may be spent and leave 0, while 6 is refused
  // with nothing changed.
  if (in_count < 1 || it == counts_.end() || it->second < in_count) return false;
  it->second -= in_count;
  save();
  dispatch_event_with(EVENT_REFRESH, std::any(ring_pet_material_refresh_data{in_index}));
  return true;
}

bool ring_pet_material_info_manager::reset() {
  counts_.clear();
  save();
  return true;
}

bool ring_pet_material_info_manager::save() { return save_data::getInstance().save(); }

nlohmann::json ring_pet_material_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [index, count] : counts_) out[std::to_string(index)] = {{"i", index}, {"c", count}};
  return out;
}

bool ring_pet_material_info_manager::load_info(const nlohmann::json* in_value) {
  // A missing group leaves the present counts alone; past this line they are replaced as a whole.
  if (!in_value || in_value->is_null()) return false;
  counts_.clear();
  for (const auto& [key, record] : equipment::logic::util::indexed_entries(*in_value)) {
    if (!record->is_object()) continue;
    // The index comes from the record, not from its key. A record without "i" counts as index 0,
    // and of two records with the same index the later one stays.
    const int32_t index = vesk::logic::util::util::get_int_value(*record, "i", 0);
    if (index < 0) continue;
    counts_[index] = std::max(0, vesk::logic::util::util::get_int_value(*record, "c", 0));
  }
  return true;
}

std::shared_ptr<platform::texture> ring_pet_material_info_manager::get_pic_tex() const {
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas("common");
  return atlas ? atlas->get_texture("reward_icon/ring_pet_material") : nullptr;
}

const std::string& ring_pet_material_info_manager::str_name() const {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str("RING_PET_MATERIAL");
}

}  // namespace vesk::contents::equipment::logic::ring_pet::material

// Emits getInstance for the material group here, where the template bodies and the owner are
// known.
template vesk::contents::equipment::logic::ring_pet::material::save_data&
vesk::contents::equipment::logic::ring_pet::material::save_data::getInstance();
