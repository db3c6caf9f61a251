#pragma once
// The tutorial ids (TYPE_) and the request codes (STATE_) a running tutorial sends to
// the screen on show as "event_change_tuto_state".
// TODO: the tutorial engine completes the list with its own kinds and steps.
namespace vesk::tutorial {

class tutorial_enum {
 public:
  static constexpr int TYPE_INTRO = 1;
  static constexpr int TYPE_PET_TAKE_1 = 4;
  static constexpr int TYPE_PET_TAKE_2 = 5;
  static constexpr int TYPE_DRAGON_CLEAR = 9;
  static constexpr int TYPE_EQUIPMENT = 13;
  static constexpr int TYPE_DRAGON_STONE = 28;
  static constexpr int TYPE_TRIAL_INTRO = 31;
  static constexpr int TYPE_STAGE_400_END2 = 49;
  static constexpr int TYPE_REINFORCEMENT = 50;
  static constexpr int TYPE_INTRO_REMEMBRANCE = 51;
  static constexpr int TYPE_TRIAL = 52;
  static constexpr int TYPE_TRIAL_CLEAR = 53;

  static constexpr int STATE_INTRO_INIT = 0;
  static constexpr int STATE_INTRO_APPEAR = 1;
  static constexpr int STATE_INTRO_CHARACTER_WALK = 2;
  static constexpr int STATE_INTRO_ZEVI_SHOW = 3;
  static constexpr int STATE_FIND_ZEVI = 4;
  static constexpr int STATE_FIND_HERO = 5;
  static constexpr int STATE_FIND_PET = 6;
  static constexpr int STATE_USE_SKILL_PET = 7;
  static constexpr int STATE_INTRO_ZEVI_HIDE = 8;
  static constexpr int STATE_INTRO_INIT_2 = 9;
  static constexpr int STATE_HIDE_CURTAIN = 10;
  static constexpr int STATE_INTRO_DNESS_MOVE = 11;
  static constexpr int STATE_INTRO_REVIVAL = 12;
  static constexpr int STATE_INTRO_RESET = 13;
  static constexpr int STATE_INTRO_PET_MOVE_BACK = 14;
  static constexpr int STATE_FIND_GACHA_MENU = 19;
  static constexpr int STATE_FIND_REWARD_BOX_BTN = 21;
  static constexpr int STATE_FIND_REBIRTH_MENU = 24;
  static constexpr int STATE_FIND_START_BTN = 26;
  static constexpr int STATE_FIND_PET_MENU = 37;
  static constexpr int STATE_FIND_HERO_MENU = 40;
  static constexpr int STATE_FIND_SKILL_MENU = 43;
  static constexpr int STATE_FIND_ARTIFACT_MENU = 47;
  static constexpr int STATE_FIND_MONSTER = 53;
  static constexpr int STATE_FIND_DRAGON_STONE_MENU = 57;
  static constexpr int STATE_DRAGON_STONE_INIT = 58;
  static constexpr int STATE_DRAGON_STONE_APPEAR = 59;
  static constexpr int STATE_SHOW_UI = 60;
  static constexpr int STATE_CHANGE_DIMENSION = 63;
  static constexpr int STATE_TRIAL_INTRO_SHOW_CHARACTER = 64;
  static constexpr int STATE_SHOW_ONLOOKER = 65;
  static constexpr int STATE_HIDE_UI = 66;
  static constexpr int STATE_HIDE_ONLOOKER = 67;
  static constexpr int STATE_FIND_ZUZUR = 70;
  static constexpr int STATE_SHOW_ZUZUR = 71;
  static constexpr int STATE_HIDE_ZUZUR = 72;
  static constexpr int STATE_GET_UNIT = 73;
  static constexpr int STATE_MOVE_AARON = 76;
  static constexpr int STATE_FIND_TRIAL_MENU = 77;
  static constexpr int STATE_SHOW_CRYSTAL = 78;
};

}  // namespace vesk::tutorial
