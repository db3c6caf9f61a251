/*
 * Lays out the word and goal label for each mission kind on a 100-unit square; the base calls
 * init_kind once while the picture is being built, and label each time a goal of 1 or more is set.
 */
#include "contents/mission/ui/mission_pic/type/mission_pic_types.h"

#include <cmath>

#include "logic/game/UserCurrency.h"

namespace vesk::contents::mission::ui::mission_pic::type {

namespace {
constexpr double SIZE = 100;
constexpr double LABEL_SIZE = 35;
}  // namespace

void mission_pic_stage_clear::init_kind() {
  init_word("mission_text/stage", 0.95F, 4, 4);
  // The box ends at 96, which leaves the right-aligned number 4 units from the picture's edge.
  init_label(0, 0, SIZE - 4, 40, LABEL_SIZE, "right", "top");
}

void mission_pic_boss_hunt::init_kind() {
  init_word("mission_text/kill", 1, 4, 4);
  init_label(0, 0, SIZE - 4, 40, LABEL_SIZE, "right", "top");
}

void mission_pic_monster_hunt::init_kind() {
  init_word("mission_text/kill", 1, 4, 4);
  init_label(0, 0, SIZE - 4, SIZE, LABEL_SIZE, "right", "center");
}

void mission_pic_use_plus_symbol::init_kind() { init_label(0, 0, SIZE - 4, 40, LABEL_SIZE, "right", "top"); }

std::string mission_pic_use_plus_symbol::label(double in_goal) const {
  // A goal of 5.8 reads "+5".
  return "+" + vesk::logic::game::UserCurrency::number_text(std::floor(in_goal));
}

void mission_pic_normal::init_kind() { init_label(0, 0, SIZE - 4, 40, LABEL_SIZE, "right", "top"); }

void mission_pic_infinity_stage_clear::init_kind() {
  // The word starts at 100 - 24 = 76, below the centred number.
  init_word("mission_text/stage", 0.9F, 22, SIZE - 24);
  init_label(0, 0, SIZE, SIZE, 32, "center", "center");
}

}  // namespace vesk::contents::mission::ui::mission_pic::type
