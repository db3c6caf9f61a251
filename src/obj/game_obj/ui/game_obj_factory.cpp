#include "obj/game_obj/ui/game_obj_factory.h"

#include "obj/game_obj/ui/game_obj.h"
#include "platform/display/display_object.h"

namespace vesk::obj::game_obj::ui {

std::shared_ptr<game_obj> game_obj_factory::make(const logic::data::game_obj_make_data& in_data) const {
  return platform::make_node<game_obj>(in_data);
}

}  // namespace vesk::obj::game_obj::ui
