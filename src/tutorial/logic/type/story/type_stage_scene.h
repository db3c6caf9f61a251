#pragma once
// A story scene of the main dungeon's boss stages, played from its script (the table of
// stage_scene_script.cpp): each step does its one operation and goes on by the screen's
// answer, a tap on its line or its own delay. The closing work is the story scenes'
// (done id saved, interface back), then the boss hidden for the scenes after a clear,
// or, for the scene on the story-talk stage, the way on to the picture story or back to
// the main dungeon, and the "complete" hit.
#include <any>
#include <cstdint>
#include <string>

#include "tutorial/logic/type/story/stage_scene_script.h"
#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_stage_scene : public type_story {
 public:
  static constexpr std::uint32_t BEAST_TINT = 0x000000;
  static constexpr double BEAST_TINT_SEC = 4;
  static constexpr std::uint32_t CURTAIN_COLOR = 0x000000;
  static constexpr double CURTAIN_SEC = 1;
  static constexpr int REWARD_DRAGON_STONE = 999;
  static constexpr int UNIT_TYPE_MONSTER = 2;
  static constexpr int DIR_RIGHT = 2;
  static constexpr int STORY_STAGE_400 = 400;

  type_stage_scene(const scene_script& in_script, ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return script_.name; }
  const scene_script& script() const { return script_; }

 protected:
  bool set_index() override;

 private:
  void find(scene_who in_who);
  bool talk(const scene_step& in_step);
  void request(const scene_step& in_step);
  // The unit at x (its y kept) as a black silhouette that takes on its colours in 4 s.
  bool show_monster(obj::unit::unit* in_unit, double in_x);
  // The picture story of stage 400 when not seen yet, else back to the main dungeon.
  static void lead_on_after_talk();

  const scene_script& script_;
};

}  // namespace vesk::tutorial::logic::type::story
