#include "contents/ranking/ui/board/list/list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "contents/ranking/logic/ranking_list.h"
#include "contents/ranking/ui/board/list/item.h"

namespace vesk::contents::ranking::ui::board::list {

list::list(std::shared_ptr<container> in_viewport, ::vesk::ui::gpu::list::list_owner_interface* in_owner,
           double in_start_y, std::string in_str_stage, int in_party_count)
    : listv(in_owner, std::move(in_viewport), SPRITES, GAP, 0, in_start_y),
      str_stage_(std::move(in_str_stage)),
      party_count_(in_party_count) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this, str_stage_, party_count_);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  if (!mask_) return false;
  const double before = offset();
  reset();
  const auto* rows = std::any_cast<std::vector<std::shared_ptr<logic::ranking_data>>>(&in_data);
  if (!rows || rows->empty()) return false;
  std::vector<std::any> entries;
  for (const auto& row : *rows)
    if (row) entries.emplace_back(row);
  (void)fill(in_atlas, entries);
  const double lowest = std::min(0.0, list_height_ - item_height_ * static_cast<double>(info_index_));
  const double target = std::clamp(before, lowest, 0.0);
  if (target < 0) {
    set_offset(target);
    (void)check_out_of_region(false);
  }
  return true;
}

bool list::refresh_name() {
  if (item_vec_.empty()) return false;
  for (auto& row : item_vec_) {
    auto* s = row->sprite();
    if (s && s->visible())
      if (auto* r = dynamic_cast<item*>(row.get())) (void)r->refresh_name();
  }
  return true;
}

}  // namespace vesk::contents::ranking::ui::board::list
