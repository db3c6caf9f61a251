#pragma once
// A row of sub tab buttons of the PvP window, made from (kind, caption key) pairs left to
// right. Owned by the tab that shows it.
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

  static std::shared_ptr<sub_tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              captions in_tabs) {
    auto out = platform::make_node<sub_tab_list>(std::move(in_tabs));
    out->construct(in_atlas);
    return out;
  }

 protected:
  explicit sub_tab_list(captions in_tabs) : tabs_(std::move(in_tabs)) {}
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  captions tabs_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
