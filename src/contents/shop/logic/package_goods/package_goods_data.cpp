/*
 * Holds a package's rewards in the order they were pushed and finds them by position or by type.
 * push() refuses null, so the search can dereference each entry unchecked. An equipment set is
 * expanded with the help of package_goods_manager.
 */
#include "contents/shop/logic/package_goods/package_goods_data.h"

#include "contents/shop/logic/package_goods/package_goods_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"

namespace vesk::contents::shop::logic::package_goods {

bool package_goods_data::push(reward_ptr in_reward) {
  if (!in_reward) return false;
  rewards_.push_back(std::move(in_reward));
  return true;
}

package_goods_data::reward_ptr package_goods_data::get_reward(std::size_t in_position) const {
  return in_position < rewards_.size() ? rewards_[in_position] : nullptr;
}

package_goods_data::reward_ptr package_goods_data::get_reward_using_type(int32_t in_reward_type,
                                                                         int32_t in_reward_index) const {
  if (in_reward_type < 0) return nullptr;
  for (const auto& r : rewards_) {
    if (r->type() != in_reward_type) continue;
    // With -1 the first reward of the type wins: equipment cards 9, 10 and 11 give 9, while asking
    // for index 11 passes over the first two.
    if (in_reward_index != -1 && r->index() != in_reward_index) continue;
    return r;
  }
  return nullptr;
}

void package_goods_data::push_equipment_set_data(int32_t in_set_index) {
  // The package is passed only for the callee's null check.
  auto indexes = package_goods_manager::getInstance().make_equipment_index_vec_in_set(this, in_set_index);
  if (!indexes) return;
  for (int32_t index : *indexes) {
    if (index < 0) continue;
    push(std::make_shared<obj::reward::logic::reward_data>(obj::reward::logic::reward_enum::TYPE_EQUIPMENT, index, 1,
                                                           1));
  }
}

}  // namespace vesk::contents::shop::logic::package_goods
