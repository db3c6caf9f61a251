#pragma once
// The opening (tutorial 1), the player's first look at the lobby: the party walks in,
// Zevi shows, the ground shakes, the cast talks, a pet throws a volley of fireballs, the
// party is sent into the dragon dungeon for a battle it cannot win, comes back fallen,
// is revived by a newly arriving pet (13), talks again and falls back into formation.
// The steps drive the world stage and the battle through the tutorial requests.
#include <cstdint>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_intro : public type_story {
 public:
  // The scene's cast by pet index.
  static constexpr int PET_PRING = 3;
  static constexpr int PET_ALICE = 8;
  static constexpr int PET_SCARLET = 1;
  static constexpr int PET_DNESS = 13;
  static constexpr int VOLLEY_COUNT = 20;
  // The daily mission that counts logins; it counts once the opening is done.
  static constexpr int32_t DAILY_MISSION_LOGIN = 5;

  int STEP_START = -1;
  int STEP_INIT = -1;
  int STEP_APPEAR = -1;
  int STEP_CHARACTER_WALK = -1;
  int STEP_ZEVI_SHOW = -1;
  int STEP_SHAKE1 = -1;
  int STEP_SHAKE2 = -1;
  int STEP_FIND_ZEVI = -1;
  int STEP_TALK_ZEVI_1 = -1;
  int STEP_FIND_HERO = -1;
  int STEP_TALK_HERO_1 = -1;
  int STEP_FIND_PET_PRING = -1;
  int STEP_TALK_PRING_1 = -1;
  int STEP_FIND_PET_ALICE = -1;
  int STEP_TALK_ALICE_1 = -1;
  int STEP_FIND_HERO_2 = -1;
  int STEP_TALK_HERO_2_1 = -1;
  int STEP_FIND_PET_SCARLET = -1;
  int STEP_TALK_SCARLET_1 = -1;
  int STEP_USE_SKILL_SCARLET = -1;
  int STEP_USE_SKILL_SCARLET2 = -1;
  int STEP_FIND_PET_ALICE_2 = -1;
  int STEP_TALK_ALICE_2_1 = -1;
  int STEP_FIND_HERO_3 = -1;
  int STEP_TALK_HERO_3_1 = -1;
  int STEP_SHAKE3 = -1;
  int STEP_SHAKE4 = -1;
  int STEP_SHAKE5 = -1;
  int STEP_FIND_ZEVI_2 = -1;
  int STEP_TALK_ZEVI_2_1 = -1;
  int STEP_ZEVI_HIDE = -1;
  int STEP_BATTLE_START = -1;
  int STEP_BATTLE_ING = -1;
  int STEP_INIT_2 = -1;
  int STEP_APPEAR_2 = -1;
  int STEP_DNESS_MOVE = -1;
  int STEP_FIND_PET_DNESS = -1;
  int STEP_TALK_DNESS_1 = -1;
  int STEP_USE_SKILL_DNESS = -1;
  int STEP_USE_SKILL_DNESS_2 = -1;
  int STEP_FIND_PET_PRING_2 = -1;
  int STEP_TALK_PRING_2_1 = -1;
  int STEP_FIND_HERO_4 = -1;
  int STEP_TALK_HERO_4_1 = -1;
  int STEP_FIND_ZEVI_3 = -1;
  int STEP_TALK_ZEVI_3_1 = -1;
  int STEP_FIND_PET_ALICE_3 = -1;
  int STEP_TALK_ALICE_3_1 = -1;
  int STEP_FIND_ZEVI_4 = -1;
  int STEP_TALK_ZEVI_4_1 = -1;
  int STEP_FIND_HERO_5 = -1;
  int STEP_TALK_HERO_5_1 = -1;
  int STEP_FIND_ZEVI_5 = -1;
  int STEP_TALK_ZEVI_5_1 = -1;
  int STEP_TALK_ZEVI_5_2 = -1;
  int STEP_TALK_ZEVI_5_3 = -1;
  int STEP_FIND_PET_ALICE_4 = -1;
  int STEP_TALK_ALICE_4_1 = -1;
  int STEP_FIND_ZEVI_6 = -1;
  int STEP_TALK_ZEVI_6_1 = -1;
  int STEP_FIND_PET_PRING_3 = -1;
  int STEP_TALK_PRING_3_1 = -1;
  int STEP_FIND_HERO_6 = -1;
  int STEP_TALK_HERO_6_1 = -1;
  int STEP_FIND_PET_SCARLET_2 = -1;
  int STEP_TALK_SCARLET_2_1 = -1;
  int STEP_FIND_HERO_7 = -1;
  int STEP_TALK_HERO_7_1 = -1;
  int STEP_PET_MOVE_BACK = -1;
  int STEP_NOTICE_START = -1;
  int STEP_END = -1;

  explicit type_intro(ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  // The common end; then the effect atlas dropped, the stat caches invalidated, the real
  // party asked back (request 13), a running battle left and the login mission counted.
  bool end(bool in_is_skip) override;
  std::string name() const override { return "intro"; }

 protected:
  bool set_index() override;

 private:
  // A find step and the talk step after it; false for any other step.
  bool find_or_talk(int in_step);
};

}  // namespace vesk::tutorial::logic::type::story
