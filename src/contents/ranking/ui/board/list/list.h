#pragma once
// A ranking board's list of players: 8 row sprites, 4 units apart, every held player in
// rank order. Rows are kept across rebuilds, so a new page only adds the rows of its new
// players. Owned by the board's list holder.
#include <memory>
#include <string>

#include "ui/gpu/list/listv.h"

namespace vesk::contents::ranking::ui::board::list {

class list : public ::vesk::ui::gpu::list::listv {
 public:
  static constexpr unsigned SPRITES = 8;
  static constexpr double GAP = 4;

  list(std::shared_ptr<container> in_viewport, ::vesk::ui::gpu::list::list_owner_interface* in_owner, double in_start_y,
       std::string in_str_stage, int in_party_count);
  // Rebuilds from a std::vector<std::shared_ptr<ranking_data>>, keeping the view where it
  // was (no move events). False for anything else or an empty vector.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // Rewrites the names of the rows on screen; false without rows.
  bool refresh_name();

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  std::string str_stage_;
  int party_count_;
};

}  // namespace vesk::contents::ranking::ui::board::list
