#pragma once
// The equipment album's tab bar: the page overview and the catalogue, side by side.
// Without an atlas it builds no tabs. Owned by the album popup.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::equipment::ui::album::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_OVERVIEW = 0;
  static constexpr int TAB_INVENTORY = 1;
  static constexpr double GAP = 190;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::equipment::ui::album::tab
