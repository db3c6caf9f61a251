#include "obj/animal/logic/data/local_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "obj/animal/logic/data/animal_active_local_data.h"
#include "obj/animal/logic/data/animal_buff_attack_local_data.h"
#include "obj/animal/logic/data/animal_buff_local_data.h"
#include "obj/animal/logic/data/animal_data.h"

namespace vesk::obj::animal::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_abstract("animal local data", "animal") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<animal_data>();
  record->load(in_data);
  return record;
}

void local_data::ensure_loaded() {
  // The merging rows look their animals up through here while they load.
  if (loaded_ || loading_) return;
  loading_ = true;
  if (load_data()) {
    animal_active_local_data::getInstance().load_data();
    animal_buff_local_data::getInstance().load_data();
    animal_buff_attack_local_data::getInstance().load_data();
  }
  loading_ = false;
}

std::shared_ptr<animal_data> local_data::get_data(int32_t in_index) {
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return get_data_using_index<animal_data>(in_index);
}

std::vector<int32_t> local_data::index_vec() {
  ensure_loaded();
  auto out = local_data_abstract::index_vec();
  std::sort(out.begin(), out.end());
  return out;
}

bool local_data::load_data() {
  loaded_ = true;
  return local_data_abstract::load_data();
}

bool local_data::load_text(std::string_view in_text) {
  loaded_ = true;
  return local_data_abstract::load_text(in_text);
}

void local_data::clear() {
  loaded_ = false;
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::obj::animal::logic::data
