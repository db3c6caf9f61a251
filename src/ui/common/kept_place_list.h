#pragma once
// A recycling list (listv or listvh) rebuilt from every entry it shows, whose view stays
// where the player left it across rebuilds: pulled back into range when the list got
// shorter, without move events, so that buying or sorting does not jump to the top.
#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::ui::common {

template <class Base>
class kept_place_list : public Base {
 protected:
  using Base::Base;
  // Empties the list and fills it with in_entries (laid out in_columns a row); without
  // entries the list stays empty and the answer is false.
  bool refill_kept(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                   const std::optional<std::vector<std::any>>& in_entries, unsigned in_columns = 1) {
    const double before = this->offset();
    this->reset();
    if (!in_entries) return false;
    (void)this->fill(in_atlas, *in_entries);
    const double rows = std::ceil(static_cast<double>(this->info_index_) / in_columns);
    const double lowest = std::min(0.0, this->list_height_ - this->item_height_ * rows);
    const double target = std::clamp(before, lowest, 0.0);
    if (target < 0) {
      this->set_offset(target);
      (void)this->check_out_of_region(false);
    }
    return true;
  }
};

}  // namespace vesk::ui::common
