#include "stages/world/world_installer.h"

#include <memory>
#include <vector>

#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/services/world_service.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_enum.h"
#include "stages/world/game_ui/menu/menu_factory.h"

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

std::vector<world_service::menu_cell> pause_menus(bool in_bolteron,
                                                  const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  using game_ui::menu::menu_enum;
  struct cell {
    unsigned menu_kind;
    int place;
  };
  const cell cells[] = {
      {menu_enum::TYPE_HERO, 0},
      {menu_enum::TYPE_PET, 1},
      {menu_enum::TYPE_SKILL, 2},
      {menu_enum::TYPE_ARTIFACT, 3},
      {menu_enum::TYPE_GACHA, 4},
      {menu_enum::TYPE_SHOP, 5},
      {menu_enum::TYPE_DUNGEON, 7},
      {menu_enum::TYPE_NOTICE, 8},
      {menu_enum::TYPE_MISSION, 9},
      {menu_enum::TYPE_RANKING, 10},
      {menu_enum::TYPE_ALBUM, 11},
      {in_bolteron ? menu_enum::TYPE_DUNGEON_BOLTERON_RETURN : menu_enum::TYPE_REBIRTH, 12},
  };
  std::vector<world_service::menu_cell> out;
  for (const auto& c : cells)
    if (auto m = game_ui::menu::menu_factory::make(c.menu_kind, in_atlas)) {
      std::weak_ptr<game_ui::menu::menu_abstract> weak = m;
      out.push_back({m, c.place,
                     [weak] {
                       if (auto menu = weak.lock()) (void)menu->refresh();
                     },
                     c.menu_kind});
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
}

VESK_START_UP(features, world, &world_installer::install)

}  // namespace vesk::stages::world
