/*
 * Chooses the sky decoration from the background alone. Some backgrounds get none and most get the
 * normal one, both without chance; only devildom 1 to 5 go on to the base class's random pick.
 */
#include "stages/ingame_abstract/util/util_bg_deco.h"

#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_enum.h"

namespace vesk::stages::ingame_abstract::util {

namespace bg_enum = ingame_abstract::bg::bg_enum;
namespace deco_enum = ingame_abstract::bg_deco::bg_deco_enum;

namespace {
// Relies on the enum values from TYPE_DEVILDOM_1 to TYPE_DEVILDOM_5 being consecutive. Devildom 6
// lies outside and so gets the normal decoration.
bool is_devildom_with_deco(int in_bg) {
  return in_bg >= static_cast<int>(bg_enum::TYPE_DEVILDOM_1) && in_bg <= static_cast<int>(bg_enum::TYPE_DEVILDOM_5);
}
bool offers_none(int in_bg) {
  return in_bg == static_cast<int>(bg_enum::TYPE_DRAGON) || in_bg == static_cast<int>(bg_enum::TYPE_TRIAL) ||
         in_bg == static_cast<int>(bg_enum::TYPE_INFINITY_TOWER_1) ||
         in_bg == static_cast<int>(bg_enum::TYPE_FIRE_MOUNTAIN_1);
}
}  // namespace

int util_bg_deco::refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) {
  // -1 is a real answer here, meaning no decoration; this test must come before the next one,
  // which would answer normal for these backgrounds.
  if (offers_none(in_bg_type)) return -1;
  // Every other picture shows the normal planet, whatever is shown now.
  if (!is_devildom_with_deco(in_bg_type)) return static_cast<int>(deco_enum::TYPE_NORMAL);
  return ingame_abstract::util::util_bg_abstract::refresh(in_bg_type, in_stage_lv, in_excluded_type, in_is_boss_stage);
}

// With one of the two types shown and excluded, only the other remains, so successive picks
// alternate.
std::unique_ptr<util_bg_deco::type_vec> util_bg_deco::get_enable_type_vec(int in_bg_type, int in_excluded_type) const {
  if (!is_devildom_with_deco(in_bg_type)) return nullptr;
  auto vec = std::make_unique<type_vec>();
  push_enable_type_vec(vec.get(), static_cast<int>(deco_enum::TYPE_DEVILDOM), in_excluded_type);
  push_enable_type_vec(vec.get(), static_cast<int>(deco_enum::TYPE_DEVILDOM_PLANET_ONLY), in_excluded_type);
  return vec;
}

}  // namespace vesk::stages::ingame_abstract::util
