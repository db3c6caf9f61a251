/*
 * Makes the panel in two steps, since init's buttons take a weak pointer to the panel and so need
 * it owned first; the pet list waits for a separate init_list call.
 */
#include "stages/test/controller/character_controller.h"

#include "stages/test/controller/character_select/list.h"
#include "ui/common/list_obj.h"

namespace vesk::stages::test::controller {

std::shared_ptr<character_controller> character_controller::create() {
  auto made = platform::make_node<character_controller>();
  made->init();
  return made;
}

bool character_controller::init_list() {
  return init_list_with([](ui::common::list_obj* in_owner, std::shared_ptr<platform::display_object_container> in_bg) {
    return std::make_shared<character_select::list>(in_owner, std::move(in_bg));
  });
}

}  // namespace vesk::stages::test::controller
