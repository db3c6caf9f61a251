#include "stages/world/world_installer.h"

#include <memory>
#include <vector>

#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_enum.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "ui/popups/developer/developer.h"
#include "ui/popups/pause/pause.h"

namespace vesk::stages::world {

namespace {

using ui::popups::developer::developer;
using ui::popups::pause::pause;

// The battle's weather list as the credits window drives it.
class credits_weather : public developer::weather_list {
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

std::vector<pause::menu_cell> pause_menus(bool in_bolteron, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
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
  std::vector<pause::menu_cell> out;
  for (const auto& c : cells)
    if (auto m = game_ui::menu::menu_factory::make(c.menu_kind, in_atlas)) {
      std::weak_ptr<game_ui::menu::menu_abstract> weak = m;
      out.push_back({m, c.place, [weak] {
                       if (auto menu = weak.lock()) (void)menu->refresh();
                     }});
    }
  return out;
}

}  // namespace

void world_installer::install() {
  pause::set_menu_maker(pause_menus);
  developer::set_weather_maker([] { return std::make_unique<credits_weather>(); });
}

}  // namespace vesk::stages::world
