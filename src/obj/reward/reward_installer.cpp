/*
 * Lets lower layers grant and name rewards through the reward_service interface without depending
 * on reward_manager. The start-up entry at the end runs install_providers, which puts one adapter
 * into the service registry; its calls then go on to the reward_manager or formula_manager
 * singleton.
 */
#include "obj/reward/reward_installer.h"

#include <memory>

#include "logic/formula/formula_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/services/start_up.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/logic/reward_type_registry.h"

namespace vesk::obj::reward {

namespace {

struct rewards : ::vesk::logic::services::reward_service {
  // Passes empty additional data, so a prepared item cannot be handed over through this service.
  bool take(int32_t in_type, int32_t in_index, double in_value, bool in_is_force) override {
    return ::vesk::obj::reward::logic::reward_manager::getInstance().take(in_type, in_index, in_value, {}, in_is_force);
  }
  std::string str_reward(int32_t in_type, int32_t in_index, double in_value) override {
    return ::vesk::obj::reward::logic::reward_manager::getInstance().str_reward(in_type, in_index, in_value);
  }
  std::string str_reward_of(const std::any& in_record) override {
    using record = std::shared_ptr<::vesk::obj::reward::logic::reward_data>;
    // The pointer form of any_cast gives null instead of throwing when the type differs. The match
    // is exact: a raw reward_data pointer or a shared_ptr to const reward_data yields "".
    const auto* r = std::any_cast<record>(&in_record);
    return r ? ::vesk::obj::reward::logic::reward_manager::getInstance().str_reward_using_data(r->get()) : "";
  }
  double get_earn_gold_using_stage(int32_t in_stage) override {
    return ::vesk::logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(in_stage);
  }
};

}  // namespace

void reward_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::reward_service>(std::make_shared<rewards>());
  // Every reward type's owner registered its descriptor when the program was loaded.
  (void)logic::reward_type_registry::report_missing();
}

VESK_START_UP(providers, reward, &reward_installer::install_providers)

}  // namespace vesk::obj::reward
