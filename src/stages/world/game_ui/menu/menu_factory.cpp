#include "stages/world/game_ui/menu/menu_factory.h"

#include "logic/services/start_up.h"
#include "platform/display/texture_atlas.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/world/game_ui/menu/menu_goods_period.h"
#include "stages/world/game_ui/menu/menu_rebirth_buff.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

namespace {

// The battle screens' info row shows the rebirth buff and period goods counters too; the
// makers join when the program starts.
void join_shares() {
  ::vesk::stages::ingame_abstract::scene::ui_scene_abstract::join_counter_makers(
      {.rebirth_buff = [](const std::shared_ptr<platform::texture>& in_texture)
           -> std::shared_ptr<platform::display_object_container> { return menu_rebirth_buff::create(in_texture); },
       .goods_period = []() -> std::shared_ptr<platform::display_object_container> {
         return menu_goods_period::create();
       }});
}
VESK_START_UP(wiring, lobby_counters, &join_shares)

}  // namespace

std::string menu_factory::texture_name(unsigned in_type) {
  const auto* d = menu_registry::find(in_type);
  return d ? d->face : std::string();
}

std::shared_ptr<menu_abstract> menu_factory::make(unsigned in_type,
                                                  const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const auto* d = menu_registry::find(in_type);
  return d && d->make ? d->make(menu_faces(in_type, in_atlas)) : nullptr;
}

}  // namespace vesk::stages::world::game_ui::menu
