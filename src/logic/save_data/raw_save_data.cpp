/*
 * Keeps a save group's JSON as received, without interpreting its fields. The objects made by
 * get() live in a process-wide map by data name; the setters replace the held JSON, the make
 * methods hand it back, and info_member reaches into a group through the registry.
 */
#include "logic/save_data/raw_save_data.h"

#include <memory>

#include "logic/save_data/info/save_obj_info_manager.h"
#include "platform/core/json_util.h"

namespace vesk::logic::save_data {

raw_save_data& raw_save_data::get(const std::string& in_data_name, std::vector<std::string> in_top_keys,
                                  bool in_has_enemy) {
  static std::map<std::string, std::unique_ptr<raw_save_data>> instances;
  auto& slot = instances[in_data_name];
  // The keys and the opponent flag of the first call count; a later call with the same name gets
  // the existing object and its other arguments are ignored.
  if (!slot) slot = std::make_unique<raw_save_data>(in_data_name, std::move(in_top_keys), in_has_enemy);
  return *slot;
}

raw_save_data::raw_save_data(std::string in_data_name, std::vector<std::string> in_top_keys, bool in_has_enemy)
    : save_data_abstract(std::move(in_data_name)), top_keys_(std::move(in_top_keys)), has_enemy_(in_has_enemy) {}

bool raw_save_data::set_info(const nlohmann::json& in_obj) {
  // An info object is always a JSON object; anything else is not this group's record.
  if (!in_obj.is_object()) return false;
  info_ = in_obj;
  return true;
}

nlohmann::json raw_save_data::make_info_obj() const { return info_; }

std::string raw_save_data::make_info_text() const { return platform::dump_json(info_); }

bool raw_save_data::set_info_enemy(const nlohmann::json& in_obj) {
  if (!has_enemy_ || !in_obj.is_object()) return false;
  enemy_ = in_obj;
  return true;
}

bool raw_save_data::reset_info_enemy() {
  if (!has_enemy_) return false;
  enemy_ = nullptr;
  return true;
}

void raw_save_data::clear() {
  info_ = nullptr;
  enemy_ = nullptr;
  clear_unreadable();
}

const nlohmann::json* raw_save_data::info_member(const std::string& in_key, const std::string& in_member) {
  const auto* item = info::save_obj_info_manager::getInstance().get_item(in_key);
  // The cast gives null both for a group of another class and for an unbound row, so both end in
  // the null answer below.
  const auto* raw = item ? dynamic_cast<const raw_save_data*>(item->instance()) : nullptr;
  if (!raw || !raw->info().is_object()) return nullptr;
  auto it = raw->info().find(in_member);
  // The pointer goes into the held object and must not be used after set_info, set_raw or clear
  // replaces it.
  return it == raw->info().end() ? nullptr : &*it;
}

}  // namespace vesk::logic::save_data
