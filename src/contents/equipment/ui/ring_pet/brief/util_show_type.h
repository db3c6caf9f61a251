#pragma once
// The browse list of the ring pet brief with arrows: the normal ring pet, then the
// unique ring pets of a draw pool (or of the whole table for a pool below 0).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "contents/equipment/ui/brief/util/show_list.h"

namespace vesk::contents::equipment::logic::ring_pet::data {
class ring_pet_data;
}

namespace vesk::contents::equipment::ui::ring_pet::brief {

class util_show_type : public ui::brief::util::show_list<logic::ring_pet::data::ring_pet_data> {
 public:
  // The key of the first ring pet to show in the popup's record.
  static constexpr const char* INDEX_KEY = "ring_pet_index";

  // Keeps the draw pool the popup's record names ("composition_type"; -1 without one).
  void take_record(const nlohmann::json& in_record);
  // The list of the kept pool; false, with no list, for a pool the draw does not know.
  bool refresh();
  // Forgets the list and the kept pool.
  void clear();

 private:
  int32_t composition_type_ = -1;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
