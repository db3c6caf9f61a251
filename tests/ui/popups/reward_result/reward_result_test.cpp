// The reward result popup filled from reward records: rows in the recycling list, and a
// list payment that lists only what was granted.
#include "ui/popups/reward_result/reward_result.h"

#include <gtest/gtest.h>

#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/list_obj.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using obj::reward::logic::reward_data;
using obj::reward::logic::reward_manager;
using ui::popup::gpu::popup_manager;
using ui::popups::reward_result::reward_result;

// Drives the reward result popup through reward_manager and reads back what the window holds.
// Records go in either directly through show_result or as a payment through take_using_event; the
// fixture then lets the clock run and fetches the registered window, whose rows are compared with
// the manager's own reward texts. The detail popups are checked through popup_manager instead,
// since they are windows of other kinds. Both managers are singletons that outlast a test, so each
// test has to leave no popup behind.
class reward_result_test : public popups_fixture {
 protected:
  void TearDown() override {
    // Windows are hidden while the base fixture is still up; popup_manager is shared, so one left
    // open would otherwise reach the next test.
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  // Gives null when the slot is empty or holds a window of another class, so callers assert the
  // result before using it.
  std::shared_ptr<reward_result> shown() {
    // The window is looked up only after 700 ms of run time, not straight after the call that
    // shows it.
    run(700);
    return std::dynamic_pointer_cast<reward_result>(registered(popup_enums::POPUP_REWARD_RESULT));
  }
};

}  // namespace

TEST_F(reward_result_test, rows_come_from_the_records) {
  reward_manager::reward_list l;
  auto& m = reward_manager::getInstance();
  m.make_reward(2, 0, 1500, &l);
  m.make_reward(1, 0, 30, &l);
  m.make_reward(7, 0, 2, &l);
  m.make_reward(14, 1, 3, &l);
  // The index stays 0 while the amount grows from 10 to 21, so all twelve calls add to a single
  // record.
  for (int i = 0; i < 12; ++i) m.make_reward(24, 0, 10 + i, &l);  // merged into one row
  // Here the index differs on each call, which keeps the records apart even though the type is the
  // same.
  for (int i = 0; i < 12; ++i) m.make_reward(13, i, 1, &l);       // one row each
  // 4 single records + 1 merged + 12 separate = 17.
  ASSERT_EQ(l.size(), 17u);
  ASSERT_TRUE(m.show_result("이벤트 보상", l));
  auto p = shown();
  ASSERT_TRUE(p);
  ASSERT_EQ(p->rows().size(), 17u);
  EXPECT_EQ(p->rows()[0], m.str_reward(2, 0, 1500));
  // The amount is shown with a thousands separator, so a search for 1500 would not match this row.
  EXPECT_NE(p->rows()[0].find("1,500"), std::string::npos);
  EXPECT_NE(p->rows()[4].find("186"), std::string::npos);  // 10 + 11 + ... + 21
  EXPECT_EQ(p->txt_title()->text(), "이벤트 보상");
  ASSERT_TRUE(p->list_obj());
  EXPECT_TRUE(capture("reward_result_records.png"));
}

