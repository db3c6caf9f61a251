// The buff animal's ability choice (kind 105): which animals it opens for, the levelled
// ratios it lists, and moving the active ability.
#include "contents/animal/animal_buff_select/animal_buff_select.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/ability_list/ability_item.h"
#include "ui/common/ability_list/ability_list.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::animal::animal_buff_select::animal_buff_select;
using obj::animal::logic::info::animal_info_manager;

class animal_buff_select_test : public popups_fixture {
 public:
  // Replaces the owned animals with animal 0 at level 1 and the given one. in_index must not be 0,
  // because that key is already taken by the fixed row. A failed assertion in here ends only this
  // helper, and the calling test goes on.
  static void own(int in_index, int in_lv, int in_selected) {
    nlohmann::ordered_json all = {
        {"0", {{"i", 0}, {"l", 1}, {"s_b_i", -1}, {"p", 0}}},
        {std::to_string(in_index), {{"i", in_index}, {"l", in_lv}, {"s_b_i", in_selected}, {"p", 0}}}};
    ASSERT_TRUE(animal_info_manager::getInstance().load_info(all));
  }
};

TEST_F(animal_buff_select_test, it_opens_only_for_an_owned_buff_animal) {
  own(1, 1, 210);
  for (int index : {0, 2, 5}) {  // touch animal, attack animal, a buff animal not owned
    auto w = open_kind<animal_buff_select>(popup_enums::POPUP_ANIMAL_BUFF_SELECT, index);
    EXPECT_TRUE(gone(w)) << index;
  }
  // Animal 1 is the one loaded above, so the same call that was refused for the others now keeps
  // its popup.
  auto w = open_kind<animal_buff_select>(popup_enums::POPUP_ANIMAL_BUFF_SELECT, 1);
  EXPECT_FALSE(gone(w));
  EXPECT_EQ(w->animal_index(), 1);
  EXPECT_FALSE(w->txt_title()->text().empty());
}

TEST_F(animal_buff_select_test, rows_show_the_levelled_ratios_and_a_tap_moves_the_active_ability) {
  // Lampa at level 3: 5% per ability plus 0.5% for each level above 1.
  own(1, 3, 216);
  auto w = open_kind<animal_buff_select>(popup_enums::POPUP_ANIMAL_BUFF_SELECT, 1);
  ASSERT_TRUE(w && w->list());
  const auto& rows = w->list()->items();
  ASSERT_EQ(rows.size(), 5U);
  // Level 3 is two levels above 1, so the ratio is 5 + 2 * 0.5 = 6 percent.
  EXPECT_NE(rows[0]->txt()->text().find("6%"), std::string::npos) << rows[0]->txt()->text();
  EXPECT_FALSE(rows[0]->is_selected());
  EXPECT_TRUE(rows[1]->is_selected()) << "the owned animal's active ability";
  // The active row takes no touch, so the active ability cannot be chosen a second time.
  EXPECT_FALSE(rows[1]->touchable());
  EXPECT_TRUE(capture("animal_buff_select_popup.png"));
  // Kept as a bare address for an identity check only; the popup still owns the model.
  auto* model = w->model().get();
  ASSERT_TRUE(model);
  ASSERT_TRUE(w->refresh());
  EXPECT_EQ(w->model().get(), model) << "a second refresh keeps the model";

  tap(*rows[2]);
  run(100);
  // Compares the stored choice with the index of the tapped row, so the test does not depend on a
  // fixed ability number. The row flags below then show that the selection moved and was not
  // merely added.
  EXPECT_EQ(animal_info_manager::getInstance().get_item(1)->select_buff_ability_index(), rows[2]->ability_index());
  EXPECT_TRUE(rows[2]->is_selected());
  EXPECT_FALSE(rows[1]->is_selected());
  EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE));
}

}  // namespace
}  // namespace vesk::popups_test
