// The developer equipment catalogue (kind 1002): the order of its grid per tab, the
// test switch that decides whether a tap adds the item, the taps it ignores, and the
// heroine model that puts on a previewed record's dress.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/ui/album_debug/equipment_album_debug.h"
#include "contents/equipment/ui/album_debug/list/item.h"
#include "contents/equipment/ui/album_debug/list/list.h"
#include "contents/equipment/ui/album_debug/tab/tab_list.h"
#include "contents/equipment/ui/brief/equipment_brief_not_have.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/deco/deco_scene.h"
#include "obj/unit/model/dress_data.h"
#include "platform/display/button.h"
#include "support/collection_fixture.h"
#include "support/joined_share.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::equipment_screens_test {
namespace {

using contents::equipment::ui::album_debug::equipment_album_debug;
namespace grid = contents::equipment::ui::album_debug::list;
namespace eq = contents::equipment::logic;
using kinds = common_lib::popup::popup_enums;

// Exercises the developer catalogue from its record order to the effects of a tap. The grid takes
// its order from a static list per item type, and a tap sends a preview event, opens the record's
// popup and, depending on the build mode, adds the item. The same preview event dresses the
// heroine model, which finds its dress through a lookup the tests replace. Build mode and lookup
// are shared by the process, so both have to be put back.
class album_debug_test : public collection_fixture {
 public:
  std::shared_ptr<equipment_album_debug> open_catalogue() {
    return open<equipment_album_debug>(kinds::POPUP_EQUIPMENT_ALBUM_DEBUG);
  }
  // Counts every owned item. Tests compare the value before and after a tap, so the starting
  // amount does not matter.
  static int owned() { return eq::stat_obj::stat_obj_manager::getInstance().inventory_obj_count(); }
  void TearDown() override {
    // Teardown also runs after a failed assertion, so a test that stops midway cannot leave its
    // build mode to the next one. It is reset before the base fixture is taken down.
    conf::select_mode(conf::default_mode());
    collection_fixture::TearDown();
  }
};

TEST_F(album_debug_test, each_tab_lists_every_record_of_its_type_by_grade_then_index_downwards) {
  auto& m = eq::equipment_manager::getInstance();
  for (int type = 0; type < 4; ++type) {
    const auto entries = grid::list::entries(type);
    ASSERT_FALSE(entries.empty()) << type;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto r = m.get_data(entries[i]);
      // The type belongs to the base and not to the record, so each entry is resolved through its
      // base.
      EXPECT_EQ(m.get_base_data(r->base_index())->type(), type) << entries[i];
      // The first entry has no predecessor to compare with.
      if (i == 0) continue;
      const auto prev = m.get_data(entries[i - 1]);
      // Within one grade the index must fall strictly, so a record listed twice fails here too.
      EXPECT_TRUE(prev->grade() > r->grade() || (prev->grade() == r->grade() && entries[i - 1] > entries[i]))
          << entries[i - 1] << " before " << entries[i];
    }
  }
  const auto weapons = grid::list::entries(0);
  EXPECT_NE(std::find(weapons.begin(), weapons.end(), 205), weapons.end()) << "records not drawn are listed too";
  EXPECT_EQ(m.get_data(weapons.front())->grade(), 4);
}

TEST_F(album_debug_test, opens_on_the_weapons_and_a_tap_outside_does_not_close_it) {
  auto w = open_catalogue();
  ASSERT_TRUE(w && is_open(kinds::POPUP_EQUIPMENT_ALBUM_DEBUG));
  EXPECT_EQ(w->tabs()->select_type(), 0);
  // This counts the rows in use, which is why it can be compared with the length of the type's
  // list.
  EXPECT_EQ(w->grid()->info_index(), grid::list::entries(0).size());
  EXPECT_TRUE(capture("equipment_album_debug_1002.png"));
  // Raw pointer events are sent to the stage because there is no object at that point to tap.
  stage_->on_pointer_down(0, 1355, 760);
  stage_->on_pointer_up(0, 1355, 760);
  // A popup that wrongly reacted to the press needs this time to close, so checking straight away
  // could miss it.
  run(700);
  EXPECT_TRUE(is_open(kinds::POPUP_EQUIPMENT_ALBUM_DEBUG));
  w->tabs()->select_using_type(3);
  run(0);
  EXPECT_EQ(w->shown_type(), 3);
  EXPECT_EQ(w->grid()->info_index(), grid::list::entries(3).size()) << "the rows in use";
}

