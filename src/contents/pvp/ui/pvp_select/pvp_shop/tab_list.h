#pragma once
// The PvP shop's sub tabs: all goods, the special items, the artifacts and the costumes.
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop {

class tab_list : public ::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list {
 public:
  static constexpr int TAB_ALL = 0;
  static constexpr int TAB_SPECIAL_ITEM = 1;
  static constexpr int TAB_ARTIFACT = 2;
  static constexpr int TAB_STYLING = 3;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto out = platform::make_node<tab_list>();
    out->construct(in_atlas);
    return out;
  }

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    using ::vesk::logic::lang::lang_enum;
    add_tabs(in_atlas, {{TAB_ALL, lang_enum::ALL},
                        {TAB_SPECIAL_ITEM, lang_enum::SPECIAL_ITEM},
                        {TAB_ARTIFACT, lang_enum::ARTIFACT_BLOOD},
                        {TAB_STYLING, lang_enum::STYLING}});
  }
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop
