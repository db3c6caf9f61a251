// The album popup (kind 98): the tab it opens on, the pet grid of every pet in table
// order, a tab without a page leaving the shown page in place, and the close press.
#include "contents/album/ui/album.h"

#include <gtest/gtest.h>

#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/album/ui/pet/album_pet.h"
#include "contents/album/ui/pet/list/item.h"
#include "contents/album/ui/tab/tab_list.h"
#include "obj/pet/logic/data/local_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/gpu/list/list.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::album::ui::album;
using album_tabs = contents::album::ui::tab::tab_list;
using ui::common::tab::tab_btn_abstract;

class album_test : public popups_fixture {
 public:
  std::shared_ptr<album> open(const std::any& in_arg = {}) {
    return open_kind<album>(popup_enums::POPUP_ALBUM, in_arg);
  }
  // The cast gives null when the item is missing or of another class, so tests assert on the
  // result before using it. The tab list keeps ownership.
  static tab_btn_abstract* tab(const album& in_w, int in_type) {
    return dynamic_cast<tab_btn_abstract*>(in_w.tabs()->get_item(in_type));
  }
  // Reads the pet indexes in display order. Part 1 must exist and be the pet page, since the
  // static cast checks neither; a page without a list gives an empty vector.
  static std::vector<int> grid(const album& in_w) {
    std::vector<int> out;
    auto rows = std::static_pointer_cast<contents::album::ui::pet::album_pet>(in_w.part(1))->list();
    for (std::size_t i = 0; rows && i < rows->item_count(); ++i)
      out.push_back(
          std::static_pointer_cast<contents::album::ui::pet::list::item>(rows->get_item(int(i)))->pet_index());
    return out;
  }
};

TEST_F(album_test, opens_on_the_equipment_tab_with_an_empty_page_area) {
  auto w = open();
  ASSERT_TRUE(w && w->tabs());
  EXPECT_EQ(w->tabs()->select_type(), album_tabs::TAB_EQUIPMENT);
  EXPECT_FALSE(w->current_part());
  // The pet page exists from the start, though it is not the current part, whereas the monster tab
  // has no part at all.
  ASSERT_TRUE(w->part(1));
  EXPECT_FALSE(w->part(1)->visible()) << "the pet page is made hidden";
  EXPECT_FALSE(w->part(album_tabs::TAB_MONSTER));
}

TEST_F(album_test, the_pet_tab_lists_every_pet_of_the_table_in_table_order) {
  auto w = open(std::any(1));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->tabs()->select_type(), album_tabs::TAB_PET);
  ASSERT_EQ(w->current_part(), w->part(1));
  EXPECT_TRUE(w->part(1)->visible());
  const auto table = obj::pet::logic::data::local_data::getInstance().get_all_index_vec();
  ASSERT_TRUE(table && !table->empty());
  // Copied into a plain vector so that one comparison covers content, order and count.
  const std::vector<int> expected(table->begin(), table->end());
  EXPECT_EQ(grid(*w), expected);
  // As the grid equals the table's index list, this also requires that list itself to be free of
  // 50.
  for (int index : grid(*w)) EXPECT_NE(index, 50);
  EXPECT_TRUE(capture("popups_album_pet.png"));
}

TEST_F(album_test, a_tab_without_a_page_is_selected_but_leaves_the_pet_grid_shown) {
  auto w = open(std::any(1));
  ASSERT_TRUE(w && tab(*w, album_tabs::TAB_MONSTER) && tab(*w, album_tabs::TAB_PET));
  EXPECT_FALSE(tab(*w, album_tabs::TAB_PET)->enabled()) << "a selected tab cannot be tapped again";
  tap(*tab(*w, album_tabs::TAB_MONSTER));
  EXPECT_EQ(w->tabs()->select_type(), album_tabs::TAB_MONSTER);
  EXPECT_TRUE(tab(*w, album_tabs::TAB_PET)->enabled());
  // Selection and shown page part ways here: the monster tab is selected while part 1 stays
  // current and visible.
  EXPECT_EQ(w->current_part(), w->part(1));
  EXPECT_TRUE(w->part(1)->visible());
  // Counted before going back to the pet tab. A rebuild that appended to the old rows would give
  // twice this number.
  const std::size_t pets = grid(*w).size();
  tap(*tab(*w, album_tabs::TAB_PET));
  EXPECT_EQ(w->tabs()->select_type(), album_tabs::TAB_PET);
  EXPECT_EQ(grid(*w).size(), pets) << "the grid is made again, not added to";
}

TEST_F(album_test, the_close_button_counts_once_and_the_next_show_starts_from_its_argument) {
  auto w = open(std::any(1));
  ASSERT_TRUE(w && w->btn_close());
  // Taken as a baseline because only the difference matters. Two taps in a row must add one sound,
  // so the second press is ignored while the popup is closing.
  const int sounds = effect_plays();
  tap(*w->btn_close());
  tap(*w->btn_close());
  EXPECT_EQ(effect_plays(), sounds + 1);
  // Lets the close finish before the popup is opened again.
  run(700);
  EXPECT_TRUE(gone(w));
  // Opened without an argument after a show on the pet tab: a selection carried over from that
  // show would fail the check below.
  auto again = open();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->tabs()->select_type(), album_tabs::TAB_EQUIPMENT);
}

}  // namespace
}  // namespace vesk::popups_test
