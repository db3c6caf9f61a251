#pragma once
// The pet card's ring slot: the ring the pet wears in a dungeon's loadout (part 3, the
// one part a pet wears), with its grade symbol and reinforcement level; the ring
// silhouette while it wears none. Owned by its equipment_group.
#include <cstdint>
#include <memory>

#include "contents/pet/contents/card/equipment/stat_obj_item.h"

namespace vesk::contents::pet::contents::card::equipment {

class equipment_item : public stat_obj_item {
 public:
  static constexpr int32_t PART = 3;
  static constexpr int32_t GRADE_A = 3;
  static constexpr int32_t GRADE_SET = 4;

  static std::shared_ptr<equipment_item> create(const std::shared_ptr<platform::texture>& in_check);
  // False (slot reset) for a pet not owned or an item whose records are missing.
  bool refresh(int32_t in_pet_index, int32_t in_dungeon_index) override;
  void reset() override;
  const std::shared_ptr<platform::image>& img_symbol() const { return img_symbol_; }

 protected:
  equipment_item() = default;
  void init_img_type() override;
  void init_pic_symbol() override;
};

}  // namespace vesk::contents::pet::contents::card::equipment
