// The windows of the animal home: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/animal/animal_buff_select/animal_buff_select.h"
#include "contents/animal/animal_home/animal_home.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(animal_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_ANIMAL_HOME, ::vesk::contents::animal::animal_home::animal_home,
                      "contents/animal_card/animal_card"),
      VESK_POPUP_KIND(E::POPUP_ANIMAL_BUFF_SELECT, ::vesk::contents::animal::animal_buff_select::animal_buff_select,
                      "contents/buff_doll_select/buff_doll_select"),
  });
}

}  // namespace
