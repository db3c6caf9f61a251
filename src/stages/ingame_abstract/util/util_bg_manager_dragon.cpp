#include "stages/ingame_abstract/util/util_bg_manager_dragon.h"

#include "stages/ingame_abstract/util/util_bg_abstract.h"
#include "stages/ingame_abstract/util/util_bg_deco.h"
#include "stages/ingame_abstract/util/util_bg_effect.h"

namespace vesk::stages::ingame_abstract::util {

namespace {

// A rule that always answers the same type.
class room_fixed_rule : public util_bg_abstract {
 public:
  explicit room_fixed_rule(int in_type) : type_(in_type) {}
  int refresh(int, int, int, bool) override { return type_; }

 private:
  int type_;
};

// The trial's weather: rain, smoke or fog, other than the one shown.
class room_trial_particle_rule : public util_bg_abstract {
 public:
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

constexpr int BG_DRAGON = 300;
constexpr int BG_TRIAL = 301;
constexpr int FIELD_DRAGON = 200;
constexpr int FIELD_TRIAL = 300;
constexpr int DECO_TRIAL = 3;
constexpr int PARTICLE_SMOKE_DRAGON = 3;

}  // namespace

util_bg_manager_room::util_bg_manager_room() = default;
util_bg_manager_room::~util_bg_manager_room() = default;

bool util_bg_manager_room::refresh(int in_stage_lv, bool in_is_boss_stage) {
  if (!bg_ || !deco_ || !effect_ || !particle_ || !field_) return false;
  bg_type_ = bg_->refresh(-1, in_stage_lv, -1, in_is_boss_stage);
  if (in_stage_lv != stage_lv_) {
    bg_deco_type_ = deco_->refresh(bg_type_, in_stage_lv, bg_deco_type_, in_is_boss_stage);
    bg_effect_type_ = effect_->refresh(bg_type_, in_stage_lv, bg_effect_type_, in_is_boss_stage);
    bg_particle_type_ = particle_->refresh(bg_type_, in_stage_lv, bg_particle_type_, in_is_boss_stage);
    field_type_ = field_->refresh(bg_type_, in_stage_lv, field_type_, in_is_boss_stage);
  }
  stage_lv_ = in_stage_lv;
  return true;
}

bool util_bg_manager_room::clear() {
  bg_.reset();
  deco_.reset();
  effect_.reset();
  particle_.reset();
  field_.reset();
  return util_bg_manager_abstract::clear();
}

void util_bg_manager_dragon::init() {
  bg_ = std::make_unique<room_fixed_rule>(BG_DRAGON);
  deco_ = std::make_unique<util_bg_deco>();
  effect_ = std::make_unique<util_bg_effect>();
  particle_ = std::make_unique<room_fixed_rule>(PARTICLE_SMOKE_DRAGON);
  field_ = std::make_unique<room_fixed_rule>(FIELD_DRAGON);
}

void util_bg_manager_trial::init() {
  bg_ = std::make_unique<room_fixed_rule>(BG_TRIAL);
  deco_ = std::make_unique<room_fixed_rule>(DECO_TRIAL);
  effect_ = std::make_unique<util_bg_effect>();
  particle_ = std::make_unique<room_trial_particle_rule>();
  field_ = std::make_unique<room_fixed_rule>(FIELD_TRIAL);
}

}  // namespace vesk::stages::ingame_abstract::util
