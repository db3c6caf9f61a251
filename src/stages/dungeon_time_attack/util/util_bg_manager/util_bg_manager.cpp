#include "stages/dungeon_time_attack/util/util_bg_manager/util_bg_manager.h"

#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"
#include "stages/ingame_abstract/util/util_bg_effect.h"

namespace vesk::stages::dungeon_time_attack::util::util_bg_manager {

namespace {

// A rule that always answers the same type.
class time_attack_fixed_rule : public ingame_abstract::util::util_bg_abstract {
 public:
  explicit time_attack_fixed_rule(int in_type) : type_(in_type) {}
  int refresh(int, int, int, bool) override { return type_; }

 private:
  int type_;
};

}  // namespace

void util_bg_manager::init() {
  bg_ = std::make_unique<time_attack_fixed_rule>(BG_TYPE);
  deco_ = std::make_unique<time_attack_fixed_rule>(DECO_TYPE);
  effect_ = std::make_unique<ingame_abstract::util::util_bg_effect>();
  particle_ = std::make_unique<time_attack_fixed_rule>(PARTICLE_TYPE);
  field_ = std::make_unique<time_attack_fixed_rule>(FIELD_TYPE);
}

}  // namespace vesk::stages::dungeon_time_attack::util::util_bg_manager
