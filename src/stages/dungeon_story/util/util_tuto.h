#pragma once
// The tutorial rules of the main progression dungeon: the story tutorials due at fixed
// stages (at the intro, before the boss act's run, before the boss battle), the feature
// tutorials offered before a battle, and the pointing requests of a running tutorial at
// this stage's controls. Owned by the stage's controller.
#include <nlohmann/json_fwd.hpp>

#include "stages/ingame_abstract/util/util_tuto_abstract.h"

namespace vesk::stages::dungeon_story::util {

class util_tuto : public ingame_abstract::util::util_tuto_abstract {
 public:
  static constexpr int STATE_FIND_LEVEL_UP_MODE_BTN = 15;
  static constexpr int STATE_SET_SKILL_MODE = 16;
  static constexpr int STATE_FIND_HERO_CARD = 17;
  static constexpr int STATE_FIND_GAME_SPEED_BTN = 18;
  static constexpr int STATE_FIND_HOME_BTN = 20;
  static constexpr int STATE_FIND_REWARD_BOX_BTN = 21;
  static constexpr int STATE_FIND_MENU_BTN = 74;
  static constexpr int STATE_FIND_TAP_DRAGON = 80;

  bool check_start_intro(ingame_abstract::stage_ingame_abstract* in_stage) override;
  bool check_start_intro_when_act2(ingame_abstract::stage_ingame_abstract* in_stage) override;
  bool check_start_before_battle(ingame_abstract::stage_ingame_abstract* in_stage) override;
  bool state_change(int in_type, const nlohmann::json& in_additional_info,
                    ingame_abstract::controller_abstract* in_controller) override;

 private:
  // The story tutorial of that stage when the run stands there (and in the boss act
  // when asked); true when it started.
  static bool check_story(ingame_abstract::stage_ingame_abstract* in_stage, int in_type, int in_stage_level,
                          bool in_need_boss_act);
  static bool check_feature(int in_stage_level);
  // Points the running tutorial at the control, or ends it when the control is missing.
  bool point_at(const platform::display_object* in_obj);
};

}  // namespace vesk::stages::dungeon_story::util
