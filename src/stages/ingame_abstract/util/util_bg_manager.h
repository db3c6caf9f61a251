#pragma once
// The scenery planner of the main and infinity dungeons: the background is chosen for
// every stage; the field, sky decoration, background effect and weather change only
// when the stage moves into another chapter of ten stages. Made with the controller,
// cleared with it.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::ingame_abstract::util {

class util_bg;
class util_bg_deco;
class util_bg_effect;
class util_bg_particle;
class util_bg_field;

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  util_bg_manager();
  ~util_bg_manager() override;
  void init() override;
  // False once cleared; else the choice for this stage (true).
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
  // Drops the rules; every type and the stage level back to -1. True.
  bool clear() override;

 private:
  std::unique_ptr<util_bg> bg_;
  std::unique_ptr<util_bg_deco> deco_;
  std::unique_ptr<util_bg_effect> effect_;
  std::unique_ptr<util_bg_particle> particle_;
  std::unique_ptr<util_bg_field> field_;
};

}  // namespace vesk::stages::ingame_abstract::util
