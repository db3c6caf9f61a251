#pragma once
// A ranking board's list of players: every held player in rank order. Rows are kept
// across rebuilds, so a new page only adds the rows of its new players. Owned by the
// board's list holder.
#include <memory>
#include <string>

#include "contents/ranking/ui/obj/rows_list.h"

namespace vesk::contents::ranking::ui::board::list {

class list : public obj::rows_list {
 public:
  // make takes a std::vector<std::shared_ptr<ranking_data>>; it is false for anything else
  // or an empty vector.
  list(std::shared_ptr<container> in_viewport, ::vesk::ui::gpu::list::list_owner_interface* in_owner, double in_start_y,
       std::string in_str_stage, int in_party_count);
  // Rewrites the names of the rows on screen; false without rows.
  bool refresh_name();
};

}  // namespace vesk::contents::ranking::ui::board::list
