#pragma once
// The arena help's two tabs: the rules and the season rewards. Owned by the help popup.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::pvp::ui::pvp_help::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_RULE = 0;
  static constexpr int TAB_REWARD = 1;
  static constexpr double GAP = 186;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_help::tab
