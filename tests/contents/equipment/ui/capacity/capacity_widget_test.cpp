// The equipment inventory's capacity line: the count over the slots, the plus button
// until 300 slots, the purchase confirmation and the refresh on "buy_add_max".
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/capacity/equipment_capacity.h"
#include "contents/equipment/ui/item_actions_fixture.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::equipment_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::capacity::equipment_capacity;

class capacity_widget : public item_actions_fixture {
 protected:
  std::shared_ptr<equipment_capacity> make() {
    auto widget = equipment_capacity::create(platform::placeholder::make_atlas("equipment")->get_texture("count_bg"),
                                             platform::placeholder::make_atlas("equipment")->get_texture("btn_plus"));
    widget->set_position(600, 300);
    stage_->add_child(widget);
    widget->refresh();
    return widget;
  }
};

TEST_F(capacity_widget, counts_every_type_and_offers_the_next_slots_at_their_price) {
  // 87 items over three types.
  for (int i = 0; i < 87; ++i) ASSERT_GE(add(i % 3, 0), 0);
  auto widget = make();
  EXPECT_EQ(widget->txt_count()->text(), "87/100");
  EXPECT_TRUE(widget->btn_plus()->visible());
  // The count's letters end well before the button (a shrunk window draws them wider).
  auto& count = *widget->txt_count();
  const auto letters = count.text_bounds();
  EXPECT_LE(count.x() + letters.x + letters.width + 8, widget->btn_plus()->get_bounds(widget.get()).x);
  tap(*widget->btn_plus());
  run(700);
  ASSERT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  // The price of the next 20 slots is 200 star stones.
  auto box = popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM);
  EXPECT_TRUE(has_text(box.get(), "200"));
  EXPECT_TRUE(has_text(box.get(), "20칸"));
  EXPECT_TRUE(capture("equipment_capacity_confirm.png"));
}

TEST_F(capacity_widget, at_300_slots_the_button_hides_and_taps_open_nothing) {
  auto widget = make();
  ASSERT_TRUE(inventory().set_max_count(300, false));
  // A purchase elsewhere reaches the widget through "buy_add_max".
  eq::equipment_manager::getInstance().dispatch_event(eq::equipment_manager::EVENT_BUY_ADD_MAX, -1);
  EXPECT_EQ(widget->txt_count()->text(), "0/300");
  EXPECT_FALSE(widget->btn_plus()->visible());
  tap(*widget->img_bg());
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
}

}  // namespace
}  // namespace vesk::equipment_screens_test
