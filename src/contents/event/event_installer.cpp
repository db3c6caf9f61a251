#include "contents/event/event_installer.h"

#include <memory>

#include "contents/event/api/attendance_checks.h"
#include "contents/event/api/event_offers.h"
#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/attendance/attendance_manager.h"
#include "contents/event/logic/connect_manager.h"
#include "contents/event/logic/event_manager.h"
#include "contents/event/ui/event_home/tab/tab_list.h"
#include "logic/game/boot_loader.h"
#include "logic/network/PacketIDManager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/util/reserve_ledger.h"

namespace vesk::contents::event {

namespace {

struct offers : api::event_offers {
  static logic::event_manager& manager() { return logic::event_manager::getInstance(); }
  platform::event_dispatcher& events() override { return manager(); }
  bool has_event() override { return manager().has_event(); }
  bool show_event(int32_t in_tab) override { return manager().show_event(in_tab); }
  bool check_event_complete() override { return manager().check_event_complete(); }
  bool show_season_notice(bool in_is_ingame) override { return manager().show_xmas_notice(in_is_ingame); }
  std::optional<api::promotion> get_promotion(uint32_t in_goods_type, uint32_t in_kind) override {
    auto data = manager().get_data(in_goods_type, in_kind);
    if (!data) return std::nullopt;
    return api::promotion{0, static_cast<double>(data->sale_value()), data->is_expired()};
  }
};

struct attendance : api::attendance_checks {
  bool refresh() override { return logic::attendance::attendance_connect_manager::getInstance().refresh(); }
};

}  // namespace

void event_installer::install() {
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "attendance", [] { (void)logic::attendance::attendance_manager::getInstance().reset(); });
  // The message box settles the notes of deletions whose answer went unheard: an account change
  // reads it first, while the account's records are still here.
  vesk::logic::user::user_connect_manager::getInstance().set_list_reader(
      vesk::logic::user::util::reserve_ledger::KIND_MESSAGE,
      [] { return logic::connect_manager::getInstance().message_get(); });
  // An event's gift given again into a loaded copy that does not hold it: its reward records go
  // in as held, and the event armour, which no reward record carries, is added here.
  vesk::logic::user::handed_once::join_kind(
      logic::connect_manager::EVENT_GIFT_KIND, [](const vesk::logic::user::util::held_goods::entry& in_gift) {
        if (in_gift.name == vesk::logic::network::PacketIDManager::PACKET_EVENT_XMAS_ARMOR_TAKE_REQ)
          (void)logic::event_manager::xmas_armor_add();
      });
}

void event_installer::install_providers() {
  ::vesk::logic::services::registry::install<api::event_offers>(std::make_shared<offers>());
  ::vesk::logic::services::registry::install<api::attendance_checks>(std::make_shared<attendance>());
}

VESK_START_UP(providers, event, &event_installer::install_providers)
VESK_START_UP(features, event, &event_installer::install)

}  // namespace vesk::contents::event
