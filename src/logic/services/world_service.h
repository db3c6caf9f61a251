#pragma once
// What windows borrow from the world stage: the lobby's menus for the pause menu's grid
// and the battle's weather list behind the credits. Provided by the world stage, installed
// from its installer. The null stand-in answers as if there were no world stage: no menus
// and no weather.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::platform {
class display_object;
class display_object_container;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::logic::services {

class world_service {
 public:
  // One lobby menu and its grid cell (0..3 big row 1, 4..7 big row 2, 8..12 small row).
  struct menu_cell {
    std::shared_ptr<platform::display_object> menu;
    int place = 0;
    std::function<void()> refresh;  // brings the menu's face up to date (holds it weakly)
    unsigned type = 0;              // the menu's kind (the lobby's menu type)
    // The window the menu's tap opens, for the holding window to join: the join's name, which the
    // menu's button declares and its tap runs, the button a finger taps, the window's kind, its
    // argument (computed at the tap) and the check the tap takes first. An empty name: its tap
    // opens no window.
    std::string join;
    std::shared_ptr<platform::display_object> button;
    unsigned opens = 0;
    std::function<std::any()> arg;
    std::function<void(const std::function<void()>& in_show)> before;
  };
  // A weather list of the battle, driven by the window that made it.
  class weather_list {
   public:
    virtual ~weather_list() = default;
    virtual bool refresh(unsigned in_type) = 0;
    virtual bool check_make_item(const std::shared_ptr<platform::display_object_container>& in_container,
                                 bool in_is_front) = 0;
    virtual void dispose() = 0;
  };

  virtual ~world_service() = default;

  // The lobby's menus made from a window's atlas (in_bolteron: the bolteron dungeon runs).
  virtual std::vector<menu_cell> make_pause_menus(bool in_bolteron,
                                                  const std::shared_ptr<platform::texture_atlas>& in_atlas) = 0;
  // A new weather list; none without the world stage.
  virtual std::unique_ptr<weather_list> make_weather_list() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_world_service : public world_service {
 public:
  std::vector<menu_cell> make_pause_menus(bool, const std::shared_ptr<platform::texture_atlas>&) override { return {}; }
  std::unique_ptr<weather_list> make_weather_list() override { return nullptr; }
};

VESK_SERVICE_SLOT(world_service, world, "stages/world/world_installer.h")

}  // namespace vesk::logic::services
