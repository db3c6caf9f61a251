#pragma once
// The pet texts shown on pet screens, notices and tickets: star count, pet type, range
// with type, name, name with job title and duplicate count, one-line profile and the
// name of a choice ticket; built from the text table and the pet table. Stateless; the
// pet manager owns one.
#include <cstdint>
#include <string>

namespace vesk::obj::pet::logic::data {
class pet_data;
}

namespace vesk::obj::pet::logic::util {

class util_str {
 public:
  // Type 99's text is fixed here, not in the text table (spelled so).
  static constexpr const char* RACCOON_TYPE = "Raccon type";

  std::string str_star(int32_t in_star) const;
  std::string str_type(int32_t in_pet_type) const;
  std::string str_range_type(int32_t in_range, int32_t in_pet_type) const;
  std::string str_name(int32_t in_pet_index) const;
  std::string str_full_name(const std::string& in_job, const std::string& in_name) const;
  std::string str_full_name_count(const std::string& in_job, const std::string& in_name, int32_t in_count) const;
  std::string str_info_etc(const data::pet_data* in_data) const;
  std::string str_pick_type(int32_t in_pick_type) const;
};

}  // namespace vesk::obj::pet::logic::util
