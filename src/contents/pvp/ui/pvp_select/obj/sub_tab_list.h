#pragma once
// A row of sub tab buttons of the PvP window, made from (kind, caption key) pairs left to
// right. The tabs' own bars derive from it with their kinds and pass their pairs to the
// constructor (or add them from their own init). Owned by the tab that shows it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

class sub_tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr double GAP = 140;
  using captions = std::vector<std::pair<int, uint32_t>>;

 protected:
  sub_tab_list() = default;
  explicit sub_tab_list(captions in_tabs) : tabs_(std::move(in_tabs)) {}
  // A bar of kind T with its tabs.
  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto out = platform::make_node<T>();
    out->construct(in_atlas);
    return out;
  }
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override { add_tabs(in_atlas, tabs_); }
  void add_tabs(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                const std::vector<std::pair<int, uint32_t>>& in_tabs);

 private:
  captions tabs_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
