#pragma once
// The reset items' sub tabs: all services, the pet reset, the equipment resets and the ring snipers.
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::pvp::ui::pvp_select::reset_obj {

class tab_list : public ::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list {
 public:
  static constexpr int TAB_ALL = 0;
  static constexpr int TAB_PET = 1;
  static constexpr int TAB_EQUIPMENT = 2;
  static constexpr int TAB_RING_SNIPER = 3;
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
                        {TAB_PET, lang_enum::PET_RESET},
                        {TAB_EQUIPMENT, lang_enum::EQUIPMENT_RESET},
                        {TAB_RING_SNIPER, lang_enum::EQUIPMENT_TITLE153}});
  }
};

}  // namespace vesk::contents::pvp::ui::pvp_select::reset_obj
