#include "contents/offline_mode/offline_mode_installer.h"

#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::offline_mode {

namespace {

struct offline_mode : ::vesk::logic::services::offline_mode_service {
  static ::vesk::contents::offline_mode::logic::offline_mode_manager& manager() {
    return ::vesk::contents::offline_mode::logic::offline_mode_manager::getInstance();
  }
  void set_check_take_reward_when_comback_from_background(bool in_on) override {
    manager().set_check_take_reward_when_comback_from_background(in_on);
  }
  bool need_take_reward() override { return manager().need_take_reward(); }
  bool check_take_reward() override { return manager().check_take_reward(); }
  bool game_end_time_update() override {
    return ::vesk::contents::offline_mode::logic::offline_mode_connect_manager::getInstance().game_end_time_update();
  }
};

}  // namespace

void offline_mode_installer::install() {
  using common_lib::popup::popup_enums;
  vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::offline_mode_result>(
      popup_enums::POPUP_OFFLINE_MODE_RESULT);
}

void offline_mode_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::offline_mode_service>(
      std::make_shared<offline_mode>());
}

VESK_START_UP(providers, offline_mode, &offline_mode_installer::install_providers)
VESK_START_UP(features, offline_mode, &offline_mode_installer::install)

}  // namespace vesk::contents::offline_mode
