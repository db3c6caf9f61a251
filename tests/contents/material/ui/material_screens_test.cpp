// The boss material screens: the detail popup (kind 62), the boss dungeon's reward slot
// row and the developer catalogue (kind 1001).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/equipment_screens_fixture.h"
#include "contents/material/logic/data/material_data.h"
#include "contents/material/logic/material_info_manager.h"
#include "contents/material/logic/material_manager.h"
#include "contents/material/ui/inven/list/item.h"
#include "contents/material/ui/inven/list/list.h"
#include "contents/material/ui/inven/material_inven.h"
#include "contents/material/ui/material_brief/material_brief.h"
#include "contents/material/ui/reward_slot/reward_slot.h"
#include "contents/material/ui/reward_slot/reward_slot_group.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/shake.h"

namespace vesk::crafting_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::material::logic::material_info_manager;
using contents::material::logic::material_manager;
using contents::material::ui::inven::material_inven;
using contents::material::ui::material_brief::material_brief;

// Material 3 is found in a monster's drop data and material 12 in none, which gives the popup its
// two cases: filled and empty source texts.
constexpr int32_t DROPPED_BY_A_BOSS = 3;
constexpr int32_t DROPPED_BY_NONE = 12;

// Fixture for the screens that show material counts. The counts live in a singleton that outlasts
// each window, so they are cleared on both sides of a test.
class material_screens_test : public equipment_screens_test::equipment_screens_fixture {
 protected:
  void SetUp() override {
    equipment_screens_fixture::SetUp();
    // The monster table has to be loaded before a popup opens, because the boss of a material is
    // looked up there by material index.
    ASSERT_TRUE(obj::monster::logic::data::local_data::getInstance().load_data());
    counts().clear();
  }
  void TearDown() override {
    counts().clear();
    equipment_screens_fixture::TearDown();
  }
  static material_info_manager& counts() { return material_info_manager::getInstance(); }
};

TEST_F(material_screens_test, brief_names_the_boss_and_where_it_is_met) {
  // A count of 1000 is large enough to show the thousands separator in the popup's count text.
  ASSERT_TRUE(counts().take_item(DROPPED_BY_A_BOSS, 1000, false));
  auto w = open<material_brief>(popup_enums::POPUP_MATERIAL_BRIEF, std::any(DROPPED_BY_A_BOSS));
  ASSERT_TRUE(w);
  const auto boss = obj::monster::logic::data::local_data::getInstance().get_data_using_material_index(3);
  ASSERT_TRUE(boss);
  EXPECT_EQ(w->txt_name()->text(), material_manager::getInstance().get_data(3)->name);
  EXPECT_EQ(w->txt_count()->text(), "보유: 1,000");
  // The boss name is only a part of the sentence shown, so the test searches for it instead of
  // comparing the whole text.
  EXPECT_NE(w->txt_take_way()->text().find(boss->name()), std::string::npos) << w->txt_take_way()->text();
  EXPECT_NE(w->txt_take_path()->text().find("무한모드"), std::string::npos) << w->txt_take_path()->text();
  EXPECT_TRUE(capture("material_brief.png"));

  tap(*w->btn_close());
  run(700);
  EXPECT_TRUE(gone(w));
  // A material without a boss still opens the window with its name and a count of 0; only the two
  // source texts stay empty.
  auto none = open<material_brief>(popup_enums::POPUP_MATERIAL_BRIEF, std::any(DROPPED_BY_NONE));
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->txt_name()->text().empty());
  EXPECT_EQ(none->txt_count()->text(), "보유: 0");
  EXPECT_EQ(none->txt_take_way()->text(), "");
  EXPECT_EQ(none->txt_take_path()->text(), "");
}

TEST_F(material_screens_test, brief_without_a_record_closes_at_once) {
  // Index 99 has no material row, so the window is not expected to stay; the test asks the popup
  // manager by kind instead of holding a window.
  popups().show(popup_enums::POPUP_MATERIAL_BRIEF, std::any(99));
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_MATERIAL_BRIEF));
}

