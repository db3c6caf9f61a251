// The pet star-up and transcendence pages: what they show for a pet, the confirmation
// and the messages their taps open, and what the pet manager does on confirming.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/page_info.h"
#include "contents/pet/contents/growth/star_up/star_up.h"
#include "contents/pet/contents/growth/transcedence/transcedence.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/display/display_renderer.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "support/harness.h"
#include "support/ui_fixture.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

namespace growth = vesk::contents::pet::contents::growth;
using growth::star_up::star_up;
using growth::transcedence::transcedence;
using vesk::common_lib::popup::popup_enums;
using vesk::obj::pet::logic::info::pet_info_manager;

// Whether some text field under the node holds the text.
bool shows_text(const vesk::platform::display_object& in_node, const std::string& in_text) {
  // A part of the field's text is enough, so "3,300" is found inside a longer sentence. A field
  // that does not match falls through to the container check.
  if (auto* field = dynamic_cast<const vesk::platform::text_field*>(&in_node))
    if (field->visible() && field->text().find(in_text) != std::string::npos) return true;
  // Searches depth first and skips a hidden child with everything under it. The tests rely on
  // this: hiding a page leaves only the popup's texts to be found.
  if (auto* box = dynamic_cast<const vesk::platform::display_object_container*>(&in_node))
    for (int i = 0; i < box->num_children(); ++i)
      if (auto child = box->get_child_at(i); child && child->visible() && shows_text(*child, in_text)) return true;
  return false;
}

// Holds both pages on one stage and gives them the same pet. A test calls own, then fill, then a
// page's handler, and asks popup_shown which window came up. It calls on_confirm directly in place
// of pressing the button in the confirmation, so closing that window and confirming are separate
// steps.
class growth_pages : public ui_test::ui_fixture {
 protected:
  void SetUp() override {
    ui_fixture::SetUp();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    vesk::obj::pet::logic::data::local_data::getInstance().clear();
    (void)pet_info_manager::getInstance().reset();
    auto atlas = vesk::platform::placeholder::make_atlas("pet_card");
    star_ = star_up::create(atlas);
    trans_ = transcedence::create(atlas);
    star_->set_position(100, 100);
    trans_->set_position(100, 400);
    stage_->add_child(star_);
    stage_->add_child(trans_);
    star_->show();
    trans_->show();
  }
  void TearDown() override {
    star_->dispose();
    trans_->dispose();
    ui_fixture::TearDown();
  }
  static vesk::obj::pet::logic::info::pet_info& own(int in_pet, int in_star) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    EXPECT_NE(pet, nullptr);
    pet->set_star(in_star);
    return *pet;
  }
  bool fill(int in_pet) {
    const growth::page_info info{in_pet, false, 20};
    // Both calls run before the results are joined. Writing them in one && expression would leave
    // the second page unfilled whenever the first refused.
    const bool a = star_->set_info(info);
    const bool b = trans_->set_info(info);
    return a && b;
  }
  static vesk::logic::user::user_data& wallet() { return vesk::logic::user::user_data::getInstance(); }
  bool popup_shown(unsigned in_kind) {
    // Gives the window time to open before it is looked for. This also makes a false answer mean
    // that nothing came up, not that it was too early.
    pump(600);
    return vesk::ui::popup::gpu::popup_manager::getInstance().is_show(in_kind);
  }
  void close_popups() {
    (void)vesk::ui::popup::gpu::popup_manager::getInstance().hide_all();
    // Lets the closing finish, so that the next popup_shown cannot find the window of an earlier
    // step.
    pump(600);
  }
  static const std::string& text(const char* in_key) {
    return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }

  std::shared_ptr<star_up> star_;
  std::shared_ptr<transcedence> trans_;
};

TEST_F(growth_pages, star_up_shows_the_next_star_and_its_price) {
  // Each pair is the current star and the items needed for the next: going from star 3 to 4 takes
  // 10.
  const std::pair<int, int> prices[] = {{1, 2}, {2, 4}, {3, 10}, {4, 20}};
  // Each star gets a pet of its own, 0 to 3, and the loop leaves pet at 4 for the five-star case.
  int pet = 0;
  for (const auto& [star, items] : prices) {
    own(pet, star);
    ASSERT_TRUE(fill(pet));
    EXPECT_TRUE(star_->txt_star_next()->visible()) << star;
    EXPECT_EQ(star_->txt_star_next()->text(),
              vesk::logic::lang::lang_manager::fill(text("STAR_COUNT"), {std::to_string(star + 1)}));
    EXPECT_TRUE(star_->btn_star_add()->visible());
    EXPECT_EQ(star_->btn_star_add()->cost(), items) << star;
    ++pet;
  }
  own(pet, 5);
  ASSERT_TRUE(fill(pet));
  EXPECT_FALSE(star_->txt_star_next()->visible());
  EXPECT_FALSE(star_->btn_star_add()->visible());
  EXPECT_FALSE(star_->set_info(growth::page_info{40, false, 20})) << "not owned";
}

