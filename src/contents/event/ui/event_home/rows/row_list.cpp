/*
 * Copies the given rows, hands them to the list as entries and scrolls back to where the list
 * stood. The copy in rows_ and the items in item_vec_ share one index, which lets a row found by
 * its key be redrawn in place.
 */
#include "contents/event/ui/event_home/rows/row_list.h"

namespace vesk::contents::event::ui::event_home::rows {

row_list::row_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
                   double in_row_width, double in_row_height, unsigned in_sprites, double in_gap)
    : listv(in_owner, std::move(in_viewport), in_sprites, in_gap, 0, 0),
      row_width_(in_row_width),
      row_height_(in_row_height) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> row_list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<row_item>(in_atlas, this, row_width_, row_height_);
}

bool row_list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const double keep = offset();
  // The pointer form of any_cast gives null for another type, so wrong or absent data counts as no
  // rows instead of throwing.
  const auto* rows = std::any_cast<std::vector<row_info>>(&in_data);
  rows_ = rows ? *rows : std::vector<row_info>{};
  if (rows_.empty()) {
    reset();
    return false;
  }
  std::vector<std::any> entries(rows_.begin(), rows_.end());
  fill(in_atlas, entries);
  // With keep at 120 and an offset of 0 after fill, this moves by 120; the cast drops fractions.
  if (const auto back = static_cast<int32_t>(keep - offset()); back != 0) move(0, back);
  return true;
}

bool row_list::refresh_using_key(int32_t in_key, const row_info& in_info) {
  for (std::size_t i = 0; i < rows_.size() && i < item_vec_.size(); ++i) {
    if (rows_[i].key != in_key) continue;
    rows_[i] = in_info;
    item_vec_[i]->set_info(in_info);
    item_vec_[i]->refresh();
    return true;
  }
  return false;
}

}  // namespace vesk::contents::event::ui::event_home::rows
