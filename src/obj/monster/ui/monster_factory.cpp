/*
 * Turns a build order into a shared monster unit by choosing the class from the order's monster
 * index. Expedition membership, asked of the monster manager, is settled first; after that a
 * switch maps single indexes or small groups of them to special kinds, and the rest become the
 * plain monster. The order goes whole to the chosen constructor, and no state is kept between
 * calls.
 */
#include "obj/monster/ui/monster_factory.h"

#include "obj/monster/logic/data/monster_enum.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/type/monster_asmo.h"
#include "obj/monster/ui/type/monster_drooby.h"
#include "obj/monster/ui/type/monster_droy.h"
#include "obj/monster/ui/type/monster_dwarf.h"
#include "obj/monster/ui/type/monster_expedition.h"
#include "obj/monster/ui/type/monster_knife_bear.h"
#include "obj/monster/ui/type/monster_martin_ball.h"
#include "obj/monster/ui/type/monster_martin_king.h"
#include "obj/monster/ui/type/monster_martin_mini.h"
#include "obj/monster/ui/type/monster_miguel.h"
#include "obj/monster/ui/type/monster_slime_black.h"
#include "obj/monster/ui/type/monster_slime_king.h"
#include "platform/display/display_object.h"

namespace vesk::obj::monster::ui {

std::shared_ptr<monster> monster_factory::make(const logic::data::monster_make_data* in_data) const {
  if (!in_data) return nullptr;
  using e = logic::data::monster_enum;
  // Each constructor takes the order by value, so the unit gets its own copy and the caller's
  // order need only live for the length of this call.
  const auto& order = *in_data;
  // Tested before the switch, so an index the manager counts as an expedition monster becomes that
  // kind even if a case below names it too.
  if (logic::util::monster_manager::getInstance().is_expedition_monster(order.index()))
    return platform::make_node<type::monster_expedition>(order);
  switch (order.index()) {
    case e::INDEX_MIGUEL:
      return platform::make_node<type::monster_miguel>(order);
    case e::INDEX_MARTIN_MINI:
      return platform::make_node<type::monster_martin_mini>(order);
    case e::INDEX_SLIME_BLACK:
      return platform::make_node<type::monster_slime_black>(order);
    case e::INDEX_KNIFE_BEAR:
      return platform::make_node<type::monster_knife_bear>(order);
    case e::INDEX_MARTIN_KING:
      return platform::make_node<type::monster_martin_king>(order);
    case e::INDEX_MARTIN_BALL:
    case e::INDEX_MARTIN_BALL_BIG:
    case e::INDEX_MARTIN_BALL_HIGH:
      return platform::make_node<type::monster_martin_ball>(order);
    case e::INDEX_DWARF:
    case e::INDEX_DWARF_DARK:
    case e::INDEX_DWARF_KING:
      return platform::make_node<type::monster_dwarf>(order);
    case e::INDEX_ASMO:
      return platform::make_node<type::monster_asmo>(order);
    case e::INDEX_SLIME_KING:
      return platform::make_node<type::monster_slime_king>(order);
    case e::INDEX_DROOBY:
    case e::INDEX_DROOBY_HORN:
      return platform::make_node<type::monster_drooby>(order);
    case e::INDEX_DROY:
      return platform::make_node<type::monster_droy>(order);
    // An index without a kind of its own is not an error; behaviour then comes from the plain
    // class, so a new index needs a case only when it has a special class.
    default:
      return platform::make_node<monster>(order);
  }
}

}  // namespace vesk::obj::monster::ui
