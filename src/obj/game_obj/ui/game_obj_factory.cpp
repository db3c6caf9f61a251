/*
 * Picks the class for a build order and hands the order on whole. Five indexes have a class of
 * their own and the rest become a plain game_obj. An index without a table row is not refused here
 * but in game_obj::init(), which needs the row.
 */
#include "obj/game_obj/ui/game_obj_factory.h"

#include "obj/game_obj/logic/data/game_obj_enum.h"
#include "obj/game_obj/ui/game_obj.h"
#include "obj/game_obj/ui/type/game_obj_drum.h"
#include "obj/game_obj/ui/type/game_obj_ghost.h"
#include "obj/game_obj/ui/type/game_obj_pobi_ghost.h"
#include "obj/game_obj/ui/type/game_obj_raccoon_ghost.h"
#include "obj/game_obj/ui/type/game_obj_tower.h"
#include "platform/display/display_object.h"

namespace vesk::obj::game_obj::ui {

// A kind with new behaviour needs its own case here; a table row alone gives it the common class.
std::shared_ptr<game_obj> game_obj_factory::make(const logic::data::game_obj_make_data& in_data) const {
  using e = logic::data::game_obj_enum;
  switch (in_data.index()) {
    case e::INDEX_TOWER:
      return platform::make_node<type::game_obj_tower>(in_data);
    case e::INDEX_GHOST:
      return platform::make_node<type::game_obj_ghost>(in_data);
    case e::INDEX_RACCOON_GHOST:
      return platform::make_node<type::game_obj_raccoon_ghost>(in_data);
    case e::INDEX_DRUM:
      return platform::make_node<type::game_obj_drum>(in_data);
    case e::INDEX_POBI_GHOST:
      return platform::make_node<type::game_obj_pobi_ghost>(in_data);
    // Index 2, the slime king, lands here, as do the guards 19 and 20.
    default:
      return platform::make_node<game_obj>(in_data);
  }
}

}  // namespace vesk::obj::game_obj::ui
