// The ring pet catalogue (kind 1003): the whole table in table order with white names, a
// tap outside that does not close it, and a tap that describes the kind and adds one
// ring pet of it only in a test build with room in the inventory.
#include "contents/equipment/ui/ring_pet/album/ring_pet_album.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"
#include "contents/ring_pet_screens_fixture.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/gpu/list/list.h"

namespace vesk::ring_pet_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::ring_pet::album::album_item;
using contents::equipment::ui::ring_pet::album::album_list;
using contents::equipment::ui::ring_pet::album::ring_pet_album;
using contents::equipment::ui::ring_pet::brief::ring_pet_brief_not_have;

// Opens the catalogue through the popup manager and checks its cells against the ring pet table,
// which fixes both their order and their names. Taps go to a cell's picture button, which opens
// the description and, depending on the build mode and the room left, adds a ring pet to the
// inventory. The build mode is switched inside a test, so TearDown puts the default back before
// the base fixture is torn down. The last test moves the grid out of its window to show that a
// cell needs the window to open anything.
class ring_pet_album_test : public ring_pet_screens_fixture {
 protected:
  void TearDown() override {
    conf::select_mode(conf::default_mode());
    ring_pet_screens_fixture::TearDown();
  }
  std::shared_ptr<ring_pet_album> open_album() { return open<ring_pet_album>(popup_enums::POPUP_RING_PET_ALBUM); }
  // The cast is unchecked, so in_i has to be the position of a filled cell in the catalogue's own
  // grid.
  static std::shared_ptr<album_item> cell(const std::shared_ptr<ring_pet_album>& in_w, unsigned in_i) {
    return std::static_pointer_cast<album_item>(in_w->grid()->get_item(in_i));
  }
};

TEST_F(ring_pet_album_test, lists_the_table_in_order_and_ignores_a_tap_outside) {
  const auto want = rp::data::local_data::getInstance().index_vec();
  // Cells 0 and 1 are both read below, so the table needs at least two entries.
  ASSERT_GT(want.size(), 1u);
  EXPECT_EQ(album_list::entries(), want);
  EXPECT_EQ(want.front(), 0) << "the normal kind first";
  auto w = open_album();
  ASSERT_TRUE(w && w->grid());
  ASSERT_EQ(w->grid()->info_index(), want.size());
  for (unsigned i : {0u, 1u}) {
    auto c = cell(w, i);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ring_pet_index(), want[i]);
    EXPECT_EQ(c->txt_name()->text(), rp::ring_pet_manager::getInstance().get_data(want[i])->name());
    EXPECT_EQ(c->txt_name()->color(), 0xFFFFFFu) << "not coloured by grade";
  }
  EXPECT_TRUE(capture("ring_pet_album_1003.png"));
  tap_at(5, 760);
  // A popup that had accepted the tap would have had time to close by now, so still being shown
  // means the tap was ignored.
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_RING_PET_ALBUM));
  tap(*w->btn_close());
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(ring_pet_album_test, a_tap_describes_the_kind_and_adds_one_only_in_a_test_build_with_room) {
  struct row {
    const char* mode;
    bool full;
    int added;
  };
  // Only the local mode with room adds one. The release row shows that the mode matters, and the
  // full row shows that the room does. The description has to open in all three.
  for (const row& r :
       {row{conf::MODE_RELEASE_MOBILE, false, 0}, row{conf::MODE_LOCAL, false, 1}, row{conf::MODE_LOCAL, true, 0}}) {
    ASSERT_TRUE(conf::select_mode(r.mode));
    // Each row starts from a reset inventory, so what the previous row added does not count.
    items().reset(false);
    // Filling up to max_count makes the size before the tap equal to the limit, so the expected
    // difference is 0 even in the local mode.
    if (r.full) {
      while (items().total_size() < items().max_count()) own(0);
    }
    auto w = open_album();
    ASSERT_TRUE(w);
    auto c = cell(w, 1);
    // Read right before the tap, so the difference covers only what the tap itself added.
    const int before = items().total_size();
    tap(*c->btn_pic());
    run(700);
    EXPECT_EQ(items().total_size() - before, r.added) << r.mode << " " << r.full;
    if (r.added) {
      EXPECT_TRUE(items().get_info_using_equipment_index(c->ring_pet_index())) << r.mode;
    }
    auto brief = std::dynamic_pointer_cast<ring_pet_brief_not_have>(
        popups().get_popup(popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE));
    ASSERT_TRUE(brief && popups().is_show(popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE)) << r.mode;
    EXPECT_EQ(brief->ring_pet_index(), c->ring_pet_index());
    // Both the catalogue and the description are open here and must be gone before the next row
    // opens its own.
    popups().hide_all_include_show_vec();
    run(1500);
  }
}

// The cells open the description only through the catalogue's join: the same grid taken out
// of the window opens nothing.
TEST_F(ring_pet_album_test, a_cell_outside_the_catalogue_opens_nothing) {
  auto w = open_album();
  ASSERT_TRUE(w && w->group());
  auto c = cell(w, 1);
  auto grid = w->group();
  grid->remove_from_parent();
  // The grid is put back on a layer, so it is on display again and only the catalogue window above
  // it is missing.
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, grid);
  EXPECT_FALSE(c->click()) << "no window holds the cell";
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE));
  // The layer manager is a shared instance, so a grid left there would outlast this test.
  grid->remove_from_parent();
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test
