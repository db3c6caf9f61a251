#pragma once
// The dragon-stone scene (tutorial 28), in the lobby on the first return after the main
// dungeon's best stage has passed 1000: the party walks in, the heroine talks with Zevi,
// the interface comes back and the scene points at the dragon menu, whose tap opens the
// dragon-stone popup and ends the scene.
#include <string>
#include <vector>

#include "tutorial/logic/type/story/type_menu_scene.h"

namespace vesk::tutorial::logic::type::story {

class type_dragon_stone : public type_menu_scene {
 public:
  int STEP_ZEVI_SHOW = -1;
  int STEP_FIND_HERO_1 = -1;
  int STEP_TALK_HERO_1 = -1;
  int STEP_FIND_ZEVI_1 = -1;
  int STEP_TALK_ZEVI_1 = -1;
  int STEP_ZEVI_HIDE = -1;

  explicit type_dragon_stone(ui::tutorial* in_tutorial);

  std::string name() const override { return "dragon_stone"; }

 protected:
  bool set_index() override;
  std::vector<scene_line> lines() const override;
  std::vector<scene_cue> more_cues() const override;
};

}  // namespace vesk::tutorial::logic::type::story
