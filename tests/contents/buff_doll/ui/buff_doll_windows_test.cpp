// The windows of the buff dolls: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/buff_doll/ui/buff_doll_ad/buff_doll_ad.h"
#include "contents/buff_doll/ui/buff_doll_detail/buff_doll_detail.h"
#include "contents/buff_doll/ui/buff_doll_select/buff_doll_select.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(buff_doll_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_BUFF_DOLL_AD, ::vesk::contents::buff_doll::ui::buff_doll_ad::buff_doll_ad,
                      "contents/buff_doll_detail/buff_doll_detail"),
      VESK_POPUP_KIND(E::POPUP_BUFF_DOLL_DETAIL, ::vesk::contents::buff_doll::ui::buff_doll_detail::buff_doll_detail,
                      "contents/buff_doll_detail/buff_doll_detail"),
      VESK_POPUP_KIND(E::POPUP_BUFF_DOLL_SELECT, ::vesk::contents::buff_doll::ui::buff_doll_select::buff_doll_select,
                      "contents/buff_doll_select/buff_doll_select"),
  });
}

}  // namespace
