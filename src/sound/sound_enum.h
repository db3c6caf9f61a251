#pragma once
// Indices of the sounds, their files (below sound/bgm/ and sound/effect/ of the content
// base), fade times and music levels.
#include <string>

namespace vesk::sound {

// NAME, index: every effect sound. Each constant is defined from this list
// (sound_enum::SOUND_...), and sound_enum::effects names each.
#define VESK_SOUND_EFFECTS(X)          \
  X(SOUND_BUTTON, 0)                   \
  X(SOUND_RESULT_FAIL, 2)              \
  X(SOUND_ATTACK_1, 3)                 \
  X(SOUND_ATTACK_2, 4)                 \
  X(SOUND_ATTACK_3, 5)                 \
  X(SOUND_ATTACK_4, 6)                 \
  X(SOUND_ATTACK_5, 7)                 \
  X(SOUND_GOLD_PICK, 8)                \
  X(SOUND_SKILL_THUNDER, 9)            \
  X(SOUND_EQUIPMENT_EQUIP, 10)         \
  X(SOUND_HEAL, 11)                    \
  X(SOUND_MONSTER_PELL_NORMAL, 12)     \
  X(SOUND_BUFF_WATER_SHIELD, 13)       \
  X(SOUND_MONSTER_MIGUEL_NORMAL, 14)   \
  X(SOUND_MONSTER_SKELETON_NORMAL, 15) \
  X(SOUND_MONSTER_BEAST_NORMAL, 16)    \
  X(SOUND_MONSTER_BESAT_SKILL, 17)     \
  X(SOUND_SKILL_FIREBALL, 18)          \
  X(SOUND_SKILL_PINK_FLARE, 19)        \
  X(SOUND_BLACKSMITH_DISASSEMBLE, 20)  \
  X(SOUND_LEVEL_UP, 21)                \
  X(SOUND_SHAKE, 22)                   \
  X(SOUND_SKILL_THUNDER2, 23)          \
  X(SOUND_SKILL_THUNDER3, 24)          \
  X(SOUND_PICK, 25)

class sound_enum {
 public:
  static constexpr unsigned BGM_OUTGAME = 0;
  static constexpr unsigned BGM_OUTGAME2 = 1;
  static constexpr unsigned BGM_INGAME = 2;
  static constexpr unsigned BGM_INGAME_BOSS = 4;
  static constexpr unsigned BGM_STORY = 5;
  static constexpr unsigned BGM_NONE = 99;

  // Every effect by its name, in the list's order, for a walk over all of them.
  struct named_effect {
    int index;
    const char* name;
  };
#define VESK_SOUND_EFFECT(NAME, INDEX) static constexpr int NAME = INDEX;
  VESK_SOUND_EFFECTS(VESK_SOUND_EFFECT)
#undef VESK_SOUND_EFFECT
  static constexpr named_effect effects[] = {
#define VESK_SOUND_EFFECT_NAMED(NAME, INDEX) {INDEX, #NAME},
      VESK_SOUND_EFFECTS(VESK_SOUND_EFFECT_NAMED)
#undef VESK_SOUND_EFFECT_NAMED
  };

  static constexpr double FADE_DURATION = 2;
  static constexpr double FADE_DURATION_QUICK = 1;
  static constexpr double BGM_VOLUMN_INGAME = 2.5;
  static constexpr double BGM_VOLUMN_INGAME_BOSS = 2;
  static constexpr double BGM_VOLUMN_INGAME_BOSS_PHASE3 = 5;
  static constexpr double BGM_VOLUMN_STORY = 2;
  static constexpr double BGM_VOLUMN_STAGE_FAIL = 2;
  static constexpr double BGM_VOLUMN_OUTGAME2 = 4;
  // The lobby track played last (0 or 1; -1 none); the lobby alternates its two tracks.
  static inline int BGM_OUTGAME_INDEX = -1;

  // File names below their folder; "" for an index without a sound.
  static std::string bgm_file(unsigned in_index);
  static std::string effect_file(int in_index);
  static constexpr unsigned BGM_INDICES[] = {0, 1, 2, 4, 5};
  // The effects the manager loads at boot: every effect of the list, each with its file.
  static constexpr int EFFECT_INDICES[] = {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
};

}  // namespace vesk::sound
