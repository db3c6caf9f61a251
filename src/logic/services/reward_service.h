#pragma once
// Reward grants and the economy formulas the account answers and the time-away reward
// use. Provided by the rewards and economy package (installed from its installer);
// the null stand-in answers as if the provider had nothing to do.
#include <any>
#include <cstdint>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class reward_service {
 public:
  virtual ~reward_service() = default;

  // One grant (type, index, value, force); false when nothing was granted.
  virtual bool take(int32_t in_type, int32_t in_index, double in_value, bool in_is_force) = 0;
  // reward_manager.str_reward: one reward's text (name and amount); "" without the rewards.
  virtual std::string str_reward(int32_t in_type, int32_t in_index, double in_value) = 0;
  // reward_manager.str_reward_using_data: the text of one reward record handed over as it
  // is (the provider's own record type); "" for anything else or without the rewards.
  virtual std::string str_reward_of(const std::any& in_record) = 0;
  // Gold value of a stage; -1 below stage 1.
  virtual double get_earn_gold_using_stage(int32_t in_stage) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_reward_service : public reward_service {
 public:
  bool take(int32_t, int32_t, double, bool) override { return false; }
  std::string str_reward(int32_t, int32_t, double) override { return {}; }
  std::string str_reward_of(const std::any&) override { return {}; }
  double get_earn_gold_using_stage(int32_t in_stage) override { return in_stage < 1 ? -1.0 : 0.0; }
};

VESK_SERVICE_SLOT(reward_service, rewards, "obj/reward/reward_installer.h")

}  // namespace vesk::logic::services
