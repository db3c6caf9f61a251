#pragma once
// The horizontal recycling list of a shop page: six row slots, rows 7 px apart from
// 21 px in; every make rebuilds the rows from the tab's current offer (goods_rows),
// reusing the rows of the last build.
#include <cstdint>
#include <memory>

#include "ui/gpu/list/listh.h"

namespace vesk::contents::shop::ui {

class goods_list : public ::vesk::ui::gpu::list::listh {
 public:
  static constexpr unsigned SPRITES = 6;
  static constexpr double GAP = 7;
  static constexpr double START_X = 21;

  goods_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
             int32_t in_tab);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  int32_t tab_;
};

}  // namespace vesk::contents::shop::ui
