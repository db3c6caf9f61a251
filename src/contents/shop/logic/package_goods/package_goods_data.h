#pragma once
// One package of the shop: its goods type, display name and the rewards it grants, in
// granting order. Built once by package_goods_manager and never changed afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::shop::logic::package_goods {

class package_goods_data {
 public:
  using reward_ptr = std::shared_ptr<obj::reward::logic::reward_data>;

  package_goods_data(uint32_t in_goods_type, std::string in_name)
      : goods_type_(in_goods_type), name_(std::move(in_name)) {}

  // False for a missing reward.
  bool push(reward_ptr in_reward);
  // Null at or past the end.
  reward_ptr get_reward(std::size_t in_position) const;
  // The first reward of a type (and of an index unless it is -1); null for a negative
  // type or no match.
  reward_ptr get_reward_using_type(int32_t in_reward_type, int32_t in_reward_index = -1) const;
  // Adds one equipment of each part of an item set (the first row of each part's first
  // member base); nothing when the set or its member map is missing.
  void push_equipment_set_data(int32_t in_set_index);

  uint32_t goods_type() const { return goods_type_; }
  const std::string& name() const { return name_; }
  std::size_t reward_size() const { return rewards_.size(); }
  const std::vector<reward_ptr>& reward_vec() const { return rewards_; }

 private:
  uint32_t goods_type_;
  std::string name_;
  std::vector<reward_ptr> rewards_;
};

}  // namespace vesk::contents::shop::logic::package_goods
