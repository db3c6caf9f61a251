#pragma once
// The boss dungeon's scenery chooser: five pickers of its own with fixed answers,
// whatever level and current type they are given: background 306, field 600, no
// decoration (-1), no effect (0) and smoke (3). The background is picked on every
// refresh, the other four at a change of level. Made with the stage's controller,
// cleared with it.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::dungeon_boss::util::util_bg_manager {

// A picker that always answers its one type.
class util_bg_fixed : public ingame_abstract::util::util_bg_abstract {
 public:
  explicit util_bg_fixed(int in_type) : type_(in_type) {}
  int refresh(int, int, int, bool) override { return type_; }

 private:
  int type_;
};

// 306, the boss dungeon background.
class util_bg : public util_bg_fixed {
 public:
  util_bg();
};
// 600, the boss dungeon field.
class util_bg_field : public util_bg_fixed {
 public:
  util_bg_field();
};
// -1: no decoration.
class util_bg_deco : public util_bg_fixed {
 public:
  util_bg_deco() : util_bg_fixed(-1) {}
};
// 0: no background effect.
class util_bg_effect : public util_bg_fixed {
 public:
  util_bg_effect() : util_bg_fixed(0) {}
};
// 3: smoke, which only the back weather container receives.
class util_bg_particle : public util_bg_fixed {
 public:
  util_bg_particle() : util_bg_fixed(3) {}
};

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  util_bg_manager();
  ~util_bg_manager() override;
  void init() override;
  // False once cleared; else the choice (true).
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

}  // namespace vesk::stages::dungeon_boss::util::util_bg_manager
