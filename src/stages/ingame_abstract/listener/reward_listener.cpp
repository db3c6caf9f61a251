/*
 * Passes reward requests from two senders to the controller, which does the actual making. The
 * game manager's events arrive as typed records or plain counts, while the reward manager's carry
 * JSON. The callbacks keep only the controller's address, so the subscriptions in handles_ must
 * end before the controller does.
 */
#include "stages/ingame_abstract/listener/reward_listener.h"

#include <nlohmann/json.hpp>

#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/reward/logic/reward_manager.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract::listener {

reward_listener::reward_listener(controller_abstract& in_controller) {
  using bm = logic::battle::battle_manager;
  auto& h = logic::game::game_manager::getInstance();
  controller_abstract* c = &in_controller;
  handles_.push_back(h.listen(bm::MAKE_REWARD_AFTER_MONSTER_DEAD, [c](const bm::reward_after_monster_dead_data& in_d) {
    c->onMakeRewardAfterMonsterDead(in_d);
  }));
  // The count is handed on as it came, so zero or a negative number reaches the controller too.
  handles_.push_back(h.listen(bm::MAKE_REWARD_GOLD_SHOWER, [c](int in_n) { c->onMakeRewardGoldShower(in_n); }));
  handles_.push_back(
      h.listen(bm::MAKE_REWARD_STAR_STONE_SHOWER, [c](int in_n) { c->onMakeRewardStarStoneShower(in_n); }));
  // The reward manager sends its requests on itself, without the hub's record.
  using obj::reward::logic::reward_manager;
  auto& rewards = reward_manager::getInstance();
  handles_.push_back(
      platform::listen(rewards, reward_manager::EVENT_MAKE_REWARD_GOLD, [c](const platform::common_event& in_e) {
        // get gives null when the payload is not JSON, and the request is then dropped. The
        // controller receives a reference into the event, so it must copy whatever it needs after
        // the call.
        if (const auto* data = in_e.get<nlohmann::json>()) c->onMakeRewardGold(*data);
      }));
  handles_.push_back(
      platform::listen(rewards, reward_manager::EVENT_MAKE_REWARD, [c](const platform::common_event& in_e) {
        if (const auto* data = in_e.get<nlohmann::json>()) c->onMakeReward(*data);
      }));
}

}  // namespace vesk::stages::ingame_abstract::listener
