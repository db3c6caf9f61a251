#pragma once
// One party of fixed slots, each a pet index or -1: the three pet parties (index 0 to
// 2, six slots) and the parties dungeon records keep (index -1, their own slot count;
// expedition parties flagged). Owned by its manager or dungeon record.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_object.h"

namespace vesk::obj::pet::logic::party_info {

class pet_party_info : public common_lib::data::data_object {
 public:
  // A slot count below 1 gives a party without slots, which refuses every change.
  pet_party_info(int32_t in_index, int32_t in_slot_count, bool in_is_expedition);

  // One of the PARTY_ADD_RESULT_* of pet_enum.
  int32_t party_add(int32_t in_pet_index);
  bool party_remove(int32_t in_pet_index);
  bool party_reset();
  // Unforced: refused for a pet already in this party or one whose state is not idle
  // (-1 empties the slot without a check).
  bool party_set(int32_t in_slot, int32_t in_pet_index, bool in_is_force = false);
  int32_t get_pet_index_using_party_slot(int32_t in_slot) const;
  bool is_party(int32_t in_pet_index) const;

  // The live slots (null without slots).
  std::vector<int32_t>* party_data() { return has_slots_ ? &slots_ : nullptr; }
  const std::vector<int32_t>* party_data() const { return has_slots_ ? &slots_ : nullptr; }
  int32_t party_count() const;
  int32_t index() const { return index_; }
  bool is_expedition() const { return is_expedition_; }

  // Empties the slots whose pet the player does not own (the login repair, once every
  // save group has loaded); true when one was emptied.
  bool check_exception();

  nlohmann::json save() const;
  // Empties every slot, then writes each listed slot as told (non-numbers read as -1,
  // slots outside the list are ignored, a pet the pet table lacks reads as -1).
  bool load(const nlohmann::json* in_obj);

 private:
  int32_t index_;
  bool is_expedition_;
  bool has_slots_;
  std::vector<int32_t> slots_;
};

}  // namespace vesk::obj::pet::logic::party_info
