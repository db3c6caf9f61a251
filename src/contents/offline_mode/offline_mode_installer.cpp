/*
 * Connects the time-away reward to the shared services: a service that forwards to the two
 * managers, a maker that runs the result window's rules with no popup system, and a handler that
 * puts a held night back into a loaded copy. Each is registered from its own start-up phase: the
 * maker in wiring, the service in providers, the handler in features. Nothing here keeps reward
 * state; the managers hold it and are looked up at each call.
 */
#include "contents/offline_mode/offline_mode_installer.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/user/handed_once.h"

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

// The result window's rules without the popup system (the manager's show_result).
struct headless_result : ::vesk::contents::offline_mode::logic::offline_mode_manager::result_window {
  // Shares ownership of the window, so is_show and dispose reach a live object for as long as the
  // result is kept.
  explicit headless_result(std::shared_ptr<ui::offline_mode_result> in_window) : window(std::move(in_window)) {}
  bool is_show() const override { return window->is_show(); }
  void dispose() override { window->dispose(); }
  std::shared_ptr<ui::offline_mode_result> window;
};

// The maker is wiring and joins when the program starts.
struct headless_results : ::vesk::contents::offline_mode::logic::result_window_maker {
  std::unique_ptr<::vesk::contents::offline_mode::logic::offline_mode_manager::result_window> make(
      const nlohmann::json& in_record) override {
    auto window =
        platform::make_node<ui::offline_mode_result>(common_lib::popup::popup_enums::POPUP_OFFLINE_MODE_RESULT, false);
    // The order matters: close_record pays only a showing that is open. With 500 gold in the
    // record, open_record stores 500 and clears the paid flag, then close_record pays 500 once, so
    // the result handed back already answers false to is_show.
    window->open_record(&in_record);
    window->close_record();
    return std::make_unique<headless_result>(std::move(window));
  }
};

void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::contents::offline_mode::logic::result_window_maker>(
      std::make_shared<headless_results>());
}
VESK_START_UP(wiring, offline_mode, &join_shares)

}  // namespace

void offline_mode_installer::install() {
  // The night's stages and boxes given again into a loaded copy that does not hold them.
  ::vesk::logic::user::handed_once::join_kind(
      ::vesk::contents::offline_mode::logic::offline_mode_manager::HELD_NIGHT_KIND,
      [](const ::vesk::logic::user::util::held_goods::entry& in_night) {
        using ::vesk::contents::offline_mode::logic::offline_mode_manager;
        // A hold that does not read gives no night, and the loaded copy is then left as it is.
        if (const auto night = offline_mode_manager::night_of(::vesk::logic::user::handed_once::seen_of(in_night)))
          offline_mode_manager::give_night_again(*night);
      });
}

void offline_mode_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::offline_mode_service>(
      std::make_shared<offline_mode>());
}

VESK_START_UP(providers, offline_mode, &offline_mode_installer::install_providers)
VESK_START_UP(features, offline_mode, &offline_mode_installer::install)

}  // namespace vesk::contents::offline_mode
