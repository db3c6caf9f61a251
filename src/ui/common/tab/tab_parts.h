#pragma once
// The parts of a tabbed popup by tab type and the one on show: selecting a tab hides the
// part shown before and shows its own. Held by the popup, whose group holds the parts as
// children; clear() disposes them with the popup.
#include <map>
#include <memory>
#include <utility>

#include "ui/util/gpu/util.h"

namespace vesk::ui::common::tab {

template <class P>
class tab_parts {
 public:
  using part_map = std::map<int, std::shared_ptr<P>>;

  void add(int in_type, std::shared_ptr<P> in_part) { parts_[in_type] = std::move(in_part); }
  std::shared_ptr<P> part(int in_type) const {
    auto it = parts_.find(in_type);
    return it == parts_.end() ? nullptr : it->second;
  }
  // The part now shown; null, and nothing changes, for a negative or unknown tab.
  std::shared_ptr<P> select(int in_type) {
    if (in_type < 0) return nullptr;
    auto next = part(in_type);
    if (!next) return nullptr;
    if (current_) current_->hide();
    next->show();
    current_ = next;
    return next;
  }
  const std::shared_ptr<P>& current() const { return current_; }
  const part_map& all() const { return parts_; }
  // Disposes every part and forgets the one shown.
  void clear() {
    current_.reset();
    for (auto& [type, p] : parts_) p = util::gpu::util::clear_sprite(p);
    parts_.clear();
  }

 private:
  part_map parts_;
  std::shared_ptr<P> current_;
};

}  // namespace vesk::ui::common::tab
