#include "contents/shop/shop_installer.h"

#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_goods_service.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/shop/shop.h"
#include "logic/game/boot_loader.h"
#include "logic/services/registry.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::shop {

void shop_installer::install() {
  vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::shop::shop>(
      common_lib::popup::popup_enums::POPUP_SHOP);
  vesk::logic::services::registry::install<vesk::logic::services::shop_service>(
      std::make_shared<logic::shop_goods_service>());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("shop", [] {
    (void)logic::shop_manager::getInstance().reset();
    (void)logic::cash_goods::cash_goods_info_manager::getInstance().reset();
    logic::shop_connect_manager::getInstance().reset();
  });
}

}  // namespace vesk::contents::shop
