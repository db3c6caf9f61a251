// The ring pet disassembly popup: the preview by grade, the name and badge, one tap that
// breaks the ring pet down at once (off every loadout first) and shows exactly the one
// yield line, and a ring pet that went before the tap closing the popup quietly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_item.h"
#include "contents/equipment/ui/ring_pet/disassemble/ring_pet_disassemble.h"
#include "contents/equipment/ui/ring_pet/disassemble/ring_pet_ingredient_group.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ring_pet_screens_fixture.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ring_pet_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::ring_pet::disassemble::ring_pet_disassemble;

class ring_pet_disassemble_popup_test : public ring_pet_screens_fixture {
 protected:
  // The ingredient manager is a singleton that outlives a test, so it is cleared here; otherwise
  // yields from an earlier test would spoil the check for a count of zero.
  void SetUp() override {
    ring_pet_screens_fixture::SetUp();
    contents::ingredient::logic::ingredient_info_manager::getInstance().clear();
  }
  // The inventory index travels as the popup's std::any argument, which can only be read back as
  // the exact type stored, here int.
  std::shared_ptr<ring_pet_disassemble> open_at(int in_index) {
    return open<ring_pet_disassemble>(popup_enums::POPUP_RING_PET_DISASSEMBLE, std::any(in_index));
  }
  // Renders each shown slot as "type:count text", so "1:0~3" is type 1 with the text "0~3". Hidden
  // slots are left out, which lets the result test count the lines.
  static std::vector<std::string> slots(const ring_pet_disassemble& in_w) {
    std::vector<std::string> out;
    for (const auto& s : in_w.row()->shown_items())
      out.push_back(std::to_string(s->type()) + ":" + s->txt_count()->text());
    return out;
  }
  static std::string name_of(int in_kind) { return rp::ring_pet_manager::getInstance().get_data(in_kind)->name(); }
};

TEST_F(ring_pet_disassemble_popup_test, the_preview_follows_the_grade) {
  struct row {
    int kind, lv;
    std::string name;
    std::vector<std::string> slots;
  };
  // The grade moves the preview up by one ingredient type: kind 0 offers types 0 and 1, kind 1
  // offers types 1 and 2. The range is 0~3 for the lower type and 0~1 for the higher.
  for (const row& x :
       std::vector<row>{{0, 0, name_of(0), {"0:0~3", "1:0~1"}}, {1, 7, name_of(1) + " +7", {"1:0~3", "2:0~1"}}}) {
    auto w = open_at(own(x.kind, x.lv));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txt_name()->text(), x.name);
    EXPECT_EQ(w->txt_name()->color(), x.kind == 0 ? 0xFFFFFFu : 0xFF6B6Bu);
    EXPECT_EQ(w->lv()->txt_value()->text(), "+" + std::to_string(x.lv));
    EXPECT_EQ(slots(*w), x.slots);
    EXPECT_TRUE(w->btn_disassemble()->visible());
    EXPECT_FALSE(w->btn_confirm()->visible());
    if (x.kind == 1) {
      EXPECT_TRUE(capture("ring_pet_disassemble_85_preview.png"));
    }
    // The popup is closed and given time to go, so that the next row opens a fresh one.
    popups().hide_all();
    run(700);
  }
}

TEST_F(ring_pet_disassemble_popup_test, one_tap_breaks_the_ring_pet_down_and_shows_its_yield) {
  ASSERT_TRUE(own_pet(PET, 5));
  const int index = own(1, 0);
  ASSERT_TRUE(rp::ring_pet_manager::getInstance().set_equip(PET, index, 34, false, false));
  auto w = open_at(index);
  ASSERT_TRUE(w);
  tap(*w->btn_disassemble()->btn());
  // Checked straight after the tap, with no confirmation and no time passed on the clock.
  EXPECT_FALSE(items().get_info_using_inventory_index(index));
  EXPECT_EQ(pets().get_item(PET)->get_ring_pet_info_using_dungeon_index(34)->get_inventory_index(), -1)
      << "off the PvP loadout";
  const auto got = slots(*w);
  ASSERT_EQ(got.size(), 1u);
  // The yield is drawn at random, so each permitted outcome is accepted: one to three of type 1,
  // or a single type 2. A preview range starting at 0 means that type may be absent, but the size
  // check demands that exactly one line is shown.
  EXPECT_TRUE(got[0] == "1:1" || got[0] == "1:2" || got[0] == "1:3" || got[0] == "2:1") << got[0];
  EXPECT_FALSE(w->btn_disassemble()->visible());
  EXPECT_TRUE(w->btn_confirm()->visible());
  EXPECT_TRUE(capture("ring_pet_disassemble_85_result.png"));
  // The confirm button that replaced the disassemble button only closes the popup; the breakdown
  // is already done.
  tap(*w->btn_confirm()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(ring_pet_disassemble_popup_test, a_ring_pet_gone_meanwhile_closes_the_popup_unchanged) {
  const int index = own(0);
  // A second ring pet of the same kind, there to show that the tap does not fall back on a similar
  // one once its own is gone.
  const int other = own(0);
  auto w = open_at(index);
  ASSERT_TRUE(w);
  // Removed behind the open popup, which still holds the old index when it is tapped.
  ASSERT_TRUE(items().remove_item(index, false));
  tap(*w->btn_disassemble()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_TRUE(items().get_info_using_inventory_index(other));
  // Type 0 is one of the two types a kind 0 ring pet can yield; its count stays at zero.
  EXPECT_EQ(contents::ingredient::logic::ingredient_info_manager::getInstance().get_count(0), 0);
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test
