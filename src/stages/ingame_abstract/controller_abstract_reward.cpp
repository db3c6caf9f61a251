// Rewards on the field: kill drops, showers, tutorial drops and their collection.
#include <nlohmann/json.hpp>

#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract {

// TODO: the reward handlers come with the reward utility.
void controller_abstract::add_event_reward() {}
bool controller_abstract::make_reward_gold(double, double, int, double, bool, bool) { return false; }
bool controller_abstract::make_reward(int, int, double, double, double, int, double, bool, const std::any&, bool) {
  return false;
}
bool controller_abstract::make_reward_for_tuto(int, int, double, double) { return false; }
bool controller_abstract::gain_all_reward() { return false; }
bool controller_abstract::check_make_buff_doll() { return false; }
void controller_abstract::onMakeRewardAfterMonsterDead(const nlohmann::json&) {}
void controller_abstract::onMakeRewardGoldShower(int) {}
void controller_abstract::onMakeRewardStarStoneShower(int) {}
void controller_abstract::onMakeRewardGold(const nlohmann::json&) {}
void controller_abstract::onMakeReward(const nlohmann::json&) {}

}  // namespace vesk::stages::ingame_abstract
