/*
 * Turns the JSON rows of two tables into typed records and hands them out by index. make_data()
 * rejects anything but an object and otherwise builds the record; get_data_using_index() later
 * reads it back from the base loader's store. Both loaders are singletons that join the reset
 * registry on first use, so a reset empties them through clear(). Costume rows resolve their name
 * while loading, so the language texts must be in place before that table is read.
 */
#include "contents/styling/logic/data/local_data.h"

#include <nlohmann/json.hpp>
#include <string>

#include "contents/styling/logic/data/styling_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "obj/unit/model/dress_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::styling::logic::data {

namespace {

using vesk::logic::util::util;

// A dress record kept in the loader's store.
struct dress_record : common_lib::data::data_object {
  obj::unit::model::dress_data data;
};

}  // namespace

bool styling_data::load(const nlohmann::json& in_record) {
  index_ = static_cast<uint32_t>(util::get_int_value(in_record, "i", 0));
  const std::string key = util::get_str_value(in_record, "n");
  name_ = key.empty() ? std::string() : vesk::logic::lang::lang_manager::getInstance().get_text_using_str(key);
  name_sub_type_ = util::get_int_value(in_record, "n_s_t", 0);
  // -1 stands for no dress: the dress lookup rejects negative indexes, so a row without "d_i"
  // finds none.
  dress_index_ = util::get_int_value(in_record, "d_i", -1);
  return true;
}

local_data& local_data::getInstance() {
  static local_data instance;
  // A static initializer runs once, so the reset callback is joined a single time however often
  // getInstance() is called; the lambda may name instance without a capture because it is static.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

local_data::local_data() : local_data_abstract("styling local data", "styling") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<styling_data>();
  record->load(in_data);
  return record;
}

std::shared_ptr<styling_data> local_data::get_data_using_index(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<styling_data>(in_index);
}

void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

dress_local_data& dress_local_data::getInstance() {
  static dress_local_data instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

dress_local_data::dress_local_data() : local_data_abstract("dress local data", "dress") {}

obj::unit::model::dress_data dress_local_data::load(const nlohmann::json& in_record) {
  obj::unit::model::dress_data out;
  out.index = static_cast<int>(static_cast<uint32_t>(util::get_int_value(in_record, "i", 0)));
  for (int n = 1; n <= 7; ++n) {
    // A missing key reads as -1 and is skipped, so the vector has no gaps: b1=3 with t1="x", no b2
    // to b4, and b5=4 with t5="-" gives {3,"x"}, {4,""}.
    const int bone = util::get_int_value(in_record, "b" + std::to_string(n), -1);
    if (bone == -1) continue;
    std::string texture = util::get_str_value(in_record, "t" + std::to_string(n));
    if (texture == "-") texture.clear();
    out.tex_data_vec.push_back({bone, texture});
  }
  for (int n = 1; n <= 3; ++n) {
    const int bone = util::get_int_value(in_record, "sb" + std::to_string(n), -1);
    if (bone >= 0) out.show_bone_type_vec.push_back(bone);
  }
  return out;
}

common_lib::data::data_struct::object_ptr dress_local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<dress_record>();
  record->data = load(in_data);
  return record;
}

const obj::unit::model::dress_data* dress_local_data::get_data_using_index(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  const auto record = local_data_abstract::get_data_using_index<dress_record>(in_index);
  // The pointer refers into the record held by the store, so it must not be kept across clear().
  return record ? &record->data : nullptr;
}

void dress_local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::contents::styling::logic::data
