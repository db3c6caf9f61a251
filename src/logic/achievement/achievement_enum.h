#pragma once
// The four achievement ids of the platform's game service. The Android ids are
// settings of the game's service account; iOS has only the dragon-hunt id, one blank.
#include <string>

namespace vesk::logic::achievement {

struct achievement_enum {
  static inline std::string ID_PET_PICK_ANDROID;
  static inline std::string ID_DRAGON_TOUCH_ANDROID;
  static inline std::string ID_DRAGON_HURT_ANDROID;
  static inline std::string ID_TRIAL_SUCC_ANDROID;
  static std::string ID_PET_PICK();
  static std::string ID_DRAGON_TOUCH();
  static std::string ID_DRAGON_HURT();
  static std::string ID_TRIAL_SUCC();
};

}  // namespace vesk::logic::achievement
