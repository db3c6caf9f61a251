#pragma once
// One owned ring pet: the stat item copy of a ring pet kind, keeping its inventory index
// for life. Its ability works only while it is unique, at +5 or more, and its bound pet
// (the player's own record) has 5 stars or more. Owned by the ring pet inventory.
#include <cstdint>
#include <memory>
#include <string>

#include "contents/equipment/logic/stat_obj/stat_obj_info.h"

namespace vesk::contents::equipment::logic::ring_pet::data {
class ring_pet_data;
}

namespace vesk::contents::equipment::logic::ring_pet::info {

class ring_pet_info : public stat_obj::stat_obj_info {
 public:
  ring_pet_info(int32_t in_inventory_index, int32_t in_ring_pet_index);

  // The base record, then the kind of "e_i".
  bool load(const nlohmann::json* in_record) override;
  // Copies level, kind, stats and abilities (not the inventory index or the lock).
  bool clone(const ring_pet_info* in_source);
  // Rolls stats and abilities from the kind; false without a kind.
  bool make_all_stat();
  // Flips the lock with its notice, saves the ring pet group and sends "refresh_item".
  bool toggle_lock() override;
  void save_data() override;
  // Clamps stats and abilities into the kind's ranges; true when anything changed.
  bool check_exception();

  int32_t ring_pet_index() const { return obj_index(); }
  int32_t grade() const;
  int32_t pet_index() const;
  std::string name() const override;
  const std::shared_ptr<data::ring_pet_data>& data() const { return data_; }
  int32_t max_reinforcement_lv() const;
  // With in_is_enemy the star is that of the PvP opponent's record of the bound pet (an
  // item of the opponent's copy).
  bool is_enable_ability(bool in_is_enemy = false) const;

 private:
  void link();
  std::shared_ptr<data::ring_pet_data> data_;
};

}  // namespace vesk::contents::equipment::logic::ring_pet::info
