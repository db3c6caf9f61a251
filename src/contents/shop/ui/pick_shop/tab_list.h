#pragma once
// The pick shop's tab bar: equipment, pet and ring pet, left to right, 160 px apart.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::shop::ui::pick_shop {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_EQUIPMENT = 0;
  static constexpr int TAB_PET = 1;
  static constexpr int TAB_EQUIPMENT_RING_PET = 2;
  static constexpr double GAP = 160;
  static constexpr uint32_t RING_PET_COLOR = 0xCC0000;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop
