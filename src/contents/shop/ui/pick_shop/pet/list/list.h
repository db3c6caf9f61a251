#pragma once
// The pet pick list: a row for every kind of ticket held (choice kinds first, then the
// free draws), then the three paid draws.
#include <cstdint>
#include <vector>

#include "contents/shop/ui/pick_shop/obj/pick_list.h"

namespace vesk::contents::shop::ui::pick_shop::pet::list {

class list : public obj::pick_list {
 public:
  static constexpr int32_t TYPE_NORMAL_FREE = 0;
  static constexpr int32_t TYPE_PREMIUM_FREE = 1;
  static constexpr int32_t TYPE_NORMAL = 2;
  static constexpr int32_t TYPE_PREMIUM = 3;
  static constexpr int32_t TYPE_ALL = 4;
  static constexpr int32_t TYPE_CHOICE = 5;
  static constexpr int32_t TYPE_CHOICE_NOT_HAVE_NORMAL = 6;
  static constexpr int32_t TYPE_CHOICE_NOT_HAVE_PREMIUM = 7;
  static constexpr int32_t TYPE_CHOICE_NOT_HAVE_ALL = 8;
  static constexpr int32_t TYPE_CHOICE_NORMAL = 9;
  static constexpr int32_t TYPE_CHOICE_PREMIUM = 10;

  using obj::pick_list::pick_list;

 protected:
  std::vector<obj::pick_row_info> offers() const override;
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop::pet::list
