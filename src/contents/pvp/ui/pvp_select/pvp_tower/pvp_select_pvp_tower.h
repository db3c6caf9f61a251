#pragma once
// The PvP tower tab of the PvP window, built with the window but offered by no button: the
// match tab's frame with the arena's title and record, the pet party of dungeon 35 and
// two sub tabs without lists. An entry would be an arena match (the tower's connection
// passes every request to the arena's). Owned by the PvP window.
#include <any>
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/dungeon_tab.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_tower {

class pvp_select_pvp_tower : public obj::dungeon_tab {
 public:
  static std::shared_ptr<pvp_select_pvp_tower> create(int in_type,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void show() override;
  bool set_info(const std::any& in_arg) override;

 protected:
  pvp_select_pvp_tower(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  void ask_match() override;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_tower
