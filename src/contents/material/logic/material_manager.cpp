/*
 * Answers questions about a material from the local table and broadcasts two signals for the
 * reward slots. It holds no counts or rows of its own: lookups go through get_data(), which may
 * return null, and the signals only reach whoever is listening.
 */
#include "contents/material/logic/material_manager.h"

#include <any>

#include "contents/material/logic/data/local_data.h"
#include "contents/material/logic/data/material_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::material::logic {

material_manager& material_manager::getInstance() {
  static material_manager instance;
  return instance;
}

std::shared_ptr<data::material_data> material_manager::get_data(int32_t in_index) const {
  return data::local_data::getInstance().get_data_using_index(in_index);
}

std::string material_manager::get_pic_path(int32_t in_index) const {
  const auto row = get_data(in_index);
  return row ? row->file_path : "";
}

std::string material_manager::str_name_count(int32_t in_index, int32_t in_count) const {
  // A count of 0 is allowed and is shown as 0.
  if (in_count < 0) return "";
  const auto row = get_data(in_index);
  if (!row) return "";
  using vesk::logic::lang::lang_manager;
  return lang_manager::fill(lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::MATERIAL_VALUE),
                            {row->name, std::to_string(in_count)});
}

bool material_manager::shake(int32_t in_index) {
  if (in_index < 0) return false;
  // The payload is exactly an int32_t, and a listener must read it as that type. The result is
  // that of the dispatch.
  return dispatch_event_with(EVENT_SLOT_SHAKE, std::any(in_index));
}

bool material_manager::dispatch_slot_count_add(int32_t in_index, int32_t in_count) {
  if (in_index < 0 || in_count < 1) return false;
  // True means the arguments were valid and the event was sent; the dispatch result is not passed
  // on. No held count changes here.
  dispatch_event_with(EVENT_SLOT_COUNT_ADD, std::any(material_slot_count_data{in_index, in_count}));
  return true;
}

}  // namespace vesk::contents::material::logic
