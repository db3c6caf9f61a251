/*
 * Chooses the battle field: one fixed field for the first ten levels, then a random one from the
 * set that suits the background, normal or devildom. The field now shown is left out by
 * push_enable_type_vec, so two picks in a row differ.
 */
#include "stages/ingame_abstract/util/util_bg_field.h"

#include "stages/ingame_abstract/bg/bg_enum.h"

namespace vesk::stages::ingame_abstract::util {

namespace bg_enum = ingame_abstract::bg::bg_enum;

namespace {
constexpr int FIRST_CHAPTER_FIELD = 9;
// Devildom 6 (105) is not among them; the boss dungeon's field 600 is.
constexpr int DEVILDOM_FIELDS[] = {100, 101, 102, 103, 104, 106, 600};
}  // namespace

int util_bg_field::refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) {
  // Returned even if this field is already shown, since the exclusion is not looked at below level
  // 11.
  if (in_stage_lv < 11) return FIRST_CHAPTER_FIELD;
  return ingame_abstract::util::util_bg_abstract::refresh(in_bg_type, in_stage_lv, in_excluded_type, in_is_boss_stage);
}

std::unique_ptr<util_bg_field::type_vec> util_bg_field::get_enable_type_vec(int in_bg_type,
                                                                            int in_excluded_type) const {
  const bool normal = (in_bg_type >= 1 && in_bg_type <= 7) || in_bg_type == static_cast<int>(bg_enum::TYPE_BOSS);
  const bool devildom = (in_bg_type >= static_cast<int>(bg_enum::TYPE_DEVILDOM_1) &&
                         in_bg_type <= static_cast<int>(bg_enum::TYPE_DEVILDOM_6)) ||
                        in_bg_type == static_cast<int>(bg_enum::TYPE_FIRE_MOUNTAIN_1);
  // Null ends as -1 in the base refresh: no field for this background.
  if (!normal && !devildom) return nullptr;
  auto vec = std::make_unique<type_vec>();
  if (normal) {
    // With field 4 shown, nine candidates remain; with -1 as the excluded type all ten do.
    for (int field = 1; field <= 10; ++field) push_enable_type_vec(vec.get(), field, in_excluded_type);
  } else {
    for (int field : DEVILDOM_FIELDS) push_enable_type_vec(vec.get(), field, in_excluded_type);
  }
  return vec;
}

}  // namespace vesk::stages::ingame_abstract::util
