#pragma once
// A row of sub tab buttons of the PvP window, made from (kind, caption key) pairs left to
// right. The tabs' own bars derive from it with their kinds. Owned by the tab that shows it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

class sub_tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr double GAP = 140;

 protected:
  sub_tab_list() = default;
  void add_tabs(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                const std::vector<std::pair<int, uint32_t>>& in_tabs);
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
