#pragma once
// The album's lists rebuild in place: a refill keeps the scroll position, pulled back
// inside the new bounds through the list's own move (which recycles the row sprites on
// the way). Base is a layout kind of the recycling list.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::contents::equipment::ui::album {

template <class Base>
class keep_scroll_list : public Base {
 protected:
  using Base::Base;
  // False when the entries are empty.
  bool refill(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::vector<std::any>& in_entries) {
    const double keep = this->offset();
    this->reset();
    this->fill(in_atlas, in_entries);
    if (const auto back = static_cast<int32_t>(keep - this->offset()); back != 0) this->move(0, back);
    return !in_entries.empty();
  }
};

}  // namespace vesk::contents::equipment::ui::album
