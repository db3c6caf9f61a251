/*
 * Turns a mission kind into its picture object. Each class builds its parts in its constructor, so
 * the result is ready for set_info, which still has to be called to load a line's picture and
 * goal.
 */
#include "contents/mission/ui/mission_pic/mission_pic_factory.h"

#include "contents/mission/logic/mission/mission_enum.h"
#include "contents/mission/ui/mission_pic/type/mission_pic_types.h"

namespace vesk::contents::mission::ui::mission_pic {

std::shared_ptr<mission_pic_abstract> mission_pic_factory::make(int in_type) {
  using logic::mission::mission_enum;
  // The cases must agree with the kind number each class hands to its base, since type() reports
  // that number and not in_type.
  switch (in_type) {
    case mission_enum::TYPE_STAGE_CLEAR:
      return platform::make_node<type::mission_pic_stage_clear>();
    case mission_enum::TYPE_BOSS_HUNT:
      return platform::make_node<type::mission_pic_boss_hunt>();
    case mission_enum::TYPE_MONSTER_HUNT:
      return platform::make_node<type::mission_pic_monster_hunt>();
    case mission_enum::TYPE_USE_PLUS_SYMBOL:
      return platform::make_node<type::mission_pic_use_plus_symbol>();
    case mission_enum::TYPE_NORMAL:
      return platform::make_node<type::mission_pic_normal>();
    case mission_enum::TYPE_ONLY_PIC:
      return platform::make_node<type::mission_pic_only_pic>();
    case mission_enum::TYPE_INFINITY_STAGE_CLEAR:
      return platform::make_node<type::mission_pic_infinity_stage_clear>();
    // An unknown kind gives null, so a caller has to check before use.
    default:
      return nullptr;
  }
}

}  // namespace vesk::contents::mission::ui::mission_pic