// The popup gets the records themselves: a prepared equipment or ring pet keeps the item
// it carries, and each row is the text of its record.
TEST_F(reward_result_test, the_popup_holds_the_records_themselves_with_their_prepared_items) {
  auto& m = reward_manager::getInstance();
  reward_manager::reward_list l = {std::make_shared<reward_data>(5, 12, 1, 1, std::any(std::string("prepared"))),
                                   std::make_shared<reward_data>(18, 3, 1, 1, std::any(7)), nullptr,
                                   std::make_shared<reward_data>(1, 0, 50)};
  ASSERT_TRUE(m.show_result("보상", l));
  auto p = shown();
  ASSERT_TRUE(p);
  ASSERT_EQ(p->records().size(), 3u) << "the null entry is skipped";
  ASSERT_EQ(p->rows().size(), 3u);
  // Index 2 is left out because it is the null entry; the popup's records 0, 1 and 2 therefore
  // match list entries 0, 1 and 3.
  const reward_data* given[] = {l[0].get(), l[1].get(), l[3].get()};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so the
    // assertion below can report it.
    const auto* r = std::any_cast<std::shared_ptr<reward_data>>(&p->records()[i]);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get(), given[i]) << "the record itself, not a copy";
    EXPECT_EQ(p->rows()[i], m.str_reward_using_data(given[i]));
  }
  // The record's extra data is itself a std::any, so two casts are needed: one to reach the
  // record, one to reach the string.
  EXPECT_EQ(std::any_cast<std::string>(
                std::any_cast<std::shared_ptr<reward_data>>(&p->records()[0])->get()->additional_data()),
            "prepared");
  EXPECT_EQ(p->rows()[2], m.str_reward(1, 0, 50));
}

TEST_F(reward_result_test, a_list_payment_shows_only_what_was_granted) {
  // Has to come before the payment, since the refusal of the type 13 record with index 5 depends
  // on this skill already being held.
  vesk::contents::skill::logic::info::skill_info_manager::getInstance().add_item(5, false,
                                                                                 false);  // already learned: refused
  reward_manager::reward_list l = {std::make_shared<reward_data>(13, 5, 1), std::make_shared<reward_data>(1, 0, 50),
                                   std::make_shared<reward_data>(2, 0, 0.5)};  // below 1 gold: refused
  // The call still reports success when only one of the three records is granted.
  ASSERT_TRUE(reward_manager::getInstance().take_using_event(&l, "쿠폰", true));
  auto p = shown();
  ASSERT_TRUE(p);
  ASSERT_EQ(p->rows().size(), 1u);
  EXPECT_EQ(p->rows()[0], reward_manager::getInstance().str_reward(1, 0, 50));
}

}  // namespace vesk::popups_test

namespace vesk::popups_test {

TEST_F(reward_result_test, detail_popups_open_from_the_icons) {
  auto& m = reward_manager::getInstance();
  auto& pm = popup_manager::getInstance();
  EXPECT_FALSE(m.show_detail_popup(18, 3, 1));  // ring pets open only through their own call
  EXPECT_FALSE(m.show_detail_popup(5, -1, 1));
  // An empty list is turned down with false.
  EXPECT_FALSE(m.show_result("t", {}));
  struct row {
    int type, index;
    unsigned kind;
    const char* png;
  };
  const row rows[] = {{5, 12, popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE, "reward_detail_equipment.png"},
                      {6, 2, popup_enums::POPUP_INGREDIENT_BRIEF, "reward_detail_ingredient.png"},
                      {8, 3, popup_enums::POPUP_MATERIAL_BRIEF, "reward_detail_material.png"},
                      {19, 0, popup_enums::POPUP_RING_PET_MATERIAL_BRIEF, "reward_detail_ring_pet_material.png"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.png);
    // The return value is not checked here; the popup kind found open afterwards decides the row.
    m.show_detail_popup(r.type, r.index, 1);
    run(700);
    EXPECT_TRUE(pm.is_show(r.kind));
    EXPECT_TRUE(capture(r.png));
    // Closes this row's popup and lets it finish before the next row opens its own.
    pm.hide_all();
    run(700);
  }
  // An extra object that is not an owned equipment item opens the unowned record's popup.
  EXPECT_TRUE(m.show_detail_popup(5, 12, 1, std::any(12)));
  run(700);
  EXPECT_FALSE(pm.is_show(popup_enums::POPUP_EQUIPMENT_BRIEF));
  EXPECT_TRUE(pm.is_show(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE));
  pm.hide_all();
  run(700);
  // The same ring pet index that show_detail_popup refused above opens through this call.
  m.show_detail_popup_ring_pet(3, {}, false, false, true);
  run(700);
  EXPECT_TRUE(pm.is_show(popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE));
}

}  // namespace vesk::popups_test
