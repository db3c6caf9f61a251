#pragma once
// The arena's sub tabs: the ranking, the fight records and the hall of fame.
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::tab {

class tab_list : public ::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list {
 public:
  static constexpr int TAB_RANKING = 0;
  static constexpr int TAB_RECORD = 1;
  static constexpr int TAB_HALL_OF_FAME = 2;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto out = platform::make_node<tab_list>();
    out->construct(in_atlas);
    return out;
  }

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    using ::vesk::logic::lang::lang_enum;
    add_tabs(in_atlas, {{TAB_RANKING, lang_enum::RANKING},
                        {TAB_RECORD, lang_enum::RECORD},
                        {TAB_HALL_OF_FAME, lang_enum::RANKING_FAME}});
  }
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::tab
