// The choice popups: the grid a choice card lists, the card popup's set effect button,
// and the confirmed choice announced once on the hub while both popups close.
#include <gtest/gtest.h>

#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/equipment_card_choice/equipment_card_choice.h"
#include "contents/equipment/ui/equipment_choice/equipment_choice.h"
#include "contents/equipment/ui/equipment_choice/list/item.h"
#include "contents/equipment/ui/equipment_choice/list/list.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/display/button.h"
#include "support/collection_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::equipment_screens_test {
namespace {

using contents::equipment::ui::equipment_card_choice::equipment_card_choice;
using contents::equipment::ui::equipment_choice::equipment_choice;
namespace choice_grid = contents::equipment::ui::equipment_choice::list;
namespace eq = contents::equipment::logic;
using kinds = common_lib::popup::popup_enums;
// A card type, not an equipment type: the records it lists have equipment type 2.
constexpr int RING_CARD = 14;
// One record with a set and one without, the two cases the set effect button tells apart.
constexpr int CHOICE_SET_WEAPON = 205, A_WEAPON = 44;

class choice_test : public collection_fixture {
 public:
  // Being registered does not mean that the popup is showing, so the open state decides; a closed
  // or missing confirmation gives null.
  std::shared_ptr<ui::popups::common_confirm::common_confirm> confirm_popup() {
    auto w =
        std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(registered(kinds::POPUP_COMMON_CONFIRM));
    return w && is_open(kinds::POPUP_COMMON_CONFIRM) ? w : nullptr;
  }
};

TEST_F(choice_test, a_card_lists_every_drawable_record_of_its_type_highest_grade_first) {
  auto& m = eq::equipment_manager::getInstance();
  const auto rings = choice_grid::list::entries(RING_CARD);
  ASSERT_EQ(rings.size(), 76u) << "20 D, 20 C, 12 B, 18 A and 6 SET rings";
  // Starts at the top grade and follows the list down, so a record may equal the one before it but
  // never exceed it.
  int last_grade = 4;
  for (int index : rings) {
    const auto r = m.get_data(index);
    EXPECT_TRUE(r->pick_enable()) << index;
    EXPECT_EQ(m.get_base_data(r->base_index())->type(), 2) << index;
    EXPECT_LE(r->grade(), last_grade) << index;
    last_grade = r->grade();
  }
  EXPECT_EQ(m.get_data(rings.front())->grade(), 4);
  EXPECT_EQ(m.get_data(rings.back())->grade(), 0);
  // Compares whole lists, so these cards must offer the same rings in the same order as well as
  // the same number.
  for (int card : {5, 8, 11}) EXPECT_EQ(choice_grid::list::entries(card), rings) << card;
  EXPECT_EQ(choice_grid::list::entries(12).size(), 58u);
  // A card type without a grid gives an empty list, which the popup relies on to open with no
  // cells.
  for (int card : {2, 15, -1}) EXPECT_TRUE(choice_grid::list::entries(card).empty()) << card;
}

TEST_F(choice_test, the_list_writes_its_card_type_and_a_cell_opens_the_card_over_it) {
  auto w = open<equipment_choice>(kinds::POPUP_EQUIPMENT_CHOICE, std::any(RING_CARD));
  ASSERT_TRUE(w && w->grid());
  // Opening the list stores its card type in the manager, outside the popup.
  EXPECT_EQ(eq::equipment_manager::getInstance().temp_pick_card_type(), RING_CARD);
  ASSERT_EQ(w->grid()->item_count(), 76u);
  // The cast does not check the type and passes a null cell through, so the assert below catches a
  // missing cell before it is tapped.
  auto cell = std::static_pointer_cast<choice_grid::item>(w->grid()->get_item(0));
  ASSERT_TRUE(cell && cell->btn_pic());
  EXPECT_TRUE(capture("equipment_choice_78.png"));
  tap(*cell->btn_pic());
  run(700);
  auto card = std::dynamic_pointer_cast<equipment_card_choice>(registered(kinds::POPUP_EQUIPMENT_CARD_CHOICE));
  ASSERT_TRUE(card && is_open(kinds::POPUP_EQUIPMENT_CARD_CHOICE));
  EXPECT_EQ(card->equipment_index(), cell->equipment_index());
  EXPECT_TRUE(is_open(kinds::POPUP_EQUIPMENT_CHOICE)) << "the list stays open below";
}

TEST_F(choice_test, a_card_type_without_records_leaves_the_list_open_and_empty) {
  // Sets a known value first, so that the last check shows that a card type without records does
  // not overwrite it.
  eq::equipment_manager::getInstance().set_temp_pick_card_type(RING_CARD);
  auto w = open<equipment_choice>(kinds::POPUP_EQUIPMENT_CHOICE, std::any(2));
  ASSERT_TRUE(w && is_open(kinds::POPUP_EQUIPMENT_CHOICE));
  EXPECT_EQ(w->grid()->info_index(), 0u);
  EXPECT_EQ(eq::equipment_manager::getInstance().temp_pick_card_type(), RING_CARD);
}

TEST_F(choice_test, the_set_effect_button_shows_for_set_records_unless_kind_40_is_open) {
  struct row {
    int equipment_index;
    bool set_open;
    bool shown;
  };
  // The third row repeats the first with the set effect popup already open, so only that popup can
  // account for the hidden button.
  for (const row& r :
       {row{CHOICE_SET_WEAPON, false, true}, row{A_WEAPON, false, false}, row{CHOICE_SET_WEAPON, true, false}}) {
    if (r.set_open) {
      ASSERT_TRUE(eq::equipment_manager::getInstance().show_set_effect(CHOICE_SET_WEAPON, -1));
    }
    run(700);
    auto w = open<equipment_card_choice>(kinds::POPUP_EQUIPMENT_CARD_CHOICE, std::any(r.equipment_index));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->btn_set()->visible(), r.shown) << r.equipment_index << " " << r.set_open;
    if (r.equipment_index == CHOICE_SET_WEAPON && !r.set_open) {
      EXPECT_TRUE(capture("equipment_card_choice_79.png"));
    }
    // Tapping leaves the set effect popup open, which the clean-up at the end of the pass has to
    // remove.
    if (r.shown) {
      tap(*w->btn_set());
      run(700);
      EXPECT_TRUE(is_open(kinds::POPUP_EQUIPMENT_SET_EFFECT));
    }
    // Closes whatever this row opened and waits it out. A set effect popup left over from the
    // first row would otherwise decide the button's state in the next.
    ui::popup::gpu::popup_manager::getInstance().hide_all_include_show_vec();
    run(1500);
  }
}

