#include "contents/shop/shop_installer.h"

#include <memory>

#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_goods_service.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/window/window.h"
#include "logic/game/boot_loader.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/util/reserve_ledger.h"

namespace vesk::contents::shop {

namespace {

// The shop's provider together with what only its screens can make.
struct shop_with_screens : logic::shop_goods_service {
  std::shared_ptr<platform::display_object> make_pick_window(int32_t in_equipment_type) override {
    auto out = ui::pick_shop::equipment::list::contents::window::window::create();
    (void)out->set_info(in_equipment_type);
    return out;
  }
};

}  // namespace

void shop_installer::install() {
  install_providers();
  install_resets();
}

void shop_installer::install_resets() {
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("shop", [] {
    (void)logic::shop_manager::getInstance().reset();
    (void)logic::cash_goods::cash_goods_info_manager::getInstance().reset();
    logic::shop_connect_manager::getInstance().reset();
  });
  // The held refunds are read again before their list's reset, so that it ends none unread;
  // the held purchases and refunds after a removal or reset whose answer did not come.
  auto& users = vesk::logic::user::user_connect_manager::getInstance();
  users.set_list_reader(vesk::logic::user::util::reserve_ledger::KIND_REFUND,
                        [] { return logic::shop_connect_manager::getInstance().purchase_goods_sub_reserved_get(); });
  users.set_list_reader(vesk::logic::user::util::reserve_ledger::KIND_PURCHASE,
                        [] { return logic::shop_connect_manager::getInstance().purchase_goods_reserved_get(); });
}

void shop_installer::install_providers() {
  vesk::logic::services::registry::install<vesk::logic::services::shop_service>(std::make_shared<shop_with_screens>());
}

VESK_START_UP(providers, shop, &shop_installer::install_providers)
VESK_START_UP(features, shop, &shop_installer::install_resets)

}  // namespace vesk::contents::shop
