#pragma once
// A grid of pet cells, five to a row, recycled as it scrolls: the pets the caller names,
// ordered by the sort control's kind and direction. A completed tap on a cell (not a
// drag) hands its pet index to the caller's action. Rebuilding keeps the scroll position,
// pulled back inside the grid. Owned by its page's list holder.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/align_btn/obj/align_data.h"
#include "ui/gpu/list/listvh.h"

namespace vesk::contents::pet::contents::pet_grid {

// What make takes.
struct make_data {
  std::vector<int32_t> pets;
  ::vesk::ui::common::align_btn::obj::align_data align;
  std::function<void(int32_t)> on_tap;
  // The names of the holding window's joins on_tap runs (grid_page::open_tapped), declared on the
  // grid as it is made.
  std::vector<std::string> joins;
  // When set, the cells show this text (a count, say) in place of the owned level.
  std::function<std::string(int32_t)> badge;
};

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 5;
  static constexpr unsigned ROWS = 5;
  static constexpr double GAP = 12;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // The pets shown, in their order.
  const std::vector<int32_t>& pets() const { return pets_; }
  void tap(int32_t in_pet_index) const;
  // The badge of a pet's cell; empty without a badge function.
  std::string badge(int32_t in_pet_index) const;
  bool has_badge() const { return static_cast<bool>(badge_); }
  // Redraws the cells shown.
  void refresh_items();

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  std::vector<int32_t> pets_;
  std::function<void(int32_t)> on_tap_;
  std::function<std::string(int32_t)> badge_;
};

}  // namespace vesk::contents::pet::contents::pet_grid
