/*
 * Turns a kind id into a menu by way of the registry, and lends two counters to the battle
 * screens. The lobby path looks the id up and runs the registered maker with the faces of the
 * holder's atlas; the battle path goes through the battle_counter_makers share, joined at program
 * start.
 */
#include "stages/world/game_ui/menu/menu_factory.h"

#include <memory>

#include "logic/services/registry.h"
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
struct lobby_counters : ::vesk::stages::ingame_abstract::scene::battle_counter_makers {
  // Answers the base display type, so a battle screen can place the counter without knowing the
  // menu class.
  std::shared_ptr<platform::display_object_container> make_rebirth_buff(
      const std::shared_ptr<platform::texture>& in_texture) override {
    return menu_rebirth_buff::create(in_texture);
  }
  std::shared_ptr<platform::display_object_container> make_goods_period() override {
    return menu_goods_period::create();
  }
};

void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::stages::ingame_abstract::scene::battle_counter_makers>(
      std::make_shared<lobby_counters>());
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
  // Both an unknown id and an entry without a maker end in null, so the caller has to test the
  // result before using it.
  return d && d->make ? d->make(menu_faces(in_type, in_atlas)) : nullptr;
}

}  // namespace vesk::stages::world::game_ui::menu
