// The pick result popup: the picked pet's brief card (new, duplicate, or in a party),
// the stat panel toggle, refreshes for its own pet only, a missing pet, and the pet-take
// tutorials' request for the party button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/card_brief/card_brief.h"
#include "contents/pet/contents/stat.h"
#include "contents/pet/pet_pick/pet_pick.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/card/btn_stat.h"
#include "ui/common/page_arrow.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace svc = vesk::logic::services;
using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::pet_pick::pet_pick;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;

// Opens the popup through the popups fixture, changes the owned pet's record or the party,
// dispatches a refresh and reads the result back from the card. The popup doesn't follow the
// record by itself, so a changed record counts only once a refresh has been dispatched. The
// tutorial test swaps in this recorder, which keeps the steps it was offered, the last object
// handed over and the number of ends, and the test reads them after the popup has opened.
struct pick_tutorial : svc::null_tutorial_service {
  const vesk::platform::display_object* target = nullptr;
  std::vector<int> steps;
  int ends = 0;
  bool next_step_if_playing(int in_a, int in_b) override {
    // Packs both numbers into one int, so step 4, 5 is stored as 45. This is unambiguous only
    // while in_b stays below 10: 4, 15 and 5, 5 would both give 55.
    steps.push_back(in_a * 10 + in_b);
    return true;
  }
  bool next_step_using_obj(const vesk::platform::display_object* in_obj, double, double, double, double) override {
    target = in_obj;
    return in_obj != nullptr;
  }
  bool end() override {
    ++ends;
    return true;
  }
};

class pet_pick_popup : public vesk::popups_test::popups_fixture {
 protected:
  // Pets and parties live in singletons, so both are emptied before each test; a party left over
  // with pet 9 would hide the party button.
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_party_info_manager::getInstance().reset();
  }
  std::shared_ptr<pet_pick> open(int in_pet) {
    return open_kind<pet_pick>(popup_enums::POPUP_PET_PICK, std::any(in_pet));
  }
};

TEST_F(pet_pick_popup, a_new_pet_shows_its_plain_name_and_the_party_button_a_duplicate_its_count) {
  auto* pet = pet_info_manager::getInstance().add_item(9, false);
  ASSERT_NE(pet, nullptr);
  auto w = open(9);
  ASSERT_FALSE(gone(w));
  const auto& card = *w->card();
  EXPECT_EQ(card.txt_name()->text().find('('), std::string::npos);
  EXPECT_TRUE(card.btn_party()->visible());
  EXPECT_FALSE(w->arrows()->visible());
  // The count alone changes nothing on the card; the text is read only after the refresh for pet
  // 9.
  pet->set_card_count(3);
  (void)pet_manager::getInstance().dispatch_refresh(9);
  EXPECT_NE(card.txt_name()->text().find('3'), std::string::npos) << card.txt_name()->text();
  // The record now says 5, but the refresh names pet 4. A popup that answered any refresh would
  // print 5 here and lose the 3.
  pet->set_card_count(5);
  (void)pet_manager::getInstance().dispatch_refresh(4);
  EXPECT_NE(card.txt_name()->text().find('3'), std::string::npos) << "another pet's refresh leaves the card";
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(0, 0, 9));
  (void)pet_manager::getInstance().dispatch_refresh(9);
  EXPECT_FALSE(card.btn_party()->visible()) << "a pet in a party has no party button";
}

TEST_F(pet_pick_popup, stat_requests_toggle_the_panel_and_the_group_follows) {
  ASSERT_NE(pet_info_manager::getInstance().add_item(9, false), nullptr);
  auto w = open(9);
  // Taken while the panel is closed, as the baseline for both the wider and the restored group.
  const double card_width = w->card()->card_width();
  tap(*w->card()->btn_stat()->btn());
  ASSERT_TRUE(w->stat_panel());
  EXPECT_TRUE(w->stat_panel()->visible());
  EXPECT_GT(w->group_width(), card_width);
  // The second tap hides the panel but keeps the object, which is why it can still be dereferenced
  // below.
  tap(*w->card()->btn_stat()->btn());
  EXPECT_FALSE(w->stat_panel()->visible());
  EXPECT_DOUBLE_EQ(w->group_width(), card_width);
}

TEST_F(pet_pick_popup, a_pet_without_a_record_closes_it_at_once) {
  // Pet 999 was never added after the reset in SetUp, so the popup finds no record to show.
  vesk::ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_PET_PICK, std::any(999));
  run(700);
  EXPECT_FALSE(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_PET_PICK));
}

TEST_F(pet_pick_popup, pet_take_tutorials_advance_and_get_the_party_button) {
  auto tutorial = std::make_shared<pick_tutorial>();
  // Must be installed before the popup opens, because step 45 is expected from the opening itself.
  svc::registry::install<svc::tutorial_service>(tutorial);
  ASSERT_NE(pet_info_manager::getInstance().add_item(9, false), nullptr);
  auto w = open(9);
  // Searches the list instead of comparing it whole, so other steps offered during opening do no
  // harm.
  EXPECT_NE(std::find(tutorial->steps.begin(), tutorial->steps.end(), 45), tutorial->steps.end());
  (void)tutorial->events().dispatch_event(vesk::platform::common_event(
      "event_change_tuto_state", vesk::common_lib::event::event_record{nlohmann::json{{"type", 31}}}));
  // Compares addresses: the tutorial must get the card's very own party button, not an equal one.
  EXPECT_EQ(tutorial->target, w->card()->btn_party().get());
  EXPECT_EQ(tutorial->ends, 0);
}

}  // namespace
