/*
 * Asks the stage to send the fight's start and, unless that is refused at once, prepares the
 * player's side, the bar, the music and the battle mode before changing to the state that makes
 * the opponent. A later refusal comes through the stop callback and sets the brain idle.
 */
#include "stages/ingame_abstract/pvp/state/intro/state_intro.h"

#include <memory>

#include "contents/pvp/api/pvp_battle.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "obj/team/util/util_my_team.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/pvp/pvp_enum.h"
#include "stages/ingame_abstract/pvp/state/pvp_state_util.h"

namespace vesk::stages::ingame_abstract::pvp::state {

void state_intro::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->brain_abstract()) return;
  // A refused start (by the server, offline, or lost on the way) pays nothing: its
  // message leads back to the world and the fight stops where it is. A stage that sends
  // no start goes on at once.
  std::weak_ptr<platform::display_object> weak = stage->weak_from_this();
  // The refusal may arrive after the stage is gone; the weak pointer does not keep it alive, and a
  // failed lock makes the callback do nothing.
  auto stop = [weak] {
    auto held = std::dynamic_pointer_cast<stage_pvp_abstract>(weak.lock());
    if (held && held->brain_abstract()) (void)held->brain_abstract()->set_idle_state();
  };
  // Comes before all the setup, so a start refused at once moves nobody, plays no music and makes
  // no opponent.
  if (!stage->send_start(stop)) return;
  // On a width of 1000 the heroine would start at x 400, facing an opponent's heroine at 600.
  auto& mine = obj::team::util::util_my_team::getInstance();
  (void)mine.refresh_pos(true);
  (void)mine.refresh_start_pos(false, HERO_X_RATIO * logic::enums::WIDTH, false);
  if (auto* hud = stage->hud_btm()) {
    const auto& texts = logic::lang::lang_manager::getInstance();
    const auto record = contents::pvp::api::battle().my_record();
    (void)hud->set_profile_text(texts.get_text_using_str("PVP_NORMAL"));
    (void)hud->set_profile_text_btm(logic::lang::lang_manager::fill(
        texts.get_text_using_str("PVP_INFO_BRIEF"), {logic::game::UserCurrency::thousandsSeperate(record.score),
                                                     logic::game::UserCurrency::thousandsSeperate(record.rank)}));
  }
  (void)hub().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
  if (auto* c = stage->controller()) c->set_visible_ui(true, false);
  // Set before the state change, so it already holds when the opponent's side is made.
  logic::battle::battle_manager::getInstance().set_is_battle_both_side(true);
  (void)stage->brain_abstract()->change_state(pvp_enum::STATE_MAKE_MONSTER);
}

}  // namespace vesk::stages::ingame_abstract::pvp::state
