#pragma once
// The owners of goods that rewards pay into but that are not built yet, each reduced to
// the store and answer the reward grant relies on. Process-wide; clear() for tests.
// TODO: each block moves to its owner when that exists, and this stand-in goes:
//  - equipment: stat_obj_manager.check_inventory_max, equipment_info_manager.make_info,
//    equipment_manager.take (copy at the lowest free index, unique items once, save + sync),
//    equipment_card_info_manager.take_card;
//  - ring pets: ring_pet_manager.check_inventory_max / take, ring_pet_info_manager.make_info,
//    ring_pet_material_info_manager.take_item;
//  - costumes: styling_info_manager.add_item.
// Nothing here is saved: the owners' save groups come with the owners.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace vesk::obj::reward::logic::util {

class reward_owner_stand_in {
 public:
  // A prepared item (what equipment_info / ring_pet_info will be): its reward type (5 or
  // 18) and table index.
  struct item_info {
    int32_t type = -1;
    int32_t index = -1;
    bool is_unique = false;
  };

  static reward_owner_stand_in& getInstance();

  // Items: inventories with a capacity; a forced take goes past it.
  bool check_inventory_max(int32_t in_type) const;
  std::shared_ptr<item_info> make_info(int32_t in_type, int32_t in_index) const;
  bool take_item_info(const item_info& in_info, bool in_is_force);
  const std::vector<item_info>& items(int32_t in_type) const;
  int32_t inventory_max = 100;

  // Counted goods by (reward type, index): ring pet material and equipment cards. False
  // for a count below 1.
  bool add_count(int32_t in_type, int32_t in_index, int32_t in_count);
  int32_t count(int32_t in_type, int32_t in_index) const;
  bool add_costume(int32_t in_costume_index);
  bool has_costume(int32_t in_costume_index) const { return costumes_.count(in_costume_index) > 0; }

  void clear();

 private:
  reward_owner_stand_in() = default;
  std::map<int32_t, std::vector<item_info>> items_;
  std::map<std::pair<int32_t, int32_t>, int32_t> counts_;
  std::set<int32_t> costumes_;
};

}  // namespace vesk::obj::reward::logic::util