TEST_F(material_screens_test, reward_row_makes_slots_in_drop_order_and_empties_on_reset) {
  auto row = contents::material::ui::reward_slot::reward_slot_group::create();
  row->set_position(300, 40);
  stage_->add_child(row);
  EXPECT_TRUE(row->is_listening());
  auto& drops = material_manager::getInstance();
  // The row is fed through the front's signal, not by direct calls. The first 3 makes a slot, the
  // second raises it to 2, and 7 makes another slot.
  for (int32_t index : {3, 3, 7}) ASSERT_TRUE(drops.dispatch_slot_count_add(index, 1));
  (void)drops.dispatch_slot_count_add(5, 0);
  (void)drops.dispatch_slot_count_add(-1, 2);
  // The drops with count 0 and index -1 are refused, so two slots remain.
  ASSERT_EQ(row->slots().size(), 2u);
  EXPECT_EQ(row->slots()[0]->index(), 3);
  EXPECT_EQ(row->slots()[0]->x(), 0);
  EXPECT_EQ(row->slots()[0]->txt_count()->text(), "2");
  EXPECT_EQ(row->slots()[1]->index(), 7);
  // Slots stand 70 apart in the order in which their materials first dropped.
  EXPECT_EQ(row->slots()[1]->x(), 70);
  EXPECT_EQ(row->slots()[1]->count(), 1);
  // add_count raises an existing slot only; a drop signal is what makes a new one.
  EXPECT_FALSE(row->add_count(5, 1)) << "never makes a slot";
  EXPECT_FALSE(row->add_count(3, 0));

  // The result says that the index was accepted, not that a slot moved: no slot holds 9, and the
  // slot of material 3 stays still.
  EXPECT_TRUE(drops.shake(9));
  EXPECT_FALSE(row->slots()[0]->shaker()->is_playing());
  EXPECT_TRUE(drops.shake(7));
  EXPECT_TRUE(row->slots()[1]->shaker()->is_playing());
  row->show();
  run(400);
  EXPECT_TRUE(capture("material_reward_slots.png"));

  // Reset removes the slots but the row goes on listening. The next drop of 7 therefore gets a new
  // slot at x 0 with count 1, carrying over neither its old place nor its old count.
  EXPECT_TRUE(row->reset());
  EXPECT_TRUE(row->slots().empty());
  ASSERT_TRUE(drops.dispatch_slot_count_add(7, 1));
  ASSERT_EQ(row->slots().size(), 1u);
  EXPECT_EQ(row->slots()[0]->x(), 0);
  EXPECT_EQ(row->slots()[0]->count(), 1);
  row->dispose();
  EXPECT_FALSE(row->is_listening());
}

TEST_F(material_screens_test, catalogue_lists_every_material_and_adds_one_only_in_a_test_build) {
  ASSERT_TRUE(counts().take_item(DROPPED_BY_A_BOSS, 1000, false));
  auto w = open<material_inven>(popup_enums::POPUP_MATERIAL_INVEN);
  ASSERT_TRUE(w && w->grid());
  // One entry for each material index from 0 to 17, held or not.
  ASSERT_EQ(w->grid()->item_count(), 18u);
  // The grid hands out its general item type, so the cast is checked before the row's own members
  // are used.
  auto row = std::dynamic_pointer_cast<contents::material::ui::inven::list::item>(w->grid()->get_item(3));
  ASSERT_TRUE(row && row->data());
  // The catalogue writes the count without a separator, unlike the detail popup.
  EXPECT_EQ(row->txt_name()->text(), row->data()->name + "-1000");
  EXPECT_TRUE(capture("material_inven.png"));

  // The same row is tapped in both modes, so the mode alone explains the difference: 1000 stays in
  // release and becomes 1001 in local.
  ASSERT_TRUE(conf::select_mode(conf::MODE_RELEASE));
  ASSERT_FALSE(conf::is_test());
  tap(*row->img_touch());
  EXPECT_EQ(counts().get_count(3), 1000);
  ASSERT_TRUE(conf::select_mode(conf::MODE_LOCAL));
  ASSERT_TRUE(conf::is_test());
  tap(*row->img_touch());
  EXPECT_EQ(counts().get_count(3), 1001);
  // Taps outside do not close the catalogue.
  tap_at(5, 5);
  // Time is run on so that a closing, had the tap started one, would have finished before the
  // check.
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_MATERIAL_INVEN));
}

}  // namespace
}  // namespace vesk::crafting_screens_test
