#include "contents/shop/ui/pick_shop/obj/pick_list.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

bool pick_list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  if (!mask()) return false;
  const double at = offset();
  std::vector<std::any> entries;
  for (const auto& row : offers()) entries.emplace_back(row);
  (void)fill(in_atlas, entries);
  // Back where the player was; beyond a shorter list's end it is pulled back, rows moved
  // into place without move events.
  set_offset(at);
  (void)check_out_of_region(false);
  return true;
}

std::shared_ptr<pick_item> pick_list::get_item_using_type(int32_t in_type) const {
  for (unsigned i = 0; i < info_index(); ++i) {
    auto row = std::dynamic_pointer_cast<pick_item>(get_item(static_cast<int>(i)));
    if (row && row->type() == in_type) return row;
  }
  return nullptr;
}

std::vector<pick_row_info> pick_list::rows() const {
  std::vector<pick_row_info> out;
  for (unsigned i = 0; i < info_index(); ++i)
    if (auto row = std::dynamic_pointer_cast<pick_item>(get_item(static_cast<int>(i))))
      out.push_back({row->type(), row->goods_type()});
  return out;
}

}  // namespace vesk::contents::shop::ui::pick_shop::obj
