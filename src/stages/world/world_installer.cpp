#include "stages/world/world_installer.h"

#include <memory>
#include <utility>
#include <vector>

#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/services/world_service.h"
#include "platform/display/button.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world {

namespace {

using logic::services::world_service;

// The battle's weather list as the credits window drives it.
class credits_weather : public world_service::weather_list {
 public:
  bool refresh(unsigned in_type) override { return list_.refresh(in_type); }
  bool check_make_item(const std::shared_ptr<platform::display_object_container>& in_container,
                       bool in_is_front) override {
    return list_.check_make_item(in_container, in_is_front);
  }
  void dispose() override { list_.dispose(); }

 private:
  ingame_abstract::bg_particle::bg_particle_list list_;
};

// The registered menus of the pause popup's grid, by cell.
std::vector<world_service::menu_cell> pause_menus(bool in_bolteron,
                                                  const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  std::vector<world_service::menu_cell> out;
  for (const auto* d : game_ui::menu::menu_registry::pause(in_bolteron))
    if (auto m = game_ui::menu::menu_factory::make(d->kind, in_atlas)) {
      std::weak_ptr<game_ui::menu::menu_abstract> weak = m;
      world_service::menu_cell cell;
      cell.menu = m;
      cell.place = d->pause_place;
      cell.refresh = [weak] {
        if (auto menu = weak.lock()) (void)menu->refresh();
      };
      cell.type = d->kind;
      if (const auto& opening = m->opening(); opening && m->btn()) {
        cell.join = m->join_name();
        cell.button = m->btn();
        cell.opens = opening->opens;
        cell.arg = opening->arg;
        cell.before = opening->before;
      }
      out.push_back(std::move(cell));
    }
  return out;
}

// The lobby's menus for the pause menu and the weather behind the credits.
class world_stage_service : public world_service {
 public:
  std::vector<menu_cell> make_pause_menus(bool in_bolteron,
                                          const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    return pause_menus(in_bolteron, in_atlas);
  }
  std::unique_ptr<weather_list> make_weather_list() override { return std::make_unique<credits_weather>(); }
};

}  // namespace

void world_installer::install() {
  logic::services::registry::install<world_service>(std::make_shared<world_stage_service>());
  // Every menu has registered itself by now (from its source's constants): a kind still
  // without one is a menu missing from the build, and no holder would show it.
  (void)game_ui::menu::menu_registry::report_missing();
}

VESK_START_UP(features, world, &world_installer::install)

}  // namespace vesk::stages::world
