#pragma once
// The infinity lobby's background chooser: the infinity lobby background and field with
// smoke, whatever the stage level; its effect follows the main dungeon's rule (none from
// level 11 on for this background). Made by the world stage when it builds the lobby and
// cleared with it; a cleared chooser refuses to refresh.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::world::infinity_lobby {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  util_bg_manager();
  ~util_bg_manager() override;

  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
  bool clear() override;

 private:
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> util_bg_;
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> util_bg_deco_;
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> util_bg_effect_;
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> util_bg_field_;
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> util_bg_particle_;
};

}  // namespace vesk::stages::world::infinity_lobby
