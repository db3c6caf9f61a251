#include "tutorial/tutorial_installer.h"

#include "logic/game/boot_loader.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial {

void tutorial_installer::install() {
  logic::game::boot_loader::getInstance().join_saved_data_reset("tutorial", [] {
    tutorial_manager::getInstance().end();
    tutorial_data_manager::getInstance().reset();
  });
}

}  // namespace vesk::tutorial
