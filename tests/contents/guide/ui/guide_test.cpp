// The guide (kind 47): every opening starts on the heroine tab, the tabs switch parts,
// and the other tab's three pages step with wrapping arrows and a counter.
#include "contents/guide/ui/guide.h"

#include <gtest/gtest.h>

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/guide/ui/guide_part.h"
#include "contents/guide/ui/tab/tab_list.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/arrow_btn_left.h"
#include "ui/common/arrow_btn_right.h"
#include "ui/common/page_arrow.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::guide::ui::guide;
using guide_tabs = contents::guide::ui::tab::tab_list;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class guide_test : public popups_fixture {};

// Checks the part chosen by default, then goes through the other single-page parts without
// switching to them, since part(type) reaches a part whose tab is not selected.
TEST_F(guide_test, it_opens_on_the_heroine_tab_and_single_page_parts_have_no_arrows) {
  auto w = open_kind<guide>(popup_enums::POPUP_GUIDE);
  ASSERT_TRUE(w && w->current_part());
  EXPECT_EQ(w->current_part()->type(), guide_tabs::TAB_HERO);
  EXPECT_EQ(w->tabs()->get_name(guide_tabs::TAB_HERO), "베스크");
  auto& lang = logic::lang::lang_manager::getInstance();
  const auto& page = w->current_part()->pages().at(0);
  EXPECT_EQ(page->txt_title()->text(), lang.get_text_using_str("GUIDE_HERO_TITLE"));
  EXPECT_EQ(page->txt_desc()->text(), lang.get_text_using_str("GUIDE_HERO_DESC"));
  EXPECT_TRUE(capture("guide_popup.png"));
  // Relies on the tab ids being consecutive with TAB_ETC after the single-page ones; a tab added
  // between them must also have one page.
  for (int type = guide_tabs::TAB_HERO; type < guide_tabs::TAB_ETC; ++type) {
    auto part = w->part(type);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->pages().size(), 1U);
    EXPECT_FALSE(part->arrows()->visible()) << type;
    // The counter is filled even where the arrows are hidden.
    EXPECT_EQ(part->txt_counter()->text(), "1/1") << type;
  }
}

// Each arrow carries the number of the page it leads to. Page index 0 of 3 therefore shows 3 on
// the left and 2 on the right, and the left arrow wraps to the last page.
TEST_F(guide_test, the_other_tab_steps_through_three_pages_with_wrapping_arrows) {
  auto w = open_kind<guide>(popup_enums::POPUP_GUIDE);
  ASSERT_TRUE(w);
  // The tab list hands out its items under a more general type, so the cast is needed to tap one
  // and gives null if the item is not a tab button.
  auto* etc_tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(w->tabs()->get_item(guide_tabs::TAB_ETC));
  ASSERT_TRUE(etc_tab);
  tap(*etc_tab);
  run(100);
  auto part = w->current_part();
  ASSERT_EQ(part->type(), guide_tabs::TAB_ETC);
  EXPECT_EQ(part->txt_counter()->text(), "1/3");
  ASSERT_TRUE(part->arrows()->visible());
  EXPECT_EQ(part->arrows()->arrow_left()->txt()->text(), "3");
  EXPECT_EQ(part->arrows()->arrow_right()->txt()->text(), "2");
  tap(*part->arrows()->arrow_left());
  run(100);
  // The index counts from 0 and the counter from 1: stepping left from index 0 gives index 2,
  // shown as 3/3, and the right arrow now wraps to 1.
  EXPECT_EQ(part->page_index(), 2);
  EXPECT_EQ(part->txt_counter()->text(), "3/3");
  EXPECT_TRUE(part->pages()[2]->visible());
  EXPECT_FALSE(part->pages()[0]->visible());
  EXPECT_EQ(part->arrows()->arrow_right()->txt()->text(), "1");
  EXPECT_TRUE(capture("guide_popup_etc.png"));

  // Another tab and back: the part keeps its page. A new opening starts afresh.
  tap(*dynamic_cast<ui::common::tab::tab_btn_abstract*>(w->tabs()->get_item(guide_tabs::TAB_PET)));
  run(100);
  EXPECT_EQ(w->current_part()->type(), guide_tabs::TAB_PET);
  tap(*etc_tab);
  run(100);
  // Asked of the window again, because current_part pointed to the pet part in between.
  EXPECT_EQ(w->current_part()->page_index(), 2);
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_GUIDE);
  // Lets the closing finish before the kind is opened again, so that open_kind gives a new
  // opening; w and the parts below belong to that one.
  run(700);
  w = open_kind<guide>(popup_enums::POPUP_GUIDE);
  EXPECT_EQ(w->current_part()->type(), guide_tabs::TAB_HERO);
  // Read without selecting the tab, so the page index has to be fresh from the opening and not
  // reset by a tab change.
  EXPECT_EQ(w->part(guide_tabs::TAB_ETC)->page_index(), 0);
}

}  // namespace
}  // namespace vesk::popups_test
