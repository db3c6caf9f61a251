#pragma once
// The contents of every package of the shop, built in memory on first use (no data
// table holds them): what a package purchase grants and what the period goods pays each
// day. Process-wide; clear() rebuilds on the next use (tests).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vesk::contents::shop::logic::package_goods {

class package_goods_data;

class package_goods_manager {
 public:
  using package_ptr = std::shared_ptr<package_goods_data>;

  static package_goods_manager& getInstance();

  // The first package of a goods type, or null.
  package_ptr get_item(uint32_t in_goods_type);
  const std::vector<package_ptr>& item_vec();
  // The equipment index of the first row of the first member base of each part of an
  // item set (negative where a part has none); none for a missing package or set.
  std::optional<std::vector<int32_t>> make_equipment_index_vec_in_set(const package_goods_data* in_package,
                                                                      int32_t in_set_index) const;
  void clear();

 private:
  package_goods_manager() = default;
  void ensure_built();

  std::vector<package_ptr> items_;
  bool built_ = false;
};

}  // namespace vesk::contents::shop::logic::package_goods
