/*
 * Supplies the normal dungeons' controller with this dungeon's tutorial helper and its test for
 * the review prompt.
 */
#include "stages/dungeon_story/controller.h"

#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/dungeon_story/util/util_tuto.h"

namespace vesk::stages::dungeon_story {

namespace {
// Inclusive bound: 204 is not yet due, 205 is.
constexpr int REVIEW_MIN_STAGE = 205;
}  // namespace

void controller::init_util_tuto() { set_util_tuto(std::make_shared<dungeon_story::util::util_tuto>()); }

stage_dungeon_story* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_story*>(stage()); }

// Asks for this dungeon's record by its id, whatever stage is current. Only the bound is tested,
// so it stays true at later stages.
bool controller::is_review_due() const {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(
             common_lib::stage::stage_enum::ID_DUNGEON_STORY) >= REVIEW_MIN_STAGE;
}

}  // namespace vesk::stages::dungeon_story
