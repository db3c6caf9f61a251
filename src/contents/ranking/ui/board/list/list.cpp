/*
 * Supplies the shared rows list with its two board-specific parts: a factory that makes the row
 * items and a reader that unpacks the player records. Adds a name-only refresh for the rows on
 * screen.
 */
#include "contents/ranking/ui/board/list/list.h"

#include <utility>
#include <vector>

#include "contents/ranking/logic/ranking_list.h"
#include "contents/ranking/ui/board/list/item.h"
#include "platform/display/display_object_container.h"

namespace vesk::contents::ranking::ui::board::list {

list::list(std::shared_ptr<container> in_viewport, ::vesk::ui::gpu::list::list_owner_interface* in_owner,
           double in_start_y, std::string in_str_stage, int in_party_count)
    : rows_list(
          std::move(in_viewport), in_owner,
          [stage = std::move(in_str_stage), in_party_count](const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                            ::vesk::ui::gpu::list::list* in_list) {
            return std::make_shared<item>(in_atlas, in_list, stage, in_party_count);
          },
          [](const std::any& in_data) -> std::optional<std::vector<std::any>> {
            // The pointer form of any_cast gives null for another type instead of throwing, which
            // makes wrong data a plain refusal.
            const auto* rows = std::any_cast<std::vector<std::shared_ptr<logic::ranking_data>>>(&in_data);
            if (!rows || rows->empty()) return std::nullopt;
            std::vector<std::any> entries;
            for (const auto& row : *rows)
              if (row) entries.emplace_back(row);
            return entries;
          },
          in_start_y) {}

bool list::refresh_name() {
  if (item_vec_.empty()) return false;
  for (auto& row : item_vec_) {
    // Rows without a visible sprite are passed over. Their names are not lost: they sit in the
    // shared record and are drawn at the row's next refresh.
    auto* s = row->sprite();
    if (s && s->visible())
      if (auto* r = dynamic_cast<item*>(row.get())) (void)r->refresh_name();
  }
  return true;
}

}  // namespace vesk::contents::ranking::ui::board::list
