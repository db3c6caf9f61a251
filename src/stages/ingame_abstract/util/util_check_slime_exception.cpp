/*
 * Adds up elapsed time until the interval is reached, then puts both sides through the same static
 * check, which acts only on a lone living unit.
 */
#include "stages/ingame_abstract/util/util_check_slime_exception.h"

#include "logic/battle/battle_manager.h"
#include "logic/util/timeout_obj.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::stages::ingame_abstract::util {

using logic::battle::battle_manager;
using obj::unit::unit_enum;

util_check_slime_exception::util_check_slime_exception() : timeout_obj_(std::make_unique<logic::util::timeout_obj>()) {}

util_check_slime_exception::~util_check_slime_exception() = default;

bool util_check_slime_exception::update(double in_elapsed_s) {
  time_ += in_elapsed_s;
  if (time_ < CHECK_TIME) return false;
  // The excess is dropped, not carried over: at 10.3 s the count restarts at 0.
  reset();
  check(1);
  // The check is static, so the callback captures nothing and looks the team up when it fires.
  timeout_obj_->set_timeout([] { check(2); }, battle_manager::FRAME_MS);
  return true;
}

bool util_check_slime_exception::check(int in_team) {
  auto side = battle_manager::getInstance().get_team(in_team);
  if (!side) return false;
  std::shared_ptr<obj::unit::unit> only;
  int count = 0;
  for (const auto& u : side->unit_items_alive()) {
    if (!u || u->is_dead()) continue;
    // A second living unit means the side needs no rescue, so the scan stops there.
    if (++count > 1) return false;
    only = u;
  }
  if (!only || !only->is_clocking()) return false;
  const int type = only->unit_type();
  if (type != unit_enum::UNIT_TYPE_MONSTER && type != unit_enum::UNIT_TYPE_GAME_OBJ) return false;
  return only->unclocking();
}

}  // namespace vesk::stages::ingame_abstract::util
