/*
 * Carries out what the running tutorial asks of the stage: it finds a unit or zuzur in the
 * character layer, acts on it or hands it back through next_step(). When the thing asked for is
 * missing or refuses, the tutorial is ended, so the player is not left waiting on a step that
 * cannot finish.
 */
#include "stages/story_talk/util/util_tuto.h"

#include <any>
#include <memory>
#include <nlohmann/json.hpp>

#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/game_ui/deco/zuzur.h"
#include "stages/ingame_abstract/util/util_tuto_abstract.h"
#include "stages/story_talk/scene/character_scene.h"
#include "stages/story_talk/stage_story_talk.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::story_talk::util {

using obj::unit::unit_enum;
using tutorial::tutorial_enum;

namespace {

// 3 gives 3 and 3.7 gives 3; null, text or an object gives -1.
int index_of(const nlohmann::json& in_info) {
  if (in_info.is_number_integer()) return in_info.get<int>();
  if (in_info.is_number()) return static_cast<int>(in_info.get<double>());
  return -1;
}

// Returns true because the state was handled, even though the tutorial is over.
bool end_tuto() {
  logic::services::tutorial().end();
  return true;
}

// std::any keeps the exact type it was given, a unit pointer or a rectangle here, so the receiver
// must cast to that same type.
bool next_step(std::any in_data) { return logic::services::tutorial().next_step(0, std::move(in_data)); }

}  // namespace

bool util_tuto::state_change(int in_state, const nlohmann::json& in_additional_info, stage_story_talk* in_stage) {
  if (!in_stage) return false;
  // Unlisted states leave here first. Otherwise a missing character layer would end the tutorial
  // below over a state this stage does not handle.
  switch (in_state) {
    case tutorial_enum::STATE_FIND_PET:
    case tutorial_enum::STATE_FIND_MONSTER:
    case tutorial_enum::STATE_GET_UNIT:
    case tutorial_enum::STATE_FIND_ZUZUR:
    case tutorial_enum::STATE_SHOW_ZUZUR:
    case tutorial_enum::STATE_HIDE_ZUZUR:
    case tutorial_enum::STATE_USE_SKILL_PET:
    case tutorial_enum::STATE_MOVE_AARON:
      break;
    default:
      return false;
  }
  auto scene = in_stage->character_scene();
  if (in_state == tutorial_enum::STATE_MOVE_AARON) {
    // Never ends the tutorial: without the layer nothing happens.
    if (scene) scene->set_is_aaron_move(true);
    return true;
  }
  if (!scene) return end_tuto();
  const int index = index_of(in_additional_info);
  switch (in_state) {
    case tutorial_enum::STATE_FIND_PET:
    case tutorial_enum::STATE_FIND_MONSTER: {
      const int type =
          in_state == tutorial_enum::STATE_FIND_PET ? unit_enum::UNIT_TYPE_PET : unit_enum::UNIT_TYPE_MONSTER;
      auto target = scene->get_unit(type, index);
      if (!target || !ingame_abstract::util::util_tuto_abstract::find_unit(target)) return end_tuto();
      return true;
    }
    case tutorial_enum::STATE_GET_UNIT: {
      if (!in_additional_info.is_object()) return end_tuto();
      // A missing key becomes -1, and a lookup that finds no unit ends the tutorial.
      auto target =
          scene->get_unit(in_additional_info.value("unit_type", -1), in_additional_info.value("unit_index", -1));
      if (!target || !next_step(target)) return end_tuto();
      return true;
    }
    case tutorial_enum::STATE_FIND_ZUZUR: {
      // Also while he is still invisible: his rectangle is known all the same.
      auto rect = scene->zuzur() ? scene->zuzur()->get_rect() : std::nullopt;
      if (!rect || !next_step(*rect)) return end_tuto();
      return true;
    }
    case tutorial_enum::STATE_SHOW_ZUZUR:
      if (!scene->zuzur()) return end_tuto();
      scene->zuzur()->show(ZUZUR_SHOW_DURATION);
      return true;
    case tutorial_enum::STATE_HIDE_ZUZUR:
      if (!scene->zuzur()) return end_tuto();
      scene->zuzur()->hide(0, ZUZUR_HIDE_DURATION);
      return true;
    case tutorial_enum::STATE_USE_SKILL_PET: {
      // The skill animation can refuse to start, which counts as failure just like a missing pet.
      auto pet = scene->get_unit(unit_enum::UNIT_TYPE_PET, index);
      if (!pet || !pet->ani_skill_tuto()) return end_tuto();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vesk::stages::story_talk::util
