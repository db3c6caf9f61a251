/*
 * Decides once, in the constructor, whether this ghost is a berserker, and keeps that answer until
 * dispose. The tint, the start after loading and the restart at reset all follow the stored flag,
 * so a reset never draws again.
 */
#include "obj/game_obj/ui/type/game_obj_pobi_ghost.h"

#include <optional>

#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"

namespace vesk::obj::game_obj::ui::type {

namespace {

// any_cast matches the exact type, so int needs its own test; a value of another type, or none,
// gives no number.
std::optional<double> number_of(const std::any& in_value) {
  if (const auto* d = std::any_cast<double>(&in_value)) return *d;
  if (const auto* i = std::any_cast<int>(&in_value)) return *i;
  return std::nullopt;
}

}  // namespace

game_obj_pobi_ghost::game_obj_pobi_ghost(logic::data::game_obj_make_data in_make_data)
    : game_obj(std::move(in_make_data)) {
  const auto p = number_of(make_data_->additional_info());
  // With 0.3 passed, a draw of 0.2 makes a berserker and a draw of 0.5 does not. A missing or
  // negative number never does.
  is_berserker_ = p && *p >= 0 && platform::random() <= *p;
}

bool game_obj_pobi_ghost::init() {
  if (!game_obj::init()) return false;
  if (!is_berserker_) set_tint(0x0000FF, 0.5);
  return true;
}

void game_obj_pobi_ghost::onLoadedArmatureSet(const platform::common_event& in_event) {
  game_obj::onLoadedArmatureSet(in_event);
  if (!is_berserker_) return;
  if (brain_) brain_->change_state(::vesk::obj::unit::unit_enum::STATE_IDLE);
  start_berserker_mode();
}

bool game_obj_pobi_ghost::reset() {
  if (!game_obj::reset()) return false;
  if (is_berserker_) start_berserker_mode();
  return true;
}

void game_obj_pobi_ghost::start_berserker_mode() {
  ::vesk::logic::services::skills().berserker_mode_start(*this, BERSERKER_PROB, BERSERKER_SEC);
}

void game_obj_pobi_ghost::dispose() {
  is_berserker_ = false;
  game_obj::dispose();
}

}  // namespace vesk::obj::game_obj::ui::type
