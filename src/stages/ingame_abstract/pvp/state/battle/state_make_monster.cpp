/*
 * Turns the opponent's loaded data into reserved units and has them made, first through the asset
 * loader and later, if the state is still running after its time limit, without it. Enter drops
 * old reservations, calls make_monster and goes to refuse when that fails; execute only counts
 * real time and repeats the make. The step to the next state after a successful make is not taken
 * here.
 */
#include "stages/ingame_abstract/pvp/state/battle/state_make_monster.h"

#include <memory>
#include <vector>

#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/pvp/pvp_enum.h"
#include "stages/ingame_abstract/pvp/state/pvp_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::pvp::state {

namespace {
using ue = obj::unit::unit_enum;
// The common message popup.
constexpr int POPUP_COMMON = 2;
}  // namespace

bool state_make_monster::make_monster(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader) {
  if (!in_stage) return false;
  // Fills in the arguments that the heroine, pets and skill monster share, such as the enemy team.
  // It only adds to the reservations; the making starts with load_enemy at the end.
  auto reserve = [this](int in_type, int in_index, int in_reinforcement, int in_transcedence, int in_star,
                        int in_make_type, int in_maker_id) {
    (void)util_make_monster_.add_reserve(ue::TEAM_ENEMY, in_type, in_index, 1, in_reinforcement, in_transcedence,
                                         in_star, 0, -1, -1, -1, in_make_type, in_maker_id);
  };
  // Each kind is reserved only when its lookup finds something, so an opponent with partial data
  // still brings a smaller side.
  if (const auto* hero = obj::hero::logic::info::hero_info_manager::getInstance().info_enemy())
    reserve(ue::UNIT_TYPE_HERO, HERO_INDEX, hero->reinforcement_lv(), 0, HERO_STAR, -1, -1);
  const auto stage_id = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  auto& pets = obj::pet::logic::info::pet_info_manager::getInstance();
  if (const auto* party = contents::dungeon::logic::dungeon_info_manager::getInstance().get_party_data_enemy(stage_id))
    for (const int32_t index : *party) {
      // A negative index is an empty slot and must not reach the pet lookup. A party of 12, -1 and
      // 40, with 40 not owned, reserves only pet 12.
      if (index < 0) continue;
      const auto* pet = pets.get_item_enemy(index);
      if (!pet) continue;
      reserve(ue::UNIT_TYPE_PET, index, pet->reinforcement_lv(), pet->transcedence_lv(), pet->star(), -1, -1);
    }
  namespace sk = contents::skill::logic;
  const int32_t skill =
      sk::set_info::skill_set_info_manager::getInstance().get_skill_index_enemy(-1, MONSTER_SKILL_SLOT);
  // The skill must be set in the slot, known to the opponent and have monster data of its own;
  // failing one of these, the side simply has no skill monster.
  if (skill >= 0 && sk::info::skill_info_manager::getInstance().get_info_enemy(skill))
    if (const auto data = sk::skill_manager::getInstance().get_data(skill); data && data->monster_data())
      reserve(ue::UNIT_TYPE_MONSTER, data->monster_data()->monster_index(), 0, 0, MONSTER_STAR, MAKE_TYPE_SKILL,
              MAKER_ID);
  return util_make_monster_.load_enemy(in_stage, in_use_loader);
}

// Pauses the game and leaves it once: when the message is closed, or at once when it cannot be
// shown.
void state_make_monster::refuse(ingame_abstract::stage_ingame_abstract* in_stage) {
  const auto* pvp = dynamic_cast<const stage_pvp_abstract*>(in_stage);
  platform::trace_tagged_line(pvp ? pvp->make_monster_error() : "make monster error!",
                              in_stage ? in_stage->tag() : TAG);
  (void)hub().dispatch_event(logic::game::game_enum::EVENT_PAUSE);
  // The callback can outlive this call, so it shares ownership of the flag; a second run finds it
  // set and does not leave again.
  auto left = std::make_shared<bool>(false);
  const bool shown = logic::services::popups().show_popup(POPUP_COMMON, "PVP_START_FAIL", "", [left] {
    if (*left) return;
    *left = true;
    (void)logic::game::game_etc_manager::getInstance().exit_ingame();
  });
  // Without a popup no callback would come, and the game would stay paused in a stage with no
  // opponent.
  if (!shown) (void)logic::game::game_etc_manager::getInstance().exit_ingame();
}

void state_make_monster::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  total_time_ = 0;
  (void)util_make_monster_.reset_enemy();
  if (make_monster(stage, true)) return;
  refuse(stage);
  // Idle takes the brain out of this state, so the timed retry in execute does not run behind the
  // message.
  if (auto* b = stage->brain_abstract()) (void)b->set_idle_state();
}

void state_make_monster::execute(common_lib::state::state_owner* in_owner, double /*in_elapsed*/) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  total_time_ += real_elapsed();
  if (total_time_ <= DURATION) return;
  // Restarting the count gives the new attempt its own 20 seconds, after which the side is made
  // once more if this state still runs.
  total_time_ = 0;
  // Units and reservations from the earlier attempt go first, or the new ones would be added to
  // them.
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) {
    (void)cs->enemy_team()->clear_items();
    (void)cs->enemy_team()->reset_reserve_data();
  }
  // A failure here is only traced; the state stays and tries again after the next interval.
  if (!make_monster(stage, false)) platform::trace_tagged_line(stage->make_monster_error(), stage->tag());
}

}  // namespace vesk::stages::ingame_abstract::pvp::state
