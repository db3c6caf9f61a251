// The ring pet brief popups: kind 80's reveal (buttons absent until its end, taps outside
// refused until 2000 ms, the equip button only for an owned bound pet) and its equip
// button; kind 81 for any index; kind 84's browse list, arrows and wrap.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief.h"
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_with_arrow.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_have.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"
#include "contents/ring_pet_screens_fixture.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/arrow_btn_left.h"
#include "ui/common/arrow_btn_right.h"
#include "ui/common/page_arrow.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ring_pet_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::ring_pet::brief::ring_pet_brief;
using contents::equipment::ui::ring_pet::brief::ring_pet_brief_not_have;
using contents::equipment::ui::ring_pet::brief::ring_pet_brief_with_arrow;
using json = nlohmann::json;

// Opens the three brief popups with the payload each one expects and follows them over time or
// through their buttons. The reveal tests add up the waits given to run, because the buttons and
// the tap outside become available at different moments. Whether equipping works depends on the
// owned pets, so own_pet has to come before the brief is opened, and worn reads the result back
// from the pet. The browsing test compares the arrow captions with positions in the popup's own
// list.
class ring_pet_brief_popups_test : public ring_pet_screens_fixture {
 protected:
  // Packs the json options and the item, itself wrapped in a std::any, into one pair. A std::any
  // is only readable as its exact stored type, so both the nesting and the pair type belong to the
  // contract with the popup.
  std::shared_ptr<ring_pet_brief> open_brief(int in_inventory_index, bool in_need_ani) {
    const std::any item(items().get_info_using_inventory_index(in_inventory_index));
    return open<ring_pet_brief>(popup_enums::POPUP_RING_PET_BRIEF,
                                std::any(std::make_pair(json{{"need_ani", in_need_ani}}, item)), 0);
  }
  // The alpha check is needed because an object that is fading in is already visible. A missing
  // object counts as not shown.
  static bool shown(const std::shared_ptr<platform::display_object>& in_obj) {
    return in_obj && in_obj->visible() && in_obj->alpha() > 0.99f;
  }
  // Joins the left and right captions into one string, so a single comparison covers both. It
  // gives the word hidden when the arrows are switched off.
  static std::string arrow_texts(const std::shared_ptr<ring_pet_brief_with_arrow>& in_w) {
    const auto& a = in_w->arrows();
    if (!a->visible()) return "hidden";
    return a->arrow_left()->txt()->text() + "|" + a->arrow_right()->txt()->text();
  }
  // Follows the pet's entry for dungeon index -1 without null checks, so PET has to be owned
  // before this is called.
  int worn() const { return pets().get_item(PET)->get_ring_pet_info_using_dungeon_index(-1)->get_inventory_index(); }
};

TEST_F(ring_pet_brief_popups_test, the_reveal_brings_the_buttons_at_its_end) {
  ASSERT_TRUE(own_pet(PET, 5));
  const int unique = own(1, 0);
  auto w = open_brief(unique, true);
  ASSERT_TRUE(w);
  run(600);
  EXPECT_FALSE(w->btn_close()->visible());
  EXPECT_FALSE(w->btn_equip()->visible());
  EXPECT_FALSE(w->is_touch_outside_enabled());
  // At 1800 ms in total, taps outside are still refused. The next wait brings the sum to 2800 ms,
  // which covers the fade-in and the 2000 ms after it.
  run(1200);
  EXPECT_FALSE(w->is_touch_outside_enabled());
  run(1000);
  EXPECT_TRUE(w->is_touch_outside_enabled()) << "2000 ms after the fade-in";
  // The buttons are checked only after 6800 ms in total, since they arrive at the end of the
  // reveal, well after taps outside are accepted.
  run(4000);
  EXPECT_TRUE(shown(w->btn_close()));
  EXPECT_TRUE(shown(w->btn_equip())) << "the bound pet is owned";
  EXPECT_EQ(w->view()->txt_name()->text().find("???"), std::string::npos);
  EXPECT_TRUE(capture("ring_pet_brief_80_revealed.png"));
  tap(*w->btn_equip());
  // The brief was opened with an inventory index, and the pet must now wear that very item and not
  // merely one of the same kind.
  EXPECT_EQ(worn(), unique);
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(ring_pet_brief_popups_test, a_ring_pet_no_owned_pet_can_wear_gets_only_the_close_button) {
  ASSERT_TRUE(own_pet(PET, 5));
  auto w = open_brief(own(0), true);
  ASSERT_TRUE(w);
  // Long enough for the whole reveal, so the missing equip button is not just one that has yet to
  // appear.
  run(6000);
  EXPECT_TRUE(shown(w->btn_close()));
  EXPECT_FALSE(w->btn_equip()->visible());
  // Without the reveal both are on screen at once, but the equip button does nothing.
  popups().hide_all();
  run(700);
  auto plain = open_brief(own(2), false);  // pet 15 not owned
  ASSERT_TRUE(plain);
  run(700);
  EXPECT_TRUE(plain->btn_equip()->visible());
  EXPECT_TRUE(plain->is_touch_outside_enabled());
  tap(*plain->btn_equip());
  // The refused equip leaves the popup open, so the player can still leave through the close
  // button.
  EXPECT_FALSE(gone(plain));
  tap(*plain->btn_close());
  run(700);
  EXPECT_TRUE(gone(plain));
}

TEST_F(ring_pet_brief_popups_test, without_a_ring_pet_the_brief_closes_at_once) {
  auto w = open<ring_pet_brief>(popup_enums::POPUP_RING_PET_BRIEF,
                                std::any(std::make_pair(json{{"need_ani", true}}, std::any())), 0);
  // The reveal is asked for, yet 100 ms are enough: with an empty item the popup closes without
  // playing it.
  run(100);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_RING_PET_BRIEF));
}

