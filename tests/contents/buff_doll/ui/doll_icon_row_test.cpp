// The HUD's buff doll row: which records get an icon and in what order, the labels in
// their largest unit, the countdown, the charge before a rebuild, and the popups the
// icons open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_manager.h"
#include "contents/buff_doll/logic/buff_doll_time_manager.h"
#include "contents/buff_doll/ui/buff_doll_icon.h"
#include "contents/buff_doll/ui/buff_doll_icon_group.h"
#include "contents/buff_doll/ui/buff_doll_popup.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::buff_doll::logic::buff_doll_info_manager;
using contents::buff_doll::logic::buff_doll_time_manager;
using contents::buff_doll::ui::buff_doll_icon;
using contents::buff_doll::ui::buff_doll_icon_group;

// Puts one icon row on the stage and compares it with the doll records behind it. Records are
// loaded straight into the store, and the row shows them only after a rebuild, asked for directly
// or through the manager's refresh event. Between rebuilds the clock counts the icons down while
// the records keep their old time, until a charge brings the two together. The row is disposed
// before the base fixture is torn down.
class doll_icon_row_test : public popups_fixture {
 public:
  void SetUp() override {
    popups_fixture::SetUp();
    row_ = buff_doll_icon_group::create();
    stage_->add_child(row_);
  }
  void TearDown() override {
    row_->dispose();
    row_.reset();
    popups_fixture::TearDown();
  }
  static void own(int in_type, int in_sec) {
    // Ordered: the records keep the order they were first added in.
    nlohmann::ordered_json all = buff_doll_info_manager::getInstance().save_info();
    nlohmann::ordered_json a = nullptr;
    // Type 3 marks a period and carries no ability; the gold doll gets ability 0 and the other
    // dolls get 40.
    if (in_type != 3) a = {{"i", in_type == 0 ? 0 : 40}, {"p", 1}, {"r", 0.15}, {"c", -1}, {"d", -1}};
    // A type that is already there is overwritten in place, and a new one goes to the end.
    all[std::to_string(in_type)] = {{"r_s", in_sec}, {"a", a}};
    ASSERT_TRUE(buff_doll_info_manager::getInstance().load_info(&all));
  }
  std::vector<int> types() const {
    std::vector<int> out;
    for (const auto& icon : row_->icons()) out.push_back(icon->type());
    return out;
  }
  std::shared_ptr<buff_doll_icon_group> row_;
};

TEST_F(doll_icon_row_test, records_with_time_get_icons_in_record_order_55_apart) {
  EXPECT_FALSE(row_->visible()) << "no record";
  EXPECT_TRUE(row_->did_add_event());

  own(3, 900);
  row_->refresh();
  EXPECT_TRUE(row_->visible()) << "only the period marker: shown, empty";
  EXPECT_TRUE(row_->icons().empty());

  own(2, 60);
  own(1, 0);
  own(0, 899);
  row_->refresh();
  // The records stand in the order 3, 2, 1, 0. Type 3 is the marker and type 1 has 0 s, which
  // leaves 2 and 0.
  EXPECT_EQ(types(), (std::vector<int>{2, 0})) << "the marker and a doll without time get none";
  ASSERT_EQ(row_->icons().size(), 2U);
  EXPECT_EQ(row_->icons()[0]->x(), 0);
  // The offset counts icons, not records: the skipped doll 1 leaves no gap, so the second icon
  // stands at 55.
  EXPECT_EQ(row_->icons()[1]->x(), 55);
  EXPECT_EQ(row_->icons()[1]->remain_time(), 899);
  EXPECT_TRUE(capture("buff_doll_icon_row.png"));

  row_->set_visible_row(false);
  row_->set_visible_row(true);
  EXPECT_FALSE(row_->visible()) << "only a rebuild shows it again";
  row_->refresh();
  EXPECT_TRUE(row_->visible());
}

