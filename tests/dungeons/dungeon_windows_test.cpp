// The windows the dungeons add from their installer: each kind is made as its own class.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/dungeon_bolteron_return.h"
#include "contents/dungeon/ui/dungeon_bolteron_return_result/dungeon_bolteron_return_result.h"
#include "contents/dungeon/ui/dungeon_result/dungeon_result.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

// Pairs each popup id with the concrete class expected for it and hands the whole table to one
// shared check, so an id wired to a neighbouring window's class is caught. The bolteron return and
// its result are separate kinds with separate classes, and each needs its own row. A window added
// later is covered only once it has a row here.
TEST(dungeon_windows, each_kind_opens_as_its_own_window) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_DUNGEON_SELECT, ::vesk::contents::dungeon::ui::dungeon_select::dungeon_select),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_RESULT, ::vesk::contents::dungeon::ui::dungeon_result::dungeon_result),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_BOLTERON_RETURN,
                      ::vesk::contents::dungeon::ui::dungeon_bolteron_return::dungeon_bolteron_return),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_BOLTERON_RETURN_RESULT,
                      ::vesk::contents::dungeon::ui::dungeon_bolteron_return_result::dungeon_bolteron_return_result),
  });
}

}  // namespace