TEST_F(ring_pet_brief_popups_test, the_unowned_brief_opens_for_any_index) {
  auto w = open<ring_pet_brief_not_have>(popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE, std::any(int32_t{1}));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->ring_pet_index(), 1);
  EXPECT_EQ(w->view()->txt_name()->text(), rp::ring_pet_manager::getInstance().get_data(1)->name());
  EXPECT_TRUE(capture("ring_pet_brief_81.png"));
  popups().hide_all();
  run(700);
  // Only the opening is checked for 999. The name is compared just for index 1, whose record is
  // looked up above.
  auto none = open<ring_pet_brief_not_have>(popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE, std::any(int32_t{999}));
  ASSERT_TRUE(none);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE));
}

TEST_F(ring_pet_brief_popups_test, the_arrows_browse_the_pool_and_wrap) {
  auto w = open<ring_pet_brief_with_arrow>(popup_enums::POPUP_RING_PET_BRIEF_WITH_ARROW,
                                           std::any(json{{"ring_pet_index", -1}, {"composition_type", 0}}));
  ASSERT_TRUE(w);
  // The 11 entries have positions 0 to 10, while the captions count from 1. At position 0 the left
  // arrow therefore names 11, the last entry, and the right arrow names 2.
  ASSERT_EQ(w->list().size(), 11);
  EXPECT_EQ(w->ring_pet_index(), 0) << "the normal ring pet heads the list";
  EXPECT_EQ(arrow_texts(w), "11|2");
  EXPECT_TRUE(capture("ring_pet_brief_84.png"));
  tap(*w->arrows()->arrow_left());
  // Going left from position 0 wraps to position 10, whose neighbours carry the captions 10 and 1.
  EXPECT_EQ(w->ring_pet_index(), w->list().get_equipment_index(10));
  EXPECT_EQ(arrow_texts(w), "10|1");
  tap(*w->arrows()->arrow_right());
  EXPECT_EQ(w->ring_pet_index(), 0);
  popups().hide_all();
  run(700);

  // A ring pet of another pool shows without arrows; a pool below 0 browses the table.
  const int other = 40;  // a unique ring pet of a later pool
  auto foreign = open<ring_pet_brief_with_arrow>(popup_enums::POPUP_RING_PET_BRIEF_WITH_ARROW,
                                                 std::any(json{{"ring_pet_index", other}, {"composition_type", 0}}));
  ASSERT_TRUE(foreign);
  // A result of -1 means the list does not contain the ring pet, so there is no position to browse
  // from and the arrows stay hidden.
  EXPECT_EQ(foreign->list().get_item_index(other), -1);
  EXPECT_EQ(arrow_texts(foreign), "hidden");
  popups().hide_all();
  run(700);
  auto all = open<ring_pet_brief_with_arrow>(popup_enums::POPUP_RING_PET_BRIEF_WITH_ARROW,
                                             std::any(json{{"ring_pet_index", -1}, {"composition_type", -1}}));
  ASSERT_TRUE(all);
  // This is the number of entries the whole table gives, so it has to change along with the table.
  EXPECT_EQ(all->list().size(), 61);
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test