TEST_F(growth_pages, star_up_confirms_with_the_refund_then_the_manager_checks_the_items) {
  auto& pet = own(0, 3);
  // Three reinforcement levels at three stars cost 3,300 rebirth points in total, which is the
  // refund expected below.
  pet.set_reinforcement_lv(3);
  ASSERT_TRUE(fill(0));
  EXPECT_EQ(star_->refund(), 3300);
  EXPECT_EQ(vesk::logic::formula::formula_manager::getInstance().get_total_rebirth_point(3, 3), 3300);
  ASSERT_TRUE(star_->on_star_add()) << "the confirmation opens whatever is held";
  EXPECT_TRUE(popup_shown(popup_enums::POPUP_COMMON_CONFIRM));
  // The amount is searched with its thousands separator, as the popup prints it.
  EXPECT_TRUE(shows_text(*stage_, "3,300")) << "the confirmation names the refund";
  close_popups();

  // Confirming without the items: the manager's message, nothing changes.
  EXPECT_FALSE(star_->on_confirm());
  EXPECT_TRUE(popup_shown(popup_enums::POPUP_COMMON));
  // The search covers the whole stage. With the page hidden, a match cannot come from the page's
  // own text and must be in the popup.
  star_->set_visible(false);
  EXPECT_TRUE(shows_text(*stage_, text("STAR_UP_POINT_NOT_ENOUGH")));
  star_->set_visible(true);
  EXPECT_EQ(pet.star(), 3);
  EXPECT_EQ(pet.reinforcement_lv(), 3);
  close_popups();

  // Exactly the 10 items that three stars need.
  wallet().star_add_item_add(10, "test", true);
  // Read before confirming, so that the refund is measured as a difference.
  const double points = wallet().rebirth_point();
  ASSERT_TRUE(star_->on_confirm());
  EXPECT_EQ(pet.star(), 4);
  // A star-up sets the reinforcement back to 0, and the points spent on it return to the wallet.
  EXPECT_EQ(pet.reinforcement_lv(), 0);
  EXPECT_EQ(wallet().rebirth_point() - points, 3300);
  ASSERT_TRUE(fill(0));
  EXPECT_EQ(star_->btn_star_add()->cost(), 20);
}

TEST_F(growth_pages, transcendence_shows_its_price_and_checks_stars_cards_then_rubies) {
  auto& four = own(0, 4);
  // Plenty of cards, so that the star count is the only thing that can refuse this pet.
  four.set_card_count(50);
  ASSERT_TRUE(fill(0));
  EXPECT_FALSE(trans_->btn_transcedence()->enabled()) << "four stars";
  EXPECT_TRUE(trans_->btn_transcedence()->visible());
  EXPECT_TRUE(trans_->txt_star_desc()->visible());
  EXPECT_EQ(trans_->btn_transcedence()->cost(), 200);
  EXPECT_NE(trans_->txt_desc()->text().find("200"), std::string::npos) << "the rise per level";
  // The button is disabled, but the handler called directly still answers with a message.
  EXPECT_FALSE(trans_->on_transcedence());
  EXPECT_TRUE(popup_shown(popup_enums::POPUP_COMMON));
  // Hidden for the same reason as in the star-up test: the page shows a star text of its own.
  trans_->set_visible(false);
  EXPECT_TRUE(shows_text(*stage_, text("TRANSCEDENCE_STAR_DESC"))) << "the message";
  trans_->set_visible(true);
  close_popups();

  auto& five = own(1, 5);
  // One step below the last level. The price is 2,000 here against 200 for the pet above, and the
  // step needs 20 cards.
  five.set_transcedence_lv(9);
  five.set_card_count(19);
  ASSERT_TRUE(fill(1));
  EXPECT_TRUE(trans_->btn_transcedence()->enabled());
  EXPECT_FALSE(trans_->txt_star_desc()->visible());
  EXPECT_EQ(trans_->btn_transcedence()->cost(), 2000);
  EXPECT_FALSE(trans_->on_transcedence()) << "19 cards of 20";
  EXPECT_TRUE(popup_shown(popup_enums::POPUP_COMMON));
  EXPECT_TRUE(shows_text(*stage_, text("TRANSCEDENCE_CARD_SHORATGE")));
  close_popups();

  // The card check now passes, which lets the call reach the ruby check. Each step of the test
  // removes just one obstacle.
  five.set_card_count(20);
  wallet().ruby_add(1999, "test", true);
  EXPECT_FALSE(trans_->on_transcedence()) << "1,999 rubies of 2,000";
  EXPECT_FALSE(popup_shown(popup_enums::POPUP_COMMON_CONFIRM));

  wallet().ruby_add(1, "test", true);
  ASSERT_TRUE(trans_->on_transcedence());
  EXPECT_TRUE(popup_shown(popup_enums::POPUP_COMMON_CONFIRM));
  close_popups();
  ASSERT_TRUE(trans_->on_confirm());
  EXPECT_EQ(five.transcedence_lv(), 10);
  // The step takes all 20 cards and all 2,000 rubies, so both end at 0.
  EXPECT_EQ(five.card_count(), 0);
  EXPECT_EQ(wallet().ruby(), 0);
  // Each transcendence level raises the level limit by 200 over the base of 300, which gives 2,300
  // at level 10.
  EXPECT_EQ(five.lv_max(), 300 + 200 * 10);
  ASSERT_TRUE(fill(1));
  // Level 10 is the last, so no next level and no button remain.
  EXPECT_FALSE(trans_->txt_level_next()->visible());
  EXPECT_FALSE(trans_->btn_transcedence()->visible());

  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  // Goes back to the four-star pet, so the picture has a next star and a transcendence button to
  // show.
  ASSERT_TRUE(fill(0));
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*stage_, std::string(VESK_BINARY_DIR "/screens/pet_star_up_pages.png")));
}

}  // namespace