TEST_F(doll_icon_row_test, labels_show_the_largest_unit) {
  auto& texts = logic::lang::lang_manager::getInstance();
  using logic::lang::lang_enum;
  struct row {
    int sec;
    std::string shown;
  };
  // The rows sit on both sides of each change of unit, and the remainder is cut off, not rounded:
  // 899 s is 14 min 59 s and shows 14. The unit texts come from the language table, so the test
  // holds in whichever language is set.
  const std::vector<row> rows{
      {59, "59" + texts.get_text(lang_enum::TIME_SEC_BRIEF2)},
      {60, "1" + texts.get_text(lang_enum::TIME_MIN_BRIEF2)},
      {899, "14" + texts.get_text(lang_enum::TIME_MIN_BRIEF2)},
      {3599, "59" + texts.get_text(lang_enum::TIME_MIN_BRIEF2)},
      {3600, "1" + texts.get_text(lang_enum::TIME_HOUR_BRIEF2)},
      {86399, "23" + texts.get_text(lang_enum::TIME_HOUR_BRIEF2)},
      {86400, "1" + texts.get_text(lang_enum::TIME_DAY_BRIEF2)},
      {2592000, "30" + texts.get_text(lang_enum::TIME_DAY_BRIEF2)},
  };
  // One icon goes through all the rows, so each label has to replace the one before it.
  auto icon = buff_doll_icon::create(0);
  for (const auto& r : rows) {
    icon->set_remain_time(r.sec);
    EXPECT_EQ(icon->txt_time()->text(), r.shown) << r.sec;
    EXPECT_TRUE(icon->visible());
  }
  icon->set_remain_time(0);
  EXPECT_FALSE(icon->visible());
  EXPECT_EQ(icon->txt_time()->text(), rows.back().shown) << "the label stays as it was";
  icon->dispose();
}

TEST_F(doll_icon_row_test, the_clock_counts_the_icons_down_and_a_refresh_charges_before_rebuilding) {
  own(0, 100);
  own(2, 2);
  row_->refresh();
  auto& clock = buff_doll_time_manager::getInstance();
  ASSERT_TRUE(clock.start_timer());
  // After 2 s the icons stand at 98 and 0.
  run(2000);
  ASSERT_EQ(row_->icons().size(), 2U);
  EXPECT_EQ(row_->icons()[0]->remain_time(), 98);
  EXPECT_FALSE(row_->icons()[1]->visible()) << "at 0 the icon hides but keeps its place";
  EXPECT_EQ(buff_doll_info_manager::getInstance().get_item(0)->remain_sec(), 100) << "records are not touched";

  run(28000);
  // 30 s have been counted by now. The charge runs before the rebuild: doll 0 goes from 100 to 70
  // and doll 2, with 2 s, is dropped. A rebuild that came first would read the uncharged records
  // and put the icon back to 100.
  contents::buff_doll::logic::buff_doll_manager::getInstance().dispatch_refresh();
  EXPECT_EQ(buff_doll_info_manager::getInstance().get_item(0)->remain_sec(), 70);
  EXPECT_FALSE(buff_doll_info_manager::getInstance().get_item(2)) << "the charge dropped the spent doll";
  ASSERT_EQ(row_->icons().size(), 1U);
  EXPECT_EQ(row_->icons()[0]->remain_time(), 70);
}

TEST_F(doll_icon_row_test, the_icons_open_the_detail_or_the_knights_choice_during_a_period) {
  struct row {
    int type;
    bool period;
    unsigned kind;
  };
  // Only the knight doll during a period leads to the choice window; the gold doll in a period and
  // the dolls outside one lead to the detail.
  for (const auto& r : std::vector<row>{{1, true, popup_enums::POPUP_BUFF_DOLL_SELECT},
                                        {1, false, popup_enums::POPUP_BUFF_DOLL_DETAIL},
                                        {0, true, popup_enums::POPUP_BUFF_DOLL_DETAIL},
                                        {2, false, popup_enums::POPUP_BUFF_DOLL_DETAIL}}) {
    // Loading adds to what is held, so without the reset a doll or period marker of the previous
    // row would still be there.
    ASSERT_TRUE(buff_doll_info_manager::getInstance().reset());
    own(r.type, 900);
    if (r.period) own(3, 900);
    row_->refresh();
    // The period marker gets no icon, so the single icon belongs to the doll under test.
    ASSERT_EQ(row_->icons().size(), 1U);
    tap(*row_->icons()[0]->img_touch());
    run(700);
    auto& pm = ui::popup::gpu::popup_manager::getInstance();
    EXPECT_TRUE(pm.is_show(r.kind)) << r.type << " period " << r.period;
    // Both windows share this base class, so one cast serves either kind and gives access to the
    // doll type passed on by the icon.
    auto w = std::dynamic_pointer_cast<contents::buff_doll::ui::buff_doll_popup>(registered(r.kind));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->buff_doll_type(), r.type);
    // Closes the window before the next row, since three of the rows expect the same kind and one
    // left open would pass for a new one.
    ui::popup::gpu::popup_manager::getInstance().hide_all();
    run(700);
  }
}

}  // namespace
}  // namespace vesk::popups_test
