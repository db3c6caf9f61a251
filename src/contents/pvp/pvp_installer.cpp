#include "contents/pvp/pvp_installer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "contents/pvp/api/pvp_battle.h"
#include "contents/pvp/api/pvp_lobby.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/data/save_pvp_shop_data.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/shop_info/pvp_shop_info_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/user/handed_once.h"

namespace vesk::contents::pvp {

namespace {

struct lobby : api::pvp_lobby {
  bool reward_take() override { return logic::pvp_connect_manager::getInstance().reward_take(); }
};

struct battle : api::pvp_battle {
  static logic::pvp_manager& pvp() { return logic::pvp_manager::getInstance(); }
  std::string enemy_uid() override { return pvp().enemy_uid(); }
  std::string enemy_name() override { return pvp().enemy_name(); }
  api::pvp_record my_record() override {
    const auto& mine = pvp().my_info();
    return {mine.name(), mine.score(), mine.rank()};
  }
  std::optional<api::pvp_record> enemy_record() override {
    const auto& enemy = pvp().enemy_info();
    if (enemy.uid().empty()) return std::nullopt;
    return api::pvp_record{enemy.name(), enemy.score(), enemy.rank()};
  }
  bool start(std::function<void()> in_on_refused) override {
    pvp().set_time_up_reserved(false);
    // Without an opponent the protocol refuses the start as well.
    return logic::pvp_connect_manager::getInstance().pvp_start(pvp().enemy_uid(), std::move(in_on_refused));
  }
  bool refresh_enemy_global_buff() override { return pvp().refresh_enemy_global_buff(); }
  bool send_result(int32_t in_result) override {
    const std::string uid = pvp().enemy_uid();
    if (uid.empty()) return false;
    (void)logic::pvp_connect_manager::getInstance().pvp_end(uid, in_result);
    // Cleared at once: a fight is reported at most once, whatever comes first.
    pvp().reset_enemy_info();
    (void)::vesk::logic::save_data::save_data_manager::getInstance().reset_enemy_info();
    return true;
  }
  void note_time_up() override { pvp().set_time_up_reserved(true); }
  // Whatever result an earlier fight still waits with, a fight left before its end is
  // no win.
  bool leave() override { return send_result(logic::pvp_enum::RESULT_LOSE); }
};

}  // namespace

void pvp_installer::install() {
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind(
      "pvp_shop", logic::data::save_pvp_shop_data::getInstance());
  boot.join_saved_data_reset("pvp", [] {
    (void)logic::pvp_manager::getInstance().reset();
    (void)logic::shop_info::pvp_shop_info_manager::getInstance().reset();
  });
  // The shop's count reset done again into a loaded copy that does not hold it: the buys that
  // copy made since stay counted.
  ::vesk::logic::user::handed_once::join_kind(
      logic::pvp_connect_manager::SHOP_RESET_KIND, [](const ::vesk::logic::user::util::held_goods::entry& in_reset) {
        (void)logic::shop_info::pvp_shop_info_manager::getInstance().reset_again(
            ::vesk::logic::user::handed_once::seen_of(in_reset));
      });
  // Login step 4: a result that never got its answer is settled, then the shop counts reset.
  boot.join_enter_game_step(
      4, "pvp", [] { logic::pvp_connect_manager::getInstance().enter_game(); }, 1);
}

void pvp_installer::install_providers() {
  ::vesk::logic::services::registry::install<api::pvp_lobby>(std::make_shared<lobby>());
  ::vesk::logic::services::registry::install<api::pvp_battle>(std::make_shared<battle>());
}

VESK_START_UP(providers, pvp, &pvp_installer::install_providers)
VESK_START_UP(features, pvp, &pvp_installer::install)

}  // namespace vesk::contents::pvp
