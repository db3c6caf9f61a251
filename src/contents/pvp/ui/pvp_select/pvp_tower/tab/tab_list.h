#pragma once
// The PvP tower's sub tabs: the ranking and the fight records (neither has a list).
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_tower::tab {

class tab_list : public ::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list {
 public:
  static constexpr int TAB_RANKING = 0;
  static constexpr int TAB_RECORD = 1;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto out = platform::make_node<tab_list>();
    out->construct(in_atlas);
    return out;
  }

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    using ::vesk::logic::lang::lang_enum;
    add_tabs(in_atlas, {{TAB_RANKING, lang_enum::RANKING}, {TAB_RECORD, lang_enum::RECORD}});
  }
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_tower::tab
