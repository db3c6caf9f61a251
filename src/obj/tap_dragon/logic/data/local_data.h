#pragma once
// Loader of the "tap_dragon" table (one record). Process-wide; clear() for tests.
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::tap_dragon::logic::data {

class tap_dragon_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // The record at position 0; null before loading.
  std::shared_ptr<tap_dragon_data> get_data() const;
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::obj::tap_dragon::logic::data
