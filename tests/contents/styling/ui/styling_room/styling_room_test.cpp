// The styling room (kind 100): the grid of costumes with previews, the Equip / Unequip
// buttons of owned costumes following the "equip" event, the saved costume, and the
// padding with empty cells for a short table.
#include "contents/styling/ui/styling_room/styling_room.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment_screens_fixture.h"
#include "contents/styling/logic/data/local_data.h"
#include "contents/styling/logic/data/styling_data.h"
#include "contents/styling/logic/info/styling_info_manager.h"
#include "contents/styling/ui/styling_room/item.h"
#include "contents/styling/ui/styling_room/list.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/equipment_service.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::styling_screens_test {
namespace {

using common_lib::popup::popup_enums;
using cell = contents::styling::ui::styling_room::item;
using contents::styling::ui::styling_room::styling_room;
namespace st = contents::styling::logic;
using json = nlohmann::json;

// Opens the real room over the singletons for owned costumes, the heroine and the costume table,
// so SetUp and TearDown put each of them back to a known state.
class styling_room_test : public equipment_screens_test::equipment_screens_fixture {
 protected:
  void SetUp() override {
    equipment_screens_fixture::SetUp();
    ASSERT_TRUE(st::data::dress_local_data::getInstance().load_data());
    ASSERT_TRUE(st::data::local_data::getInstance().load_data());
    owned().clear();
    // The heroine has to exist before her costume is taken off; without that step a costume worn
    // in an earlier test would change the button strings.
    ASSERT_TRUE(heroine());
    (void)heroine()->unequip_styling();
  }
  void TearDown() override {
    owned().clear();
    // The costume table is loaded again after this, since a test may have replaced it with a short
    // one.
    equipment_screens_fixture::TearDown();
    (void)st::data::local_data::getInstance().load_data();
  }
  static st::info::styling_info_manager& owned() { return st::info::styling_info_manager::getInstance(); }
  static obj::hero::logic::info::hero_info* heroine() {
    return obj::hero::logic::info::hero_info_manager::getInstance().info();
  }
  std::shared_ptr<styling_room> open_room() { return open<styling_room>(popup_enums::POPUP_STYLING_ROOM); }
  // Collects the grid's cells in order. A missing grid gives an empty vector, so the size checks
  // fail instead of a null being followed; an item of another class becomes a null entry.
  static std::vector<std::shared_ptr<cell>> cells(const styling_room& in_room) {
    std::vector<std::shared_ptr<cell>> out;
    auto grid = in_room.grid();
    if (!grid) return out;
    for (std::size_t i = 0; i < grid->item_count(); ++i)
      out.push_back(std::dynamic_pointer_cast<cell>(grid->get_item(static_cast<int>(i))));
    return out;
  }
  // Reads the button's own flag only and does not look at its parents.
  static bool shows(const std::shared_ptr<ui::util::gpu::text_button>& in_btn) { return in_btn && in_btn->visible(); }
  // "-" no button, "E" Equip, "U" Unequip, per cell.
  static std::string buttons(const styling_room& in_room) {
    // Both buttons at once give "?", which no expected string contains, so that state fails a
    // comparison. Owning 2 and wearing 5 reads "--E--U-".
    std::string out;
    for (const auto& c : cells(in_room))
      out += shows(c->btn_unequip()) ? (shows(c->btn_equip()) ? "?" : "U") : (shows(c->btn_equip()) ? "E" : "-");
    return out;
  }
};

TEST_F(styling_room_test, lists_every_costume_with_a_dressed_preview_and_no_buttons_when_none_is_owned) {
  auto room = open_room();
  ASSERT_TRUE(room);
  const auto all = cells(*room);
  // The seven cells match the seven costumes of the shipped table, so no padding is seen here.
  ASSERT_EQ(all.size(), 7u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    ASSERT_TRUE(all[i]->data()) << i;
    EXPECT_EQ(all[i]->data()->index(), i);
    EXPECT_EQ(all[i]->txt_name()->text(), all[i]->data()->name());
    ASSERT_TRUE(all[i]->hero()) << i;
    EXPECT_FALSE(all[i]->hero()->is_refresh_auto()) << "the preview ignores the real heroine's changes";
  }
  EXPECT_EQ(buttons(*room), "-------");
  run(500);
  // The preview's model is checked only after the run above, which gives it time to load.
  for (const auto& c : all) EXPECT_TRUE(c->hero()->did_load_model() && c->hero()->visible());
  EXPECT_TRUE(capture("styling_room_none_owned.png"));
}

TEST_F(styling_room_test, equip_and_unequip_turn_the_buttons_and_save_the_worn_costume) {
  ASSERT_TRUE(owned().add_item(2, false));
  ASSERT_TRUE(owned().add_item(5, false));
  // Worn before the room opens, so the first button string comes from the heroine's state and not
  // from an event.
  ASSERT_TRUE(heroine()->equip_styling(5));
  int heard_heroine = 0;
  namespace eq_api = ::vesk::contents::equipment::api;
  // Counts only events for unit type 0, and only from here on, so the costume put on above is not
  // included. The returned handle is kept in a local for the rest of the test.
  auto counted = common_lib::event::listen_to(eq_api::screens().events(), eq_api::EQUIP,
                                              [&](const eq_api::equip_event& e) { heard_heroine += e.unit_type == 0; });
  auto room = open_room();
  ASSERT_TRUE(room);
  EXPECT_EQ(buttons(*room), "--E--U-");

  auto all = cells(*room);
  tap(*all[2]->btn_equip());
  // Changing from costume 5 to 2 sends one event for the heroine, not one for taking off and
  // another for putting on.
  EXPECT_EQ(heard_heroine, 1);
  EXPECT_EQ(heroine()->styling_index(), 2);
  EXPECT_EQ(obj::hero::logic::info::hero_info_manager::getInstance().save().value("st_i", json())["e_i"], 2);
  // One event turns two cells: 2 becomes the worn one and 5 goes back to Equip.
  EXPECT_EQ(buttons(*room), "--U--E-");
  run(300);
  EXPECT_TRUE(capture("styling_room_costume_worn.png"));

  tap(*all[2]->btn_unequip());
  EXPECT_EQ(heard_heroine, 2);
  // No costume is stored as -1, on the heroine and in her saved "e_i" alike.
  EXPECT_EQ(heroine()->styling_index(), -1);
  EXPECT_EQ(obj::hero::logic::info::hero_info_manager::getInstance().save().value("st_i", json())["e_i"], -1);
  EXPECT_EQ(buttons(*room), "--E--E-");

  // An "equip" of another unit kind leaves the cells as they are.
  ASSERT_TRUE(heroine()->equip_styling(5));
  (void)::vesk::contents::equipment::api::screens().dispatch_equip(0, 3, true, 1, 4);
  // Costume 5 is already worn at this point, yet its cell still reads E: equip_styling() alone
  // does not turn the buttons, and the event just sent is for another unit.
  EXPECT_EQ(buttons(*room), "--E--E-");
  (void)::vesk::contents::equipment::api::screens().dispatch_equip(-1, -1, true, 0, 9999);
  // The same state as before, now announced for unit type 0, and cell 5 follows.
  EXPECT_EQ(buttons(*room), "--E--U-");
}

TEST_F(styling_room_test, a_short_table_is_padded_with_empty_cells) {
  // The table is replaced before the room opens, because the grid is built from it. Its middle
  // entry is null, which leaves two costumes, with indexes 0 and 2.
  ASSERT_TRUE(st::data::local_data::getInstance().load_text(
      R"([{"i":0,"n":"EQUIPMENT_TITLE149","n_s_t":0,"d_i":96},null,{"i":2,"n":"EQUIPMENT_TITLE150","n_s_t":0,"d_i":97}])"));
  ASSERT_TRUE(owned().add_item(0, false));
  auto room = open_room();
  ASSERT_TRUE(room);
  const auto all = cells(*room);
  // Two costumes are filled up to six cells. Cell 2 is already empty although a costume has index
  // 2, so a cell's position is not the costume's index when the table has gaps.
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(buttons(*room), "E-----");
  const std::string empty = logic::lang::lang_manager::getInstance().get_text_using_str("EMPTY");
  for (std::size_t i = 2; i < all.size(); ++i) {
    EXPECT_FALSE(all[i]->data()) << i;
    EXPECT_EQ(all[i]->txt_name()->text(), empty) << i;
    // An empty cell still has its preview object, only hidden, so hero() can be read there.
    EXPECT_FALSE(all[i]->hero()->visible()) << i;
  }
  EXPECT_TRUE(capture("styling_room_padded.png"));
}

}  // namespace
}  // namespace vesk::styling_screens_test
