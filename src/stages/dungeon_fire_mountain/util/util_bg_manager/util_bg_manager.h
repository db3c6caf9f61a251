#pragma once
// The fire mountain's scenery chooser: background 305 on every refresh; at a change of
// level the main dungeon's decoration, effect and weather pickers (which give no
// decoration, no effect and rain below level 11) and field 500, each leaving out the
// type now shown. Made with the stage's controller, cleared with it.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::dungeon_fire_mountain::util::util_bg_manager {

// The background picker: always 305 (the fire mountain background).
class util_bg : public ingame_abstract::util::util_bg_abstract {
 public:
  int refresh(int, int, int, bool) override;
};

// The field picker: always 500 (the fire mountain field).
class util_bg_field : public ingame_abstract::util::util_bg_abstract {
 public:
  int refresh(int, int, int, bool) override;
};

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  util_bg_manager();
  ~util_bg_manager() override;
  void init() override;
  // False once cleared; else the choice for this level (true).
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
  // Drops the pickers; every type and the level back to -1. True.
  bool clear() override;

 private:
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> bg_;
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> deco_;
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> effect_;
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> particle_;
  std::unique_ptr<ingame_abstract::util::util_bg_abstract> field_;
};

}  // namespace vesk::stages::dungeon_fire_mountain::util::util_bg_manager
