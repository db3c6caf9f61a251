// The windows of the shop: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "contents/shop/ui/pick_shop_home/pick_shop_home.h"
#include "contents/shop/ui/shop/shop.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(shop_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_SHOP, ::vesk::contents::shop::ui::shop::shop, "contents/shop/shop"),
      VESK_POPUP_KIND(E::POPUP_PICK_SHOP, ::vesk::contents::shop::ui::pick_shop::pick_shop,
                      "contents/pick_shop/pick_shop"),
      VESK_POPUP_KIND(E::POPUP_PICK_SHOP_HOME, ::vesk::contents::shop::ui::pick_shop_home::pick_shop_home,
                      "contents/pick_shop_home/pick_shop_home"),
  });
}

}  // namespace
