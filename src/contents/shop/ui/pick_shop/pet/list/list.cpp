#include "contents/shop/ui/pick_shop/pet/list/list.h"

#include "contents/shop/ui/pick_shop/pet/list/item.h"
#include "logic/services/pet_pick_service.h"

namespace vesk::contents::shop::ui::pick_shop::pet::list {

std::vector<obj::pick_row_info> list::offers() const {
  // List type and the pick type of its tickets, in row order.
  static constexpr std::pair<int32_t, int32_t> TICKETS[] = {{5, 2}, {9, 5}, {10, 6}, {6, 3},
                                                            {7, 4}, {8, 8}, {0, 0},  {1, 1}};
  // List type and goods: the normal (11), premium (12) and all-star (69) draws.
  static constexpr std::pair<int32_t, int32_t> PAID[] = {{TYPE_NORMAL, 11}, {TYPE_PREMIUM, 12}, {TYPE_ALL, 69}};
  auto& picks = vesk::logic::services::pet_picks();
  std::vector<obj::pick_row_info> out;
  for (const auto& [type, pick] : TICKETS)
    if (picks.get_free_count(pick) > 0) out.push_back({type, -1});
  for (const auto& [type, goods] : PAID) out.push_back({type, goods});
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

}  // namespace vesk::contents::shop::ui::pick_shop::pet::list