TEST_F(choice_test, a_confirmed_choice_is_announced_once_and_closes_both_popups) {
  // Must exist before the first tap, since it counts only what is dispatched while it listens; it
  // also keeps the last value sent.
  event_counter choices(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_EQUIPMENT_CHOICE);
  open<equipment_choice>(kinds::POPUP_EQUIPMENT_CHOICE, std::any(13));
  auto w = open<equipment_card_choice>(kinds::POPUP_EQUIPMENT_CARD_CHOICE, std::any(A_WEAPON));
  ASSERT_TRUE(w);
  // Cancelling the question sends nothing and the pick button works again.
  tap(*w->btn_pick());
  run(700);
  auto ask = confirm_popup();
  ASSERT_TRUE(ask);
  // Closing the question is the refusal. The count stays 0, and the second tap on the pick button
  // must bring the question up again.
  tap(*ask->btn_close());
  run(700);
  EXPECT_EQ(choices.count, 0);
  tap(*w->btn_pick());
  run(700);
  ask = confirm_popup();
  ASSERT_TRUE(ask && ask->btn_action());
  tap(*ask->btn_action()->btn());
  run(700);
  // Calls the confirmation once more after the popups have closed, standing in for a repeated
  // answer; the count must remain 1.
  w->confirm();
  EXPECT_EQ(choices.count, 1);
  EXPECT_EQ(choices.last, A_WEAPON);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_CARD_CHOICE));
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_CHOICE));
}

}  // namespace
}  // namespace vesk::equipment_screens_test
