/*
 * Supplies the five pickers for the dragon room and the trial room; the refresh inherited from
 * util_bg_manager_picked runs them and refuses while one is missing.
 */
#include "stages/ingame_abstract/util/util_bg_manager_dragon.h"

#include "stages/ingame_abstract/util/util_bg_deco.h"
#include "stages/ingame_abstract/util/util_bg_effect.h"

namespace vesk::stages::ingame_abstract::util {

namespace {

// The trial's weather: rain, smoke or fog, other than the one shown.
class room_trial_particle_rule : public util_bg_abstract {
 public:
  // The background is ignored. With smoke (3) shown, rain (1) and fog (4) remain; on the first
  // pick, with -1 excluded, all three do.
  std::unique_ptr<type_vec> get_enable_type_vec(int /*in_bg_type*/, int in_excluded_type) const override {
    auto vec = std::make_unique<type_vec>();
    for (int type : {PARTICLE_RAIN, PARTICLE_SMOKE, PARTICLE_FOG})
      push_enable_type_vec(vec.get(), type, in_excluded_type);
    return vec;
  }

 private:
  static constexpr int PARTICLE_RAIN = 1;
  static constexpr int PARTICLE_SMOKE = 3;
  static constexpr int PARTICLE_FOG = 4;
};

// util_bg_deco compares the background with bg_enum::TYPE_DRAGON, so the two values must agree for
// the dragon room to stay without decoration.
constexpr int BG_DRAGON = 300;
constexpr int BG_TRIAL = 301;
constexpr int FIELD_DRAGON = 200;
constexpr int FIELD_TRIAL = 300;
constexpr int DECO_TRIAL = 3;
constexpr int PARTICLE_SMOKE_DRAGON = 3;

}  // namespace

void util_bg_manager_dragon::init() {
  bg_ = std::make_unique<util_bg_fixed>(BG_DRAGON);
  deco_ = std::make_unique<util_bg_deco>();
  effect_ = std::make_unique<util_bg_effect>();
  particle_ = std::make_unique<util_bg_fixed>(PARTICLE_SMOKE_DRAGON);
  field_ = std::make_unique<util_bg_fixed>(FIELD_DRAGON);
}

void util_bg_manager_trial::init() {
  bg_ = std::make_unique<util_bg_fixed>(BG_TRIAL);
  // A fixed picker is needed because util_bg_deco answers -1 for the trial background.
  deco_ = std::make_unique<util_bg_fixed>(DECO_TRIAL);
  // Gives EFFECT_NONE below level 11 and -1 from there on, as background 301 is not in its list.
  effect_ = std::make_unique<util_bg_effect>();
  particle_ = std::make_unique<room_trial_particle_rule>();
  field_ = std::make_unique<util_bg_fixed>(FIELD_TRIAL);
}

}  // namespace vesk::stages::ingame_abstract::util
