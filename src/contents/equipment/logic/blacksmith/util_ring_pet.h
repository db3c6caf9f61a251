#pragma once
// The forge's ring pet jobs, one worker each: the reinforcement price and its paid step
// (rebirth points, the ring pet material and ingredients), disassembly into ingredients
// and sale for gold. Ring pets are named by their ring pet inventory index. Owned by the
// blacksmith facade; they keep no state between calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_records.h"

namespace vesk::contents::equipment::logic::ring_pet::info {
class ring_pet_info;
}

namespace vesk::contents::equipment::logic::blacksmith {

using ring_pet_list = std::vector<std::shared_ptr<ring_pet::info::ring_pet_info>>;

class util_reinforcement_ring_pet {
 public:
  // The price of bringing a ring pet of a grade (0 normal, 1 unique) to level in_lv (1
  // and up); none otherwise.
  static std::optional<reinforcement_ring_pet_data> make_data(int32_t in_grade, int32_t in_lv);
  // 0 under the test switch; 1 no price; 3 ring pet material short; 1 an ingredient short
  // (or no line); 2 the wallet short; 0 ready.
  int32_t is_enable_using_data(const std::optional<reinforcement_ring_pet_data>& in_price) const;
  // One paid step; false with nothing changed when refused, above level 30 included. A
  // worn ring pet's buffs are rebuilt, so the +5 activation counts at once.
  bool reinforcement(int32_t in_inventory_index) const;
};

class util_disassemble_ring_pet {
 public:
  // The (ingredient type, count) a ring pet of a grade yields for the draw in_r in [0, 1);
  // none for a grade other than 0 and 1.
  static std::optional<std::pair<int32_t, int32_t>> yield(int32_t in_grade, double in_r);
  // None for no ring pet, a locked one, one without its record or of another grade, all
  // refused before it leaves its wearers.
  std::optional<disassemble_result_data> disassemble(int32_t in_inventory_index) const;
  // None for an empty list; skipped ring pets yield nothing; sends "disassemble_complete".
  std::optional<disassemble_result_data> disassemble_using_vec(const ring_pet_list& in_items) const;
};

class util_sell_ring_pet {
 public:
  // The gold a ring pet of a grade earns now: the current normal stage's gold income times
  // 5 (normal), 15 (unique) or 1.
  static double get_price(int32_t in_grade);
  // The ring pet's name (with "+level" from 1) in its grade colour.
  static std::string coloured_name(const ring_pet::info::ring_pet_info& in_item);
  // None for no ring pet, a locked one or one without its record; otherwise it comes off
  // its wearers, is sold and the gold is shown in a toast.
  std::optional<sell_result_data> sell(int32_t in_inventory_index) const;
  std::optional<sell_result_data> sell_using_vec(const ring_pet_list& in_items) const;
  bool show_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const;
};

}  // namespace vesk::contents::equipment::logic::blacksmith
