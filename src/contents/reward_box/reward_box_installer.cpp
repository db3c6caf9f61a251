/*
 * Connects the reward boxes to the rest of the game through two start-up entries. One installs an
 * adapter in the service registry, which forwards calls to the box inventory or to
 * reward_box_manager. The other binds the save groups and hands the boot loader its callbacks for
 * a data reset and for entering the game.
 */
#include "contents/reward_box/reward_box_installer.h"

#include <memory>

#include "contents/reward_box/logic/data/save_data.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/start_up.h"

namespace vesk::contents::reward_box {

namespace {

constexpr int STEP_REWARD_BOXES = 12;

struct reward_boxes : ::vesk::logic::services::reward_box_service {
  static logic::info::reward_box_info_manager& inventory() {
    return logic::info::reward_box_info_manager::getInstance();
  }
  // Goes to the manager, which holds the cooldown rules, while the stock calls below go straight
  // to the inventory.
  bool cooltime_reduce_after_ad(int32_t in_box_index) override {
    return logic::reward_box_manager::getInstance().cooltime_reduce_after_ad(in_box_index);
  }
  bool has_enable_receive_reward() override { return inventory().has_enable_receive_reward(); }
  bool is_full() override { return inventory().is_full(); }
  int32_t remain_count() override { return inventory().remain_count(); }
  bool add(int32_t in_grade, int32_t in_count, bool in_is_offline_reward) override {
    return inventory().add(in_grade, in_count, in_is_offline_reward);
  }
  int32_t count() override { return inventory().count(); }
  // The manager is itself the dispatcher, so listeners added through the service hear its refresh
  // events.
  platform::event_dispatcher& events() override { return logic::reward_box_manager::getInstance(); }
};

}  // namespace

void reward_box_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::reward_box_service>(
      std::make_shared<reward_boxes>());
}

void reward_box_installer::install() {
  auto& groups = ::vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  // The names and objects do not pair up as they read: "reward" holds save_data, and "reward_box"
  // holds save_data_etc.
  groups.bind("reward", logic::data::save_data::getInstance());
  groups.bind("reward_box", logic::data::save_data_etc::getInstance());
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  // The callbacks capture nothing and fetch the inventory when they run, so they hold no reference
  // from start-up.
  boot.join_saved_data_reset("reward_box", [] { (void)logic::info::reward_box_info_manager::getInstance().reset(); });
  boot.join_enter_game_step(STEP_REWARD_BOXES, "reward_box",
                            [] { (void)logic::info::reward_box_info_manager::getInstance().refresh_cooltime(); });
}

VESK_START_UP(providers, reward_box, &reward_box_installer::install_providers)
VESK_START_UP(features, reward_box, &reward_box_installer::install)

}  // namespace vesk::contents::reward_box
