// The windows the shop add from their installer: each kind is made as its own class.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "contents/shop/ui/pick_shop_home/pick_shop_home.h"
#include "contents/shop/ui/shop/shop.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(shop_windows, each_kind_opens_as_its_own_window) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_SHOP, ::vesk::contents::shop::ui::shop::shop),
      VESK_POPUP_KIND(E::POPUP_PICK_SHOP, ::vesk::contents::shop::ui::pick_shop::pick_shop),
      VESK_POPUP_KIND(E::POPUP_PICK_SHOP_HOME, ::vesk::contents::shop::ui::pick_shop_home::pick_shop_home),
  });
}

}  // namespace
