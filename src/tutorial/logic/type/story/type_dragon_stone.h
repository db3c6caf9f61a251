#pragma once
// The dragon-stone scene (tutorial 28), in the lobby on the first return after the main
// dungeon's best stage has passed 1000: the party walks in, the heroine talks with Zevi,
// the interface comes back and the scene points at the dragon menu, whose tap opens the
// dragon-stone popup and ends the scene.
#include <cstdint>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_dragon_stone : public type_story {
 public:
  int STEP_START = -1;
  int STEP_INIT = -1;
  int STEP_APPEAR = -1;
  int STEP_CHARACTER_WALK = -1;
  int STEP_ZEVI_SHOW = -1;
  int STEP_FIND_HERO_1 = -1;
  int STEP_TALK_HERO_1 = -1;
  int STEP_FIND_ZEVI_1 = -1;
  int STEP_TALK_ZEVI_1 = -1;
  int STEP_ZEVI_HIDE = -1;
  int STEP_SHOW_UI = -1;
  int STEP_FIND_DRAGON_STONE_MENU = -1;
  int STEP_SHOW_DRAGON_STONE_MENU = -1;
  int STEP_END = -1;

  explicit type_dragon_stone(ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return "dragon_stone"; }

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::story
