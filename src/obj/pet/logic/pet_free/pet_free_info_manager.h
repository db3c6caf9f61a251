#pragma once
// The free pick tickets the player holds, by ticket type in the order the types were
// first given; every change writes "pet_free" and sends "refresh_free_count" on the pet
// manager. Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::obj::pet::logic::pet_free {

class pet_free_info;

class pet_free_info_manager {
 public:
  static pet_free_info_manager& getInstance();

  std::shared_ptr<pet_free_info> get_item(int32_t in_type) const;
  int32_t get_count(int32_t in_type) const;
  bool add_count(int32_t in_type, int32_t in_count);
  // False (nothing written or sent) when fewer tickets are held than asked.
  bool sub_count(int32_t in_type, int32_t in_count);
  bool reset();
  bool is_exist() const;
  const std::vector<int32_t>& index_vec() const { return items_.index_vec(); }

  nlohmann::json save_info() const;
  // One record per member; with in_order, the members named there come first, in that
  // order (the order they stood in the stored text).
  bool load_info(const nlohmann::json* in_obj, const std::vector<std::string>* in_order = nullptr);

 private:
  pet_free_info_manager() = default;
  void set_count(pet_free_info& in_item, int32_t in_count);

  common_lib::data::data_struct items_;
};

}  // namespace vesk::obj::pet::logic::pet_free
