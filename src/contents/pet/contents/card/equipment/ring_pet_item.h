#pragma once
// The pet card's ring pet slot: the ring pet the pet wears in a dungeon's loadout, drawn
// as its grade's picture with its reinforcement level; empty while it wears none or the
// pet is not owned. Owned by its equipment_group.
#include <cstdint>
#include <memory>

#include "contents/pet/contents/card/equipment/stat_obj_item.h"

namespace vesk::contents::pet::contents::card::equipment {

class ring_pet_item : public stat_obj_item {
 public:
  static std::shared_ptr<ring_pet_item> create(const std::shared_ptr<platform::texture>& in_check);
  bool refresh(int32_t in_pet_index, int32_t in_dungeon_index) override;

 protected:
  ring_pet_item() = default;
  void init_img_type() override;
};

}  // namespace vesk::contents::pet::contents::card::equipment
