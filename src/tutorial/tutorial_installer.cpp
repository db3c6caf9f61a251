#include "tutorial/tutorial_installer.h"

#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "tutorial/logic/data/save_data.h"
#include "tutorial/logic/type/story/type_intro.h"
#include "tutorial/logic/type/story/type_intro_remembrance.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial {

void tutorial_installer::install() {
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("tuto",
                                                                          logic::data::save_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("tutorial", [] {
    // The running tutorial is ended (and so recorded) before the set is emptied.
    tutorial_manager::getInstance().end();
    tutorial_data_manager::getInstance().reset();
  });
  add_kinds();
}

void tutorial_installer::add_kinds() {
  namespace story = logic::type::story;
  auto& kinds = logic::type::type_factory::getInstance();
  kinds.add_kind(tutorial_enum::TYPE_INTRO_REMEMBRANCE, [](ui::tutorial* in_tutorial) {
    return std::make_unique<story::type_intro_remembrance>(in_tutorial);
  });
  kinds.add_kind(tutorial_enum::TYPE_INTRO,
                 [](ui::tutorial* in_tutorial) { return std::make_unique<story::type_intro>(in_tutorial); });
}

}  // namespace vesk::tutorial
