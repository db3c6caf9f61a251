#pragma once
// The sort of the pet grids: one record per listed pet (its index and its owned record or
// null), ordered in place by a sort kind of the pet sort control and a direction. Ties
// keep the pets' order by index.
#include <cstdint>
#include <vector>

namespace vesk::obj::pet::logic::info {
class pet_info;
}
namespace vesk::ui::common::align_btn::obj {
class align_data;
}

namespace vesk::contents::pet::contents::manage {

struct pet_align_data {
  int32_t pet_index = -1;
  ::vesk::obj::pet::logic::info::pet_info* info = nullptr;
};

class util_align {
 public:
  // The value a pet is sorted by for a kind (its owned values, or its table star and 0).
  static double key(const pet_align_data& in_data, int in_type);
  static void align_pet(std::vector<pet_align_data>& io_list,
                        const ::vesk::ui::common::align_btn::obj::align_data& in_align);
};

}  // namespace vesk::contents::pet::contents::manage