TEST_F(album_debug_test, a_tap_previews_the_record_and_adds_it_only_in_a_test_build) {
  // Attached before the first tap and kept through both modes, which is why the checks compare
  // with an earlier count and not with 1.
  event_counter previews(eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_SHOW_OVERVIEW_IN_MODEL);
  struct row {
    const char* mode;
    int added;
  };
  // The release mode must add nothing and the local mode one item; the preview has to happen in
  // both.
  for (const row& r : {row{conf::MODE_RELEASE_MOBILE, 0}, row{conf::MODE_LOCAL, 1}}) {
    ASSERT_TRUE(conf::select_mode(r.mode));
    auto w = open_catalogue();
    ASSERT_TRUE(w);
    // The second cell: the catalogue's join, which the first cell stands for, opens the tapped one.
    auto cell = std::static_pointer_cast<grid::item>(w->grid()->get_item(1));
    // Taken just before the tap, so the difference belongs to this tap alone, whatever the
    // previous round added.
    const int before = owned();
    const int seen = previews.count;
    tap(*cell->btn_pic());
    EXPECT_EQ(owned() - before, r.added) << r.mode;
    EXPECT_EQ(previews.count, seen + 1) << r.mode;
    // The event carries the record index of the tapped cell, not its position in the grid.
    EXPECT_EQ(previews.last, cell->equipment_index());
    // The tap also opens the record's own popup over the catalogue.
    run(700);
    auto brief = std::dynamic_pointer_cast<::vesk::contents::equipment::ui::brief::equipment_brief_not_have>(
        ::vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(kinds::POPUP_EQUIPMENT_BRIEF_NOT_HAVE));
    ASSERT_TRUE(brief) << r.mode;
    EXPECT_EQ(brief->equipment_index(), cell->equipment_index());
    ::vesk::ui::popup::gpu::popup_manager::getInstance().hide_all();
    // Lets the popups finish closing, so the next mode opens a new catalogue instead of meeting
    // the old one.
    run(700);
  }
}

TEST_F(album_debug_test, the_model_of_the_active_loadout_puts_on_a_previewed_records_dress) {
  auto& m = eq::equipment_manager::getInstance();
  // Two records whose bases name different dresses; only the first dress exists here.
  int dressed = -1;
  int undressed = -1;
  // Picks the first armour whose base names a dress, then the next one whose base names a
  // different dress. The second may name none at all, which serves equally well, since the lookup
  // below knows just the first.
  for (int i : grid::list::entries(3)) {
    const int dress = m.get_base_data(m.get_data(i)->base_index())->dress_index();
    if (dressed < 0 && dress >= 0)
      dressed = i;
    else if (dressed >= 0 && dress != m.get_base_data(m.get_data(dressed)->base_index())->dress_index())
      undressed = i;
    if (undressed >= 0) break;
  }
  ASSERT_TRUE(dressed >= 0 && undressed >= 0);
  // The lookup hands out a pointer to this local. It is declared before the lookup object and so
  // destroyed after it, which keeps the pointer valid for as long as it can be asked for.
  obj::unit::model::dress_data dress;
  dress.index = m.get_base_data(m.get_data(dressed)->base_index())->dress_index();
  dress.tex_data_vec = {{3, "b1"}};
  std::vector<int> asked;
  // The process's own lookup comes back however the test ends.
  const vesk::test::joined_share<obj::unit::model::dress_lookup> dresses(
      vesk::test::dresses_of([&](int in_index) -> const obj::unit::model::dress_data* {
        // Each request is recorded, which lets the test below tell that the event reached the
        // model and which dress it asked for.
        asked.push_back(in_index);
        return in_index == dress.index ? &dress : nullptr;
      }));

  auto w = open_catalogue();
  ASSERT_TRUE(w && w->model() && w->model()->make_data());
  EXPECT_TRUE(w->model()->is_for_ui());
  EXPECT_EQ(w->model()->make_data()->equipment_set_index(), -1) << "the loadout in force";
  EXPECT_TRUE(w->model()->visible());
  run(500);
  // The lookup gives null for this dress, and the call reports that by returning false.
  EXPECT_FALSE(w->show_overview_in_model(undressed)) << "a base naming no dress record leaves the model";
  EXPECT_TRUE(w->show_overview_in_model(dressed));
  EXPECT_FALSE(w->show_overview_in_model(-1));
  // The preview event of a tap reaches the model too.
  asked.clear();
  ASSERT_TRUE(m.dispatch_show_overview(dressed));
  // Exactly one request for the expected dress: the model heard the event and did not ask twice.
  EXPECT_EQ(asked, std::vector<int>{dress.index});
  EXPECT_TRUE(capture("equipment_album_debug_1002_model.png"));

  // An armour of a stone base brings the stone decoration; another armour takes it off.
  int stone = -1;
  int plain = -1;
  for (int i : grid::list::entries(3)) {
    // The reference selects which of the two variables to fill, and the test for a negative value
    // keeps the first armour found of each sort.
    int& slot = eq::equipment_manager::is_enable_stone(m.get_data(i)->base_index()) ? stone : plain;
    if (slot < 0) slot = i;
  }
  ASSERT_TRUE(stone >= 0 && plain >= 0);
  // Answers every index with the same dress, so both armours can be put on and the stone is the
  // only difference left. As the later object it is destroyed first, leaving the earlier lookup to
  // be undone after it.
  const vesk::test::joined_share<obj::unit::model::dress_lookup> every_dress(
      vesk::test::dresses_of([&](int) -> const obj::unit::model::dress_data* { return &dress; }));
  // Looks among the model's direct children and answers from the first decoration found. A model
  // without any decoration counts as having no stone.
  const auto wears_stone = [&w] {
    for (const auto& child : w->model()->children())
      if (auto deco = std::dynamic_pointer_cast<obj::unit::deco::deco_scene>(child)) return deco->stone() != nullptr;
    return false;
  };
  ASSERT_TRUE(w->show_overview_in_model(stone));
  EXPECT_TRUE(wears_stone());
  // The plain armour has to come second: the stone is on at this point, so its absence shows that
  // it was taken off.
  ASSERT_TRUE(w->show_overview_in_model(plain));
  EXPECT_FALSE(wears_stone());
}

}  // namespace
}  // namespace vesk::equipment_screens_test
