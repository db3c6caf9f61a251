#pragma once
// The list of a ranking tab: 8 row sprites 4 units apart, rebuilt from every entry the
// tab holds and kept where the player was. The tab gives its rows and says which entries
// its data holds. Owned by the tab's list holder.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/common/kept_place_list.h"
#include "ui/gpu/list/listv.h"

namespace vesk::contents::ranking::ui::obj {

class rows_list : public ::vesk::ui::common::kept_place_list<::vesk::ui::gpu::list::listv> {
 public:
  static constexpr unsigned SPRITES = 8;
  static constexpr double GAP = 4;
  using row_maker = std::function<std::shared_ptr<::vesk::ui::gpu::list::list_item>(
      const std::shared_ptr<platform::texture_atlas>&, ::vesk::ui::gpu::list::list*)>;
  // The entries in_data holds, or none when it holds none to show (make then empties the
  // list and answers false).
  using entries_reader = std::function<std::optional<std::vector<std::any>>(const std::any&)>;

  rows_list(std::shared_ptr<container> in_viewport, ::vesk::ui::gpu::list::list_owner_interface* in_owner,
            row_maker in_maker, entries_reader in_reader, double in_start_y = 0)
      : kept_place_list(in_owner, std::move(in_viewport), SPRITES, GAP, 0, in_start_y),
        maker_(std::move(in_maker)),
        reader_(std::move(in_reader)) {}
  // Rebuilds from in_data, keeping the view where it was (no move events).
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override {
    return mask_ && refill_kept(in_atlas, reader_(in_data));
  }

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    return maker_(in_atlas, this);
  }

 private:
  row_maker maker_;
  entries_reader reader_;
};

}  // namespace vesk::contents::ranking::ui::obj
