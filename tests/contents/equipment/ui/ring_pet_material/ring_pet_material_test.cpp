// The ring pet material's detail popup (kind 88) and the trial's reward slot row.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/ui/ring_pet_material/reward_slot.h"
#include "contents/equipment/ui/ring_pet_material/reward_slot_group.h"
#include "contents/equipment/ui/ring_pet_material/ring_pet_material_brief.h"
#include "contents/equipment_screens_fixture.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"

namespace vesk::styling_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::ring_pet_material::reward_slot_group;
using contents::equipment::ui::ring_pet_material::ring_pet_material_brief;
using materials = contents::equipment::logic::ring_pet::material::ring_pet_material_info_manager;

// Checks how the ring pet material is shown in two places: the detail popup, which takes its count
// from the material manager, and the reward row, which keeps a count of its own. The manager is a
// process-wide singleton, so it is emptied after the base set-up and again before the base
// tear-down, and no count passes from one test to the next.
class ring_pet_material_test : public equipment_screens_test::equipment_screens_fixture {
 protected:
  void SetUp() override {
    equipment_screens_fixture::SetUp();
    materials::getInstance().clear();
  }
  void TearDown() override {
    materials::getInstance().clear();
    equipment_screens_fixture::TearDown();
  }
  std::shared_ptr<ring_pet_material_brief> open_brief() {
    return open<ring_pet_material_brief>(popup_enums::POPUP_RING_PET_MATERIAL_BRIEF);
  }
};

TEST_F(ring_pet_material_test, brief_shows_the_owned_count_read_when_shown) {
  // Opened before any material was taken: the count reads 0 and the title still has its name.
  auto never = open_brief();
  ASSERT_TRUE(never);
  EXPECT_EQ(never->txt_count()->text(), "보유: 0");
  EXPECT_EQ(never->txt_title()->text(), materials::getInstance().str_name());
  EXPECT_FALSE(never->txt_title()->text().empty());
  tap(*never->btn_close());
  run(700);
  EXPECT_TRUE(gone(never));

  // From an empty manager this makes the count 12345, which the popup writes with a separator.
  ASSERT_TRUE(materials::getInstance().take_item(0, 12345, false));
  auto w = open_brief();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_count()->text(), "보유: 12,345");
  EXPECT_TRUE(capture("ring_pet_material_brief.png"));
  // Not followed while open.
  ASSERT_TRUE(materials::getInstance().take_item(0, 5, false));
  run(100);
  // The manager has been given 12345 + 5 = 12350 by now, while the open popup keeps its first
  // text.
  EXPECT_EQ(w->txt_count()->text(), "보유: 12,345");
}

TEST_F(ring_pet_material_test, reward_slot_row_counts_one_run) {
  auto row = reward_slot_group::create();
  stage_->add_child(row);
  row->set_position(600, 360);
  EXPECT_FALSE(row->visible()) << "starts hidden";
  auto slot = row->get_slot(0);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->txt_count()->text(), "0");
  struct add_case {
    int32_t type, value;
    bool ok;
  };
  // The accepted values add up, a repeated one included: 1 + 2 + 2 = 5. Zero, negative values and
  // the types 1 and -1 are refused and leave the count alone.
  for (const add_case c :
       {add_case{0, 1, true}, {0, 2, true}, {0, 2, true}, {0, 0, false}, {0, -3, false}, {1, 1, false}, {-1, 4, false}})
    EXPECT_EQ(row->add_count(c.type, c.value), c.ok) << c.type << "/" << c.value;
  EXPECT_EQ(slot->count(), 5);
  EXPECT_EQ(slot->txt_count()->text(), "5");
  // The row answers for slot 0 only, as add_count does for the types above.
  EXPECT_TRUE(row->start_shake(0));
  EXPECT_FALSE(row->start_shake(1));

  EXPECT_TRUE(row->reset());
  EXPECT_EQ(slot->txt_count()->text(), "0");
  // Counting starts from 0 again after the reset, so the slot shows 12345 and not 12350.
  EXPECT_TRUE(row->add_count(0, 12345));
  EXPECT_EQ(slot->txt_count()->text(), "12345") << "no separators on the slot";
  row->show();
  run(400);
  EXPECT_TRUE(row->visible());
  EXPECT_TRUE(capture("ring_pet_material_reward_slot.png"));

  // The test's own pointer keeps the slot alive past the row's disposal, so its fields can still
  // be read: index and count go to -1, and the row no longer hands the slot out.
  row->dispose();
  EXPECT_EQ(slot->index(), -1);
  EXPECT_EQ(slot->count(), -1);
  EXPECT_FALSE(row->get_slot(0));
}

}  // namespace
}  // namespace vesk::styling_screens_test
