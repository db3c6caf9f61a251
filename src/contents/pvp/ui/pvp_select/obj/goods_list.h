#pragma once
// The rows of a blood-tear tab, scrolling sideways 12 units apart: make takes the selected
// sub tab (int; anything else is sub tab 0) and shows the entries the tab lists for it.
// Owned by the tab's list holder.
#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/gpu/list/listh.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

class goods_list : public ::vesk::ui::gpu::list::listh {
 public:
  static constexpr double GAP = 12;
  using row_maker = std::function<std::shared_ptr<::vesk::ui::gpu::list::list_item>(
      const std::shared_ptr<platform::texture_atlas>&, ::vesk::ui::gpu::list::list*)>;
  // The entries of a sub tab, in order.
  using entries_of = std::function<std::vector<std::any>(int)>;

  goods_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
             row_maker in_rows, entries_of in_entries)
      : listh(in_owner, std::move(in_viewport), 10, GAP, 0, 0),
        rows_(std::move(in_rows)),
        entries_(std::move(in_entries)) {}
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override {
    const auto* tab = std::any_cast<int>(&in_data);
    return fill(in_atlas, entries_(tab ? *tab : 0));
  }

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    return rows_(in_atlas, this);
  }

 private:
  row_maker rows_;
  entries_of entries_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
