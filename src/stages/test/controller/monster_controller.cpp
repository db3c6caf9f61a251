/*
 * Differs from the pet panel only in its button offset and in the row list it hands to the shared
 * builder; init again has to follow make_node, because the buttons need an owned panel.
 */
#include "stages/test/controller/monster_controller.h"

#include "stages/test/controller/monster_select/list.h"
#include "ui/common/list_obj.h"

namespace vesk::stages::test::controller {

std::shared_ptr<monster_controller> monster_controller::create() {
  auto made = platform::make_node<monster_controller>();
  made->init();
  return made;
}

bool monster_controller::init_list() {
  return init_list_with([](ui::common::list_obj* in_owner, std::shared_ptr<platform::display_object_container> in_bg) {
    return std::make_shared<monster_select::list>(in_owner, std::move(in_bg));
  });
}

}  // namespace vesk::stages::test::controller
