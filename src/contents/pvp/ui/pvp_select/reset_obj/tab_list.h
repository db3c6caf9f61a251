#pragma once
// The reset items' sub tabs: all services, the pet reset, the equipment resets and the ring snipers.
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::pvp::ui::pvp_select::reset_obj {

class tab_list : public ::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list {
  using lang = ::vesk::logic::lang::lang_enum;

 public:
  static constexpr int TAB_ALL = 0;
  static constexpr int TAB_PET = 1;
  static constexpr int TAB_EQUIPMENT = 2;
  static constexpr int TAB_RING_SNIPER = 3;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    return make<tab_list>(in_atlas);
  }

 protected:
  tab_list()
      : sub_tab_list({{TAB_ALL, lang::ALL},
                      {TAB_PET, lang::PET_RESET},
                      {TAB_EQUIPMENT, lang::EQUIPMENT_RESET},
                      {TAB_RING_SNIPER, lang::EQUIPMENT_TITLE153}}) {}
};

}  // namespace vesk::contents::pvp::ui::pvp_select::reset_obj
