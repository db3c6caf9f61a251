// The pet reinforcement page: the next level's price in rebirth points, the payment of
// one reinforcement and its refusal when the points fall short, and no button at the cap.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/page_info.h"
#include "contents/pet/contents/growth/reinforcement/reinforcement.h"
#include "contents/pet/contents/growth/worn_equipment_fakes.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/ui/stat_lv_up/stat_group.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "support/screen_stage.h"
#include "support/ui_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace growth = vesk::contents::pet::contents::growth;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::ui::popup::gpu::popup_manager;

// Checks the reinforcement page's price, payment, restore button and stat preview for one pet. A
// test adds the pet to the manager, calls fill and then uses the page's handlers or taps its
// buttons. Expected prices come from the same formula manager through cost, so the checks follow
// its values. A purchase is read back from the pet's level and the wallet, and a new fill comes
// before the next price is read.
class reinforcement_page : public ui_test::ui_fixture {
 protected:
  void SetUp() override {
    ui_fixture::SetUp();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    vesk::obj::pet::logic::data::local_data::getInstance().clear();
    (void)pet_info_manager::getInstance().reset();
    page_ = growth::reinforcement::reinforcement::create(vesk::platform::placeholder::make_atlas("pet_card"));
    stage_->add_child(page_);
    page_->show();
  }
  void TearDown() override {
    page_->dispose();
    ui_fixture::TearDown();
  }
  bool fill(int in_pet) { return page_->set_info(growth::page_info{in_pet, false, 20}); }
  // in_lv is the level the pet has now, not the one it is buying: cost(0, 3) is the price of going
  // from 0 to 1 at three stars.
  static double cost(int in_lv, int in_star) {
    return vesk::logic::formula::formula_manager::getInstance().get_reinforment_cost(in_lv, in_star);
  }

  std::shared_ptr<growth::reinforcement::reinforcement> page_;
};

TEST_F(reinforcement_page, pays_rebirth_points_for_one_level_and_hides_its_button_at_the_cap) {
  auto& wallet = vesk::logic::user::user_data::getInstance();
  auto* pet = pet_info_manager::getInstance().add_item(0, false);
  ASSERT_NE(pet, nullptr);
  pet->set_star(3);
  EXPECT_FALSE(fill(40)) << "not owned";
  ASSERT_TRUE(fill(0));
  // Read again after each later fill, to see the button as that fill left it.
  const auto& btn = page_->btn_reinforcement();
  EXPECT_TRUE(btn->visible());
  EXPECT_EQ(btn->pay_type(), 3);
  // The next step adds the price less one, which must not be negative.
  ASSERT_GE(cost(0, 3), 1);
  EXPECT_EQ(btn->cost(), cost(0, 3));
  EXPECT_NE(btn->cost_text().find(vesk::logic::lang::lang_manager::getInstance().get_text_using_str("REBIRTH_POINT")),
            std::string::npos);

  // Short by one point: refused, nothing taken.
  wallet.rebirth_point_add(cost(0, 3) - 1, "test", false);
  // A refused payment has to leave both sides alone, so the level and the points are each checked.
  EXPECT_FALSE(page_->on_reinforcement());
  EXPECT_EQ(pet->reinforcement_lv(), 0);
  EXPECT_EQ(wallet.rebirth_point(), cost(0, 3) - 1);

  // The wallet now holds exactly the price. That is enough, and the payment brings it down to 0.
  wallet.rebirth_point_add(1, "test", false);
  ASSERT_TRUE(page_->on_reinforcement());
  EXPECT_EQ(pet->reinforcement_lv(), 1);
  EXPECT_EQ(wallet.rebirth_point(), 0);
  // The page is filled again before the price is read. The pet is now at level 1, so the price is
  // cost(1, 3).
  ASSERT_TRUE(fill(0));
  EXPECT_EQ(btn->cost(), cost(1, 3)) << "the next level's price";
  EXPECT_NE(page_->txt_level()->text().find("+1"), std::string::npos);

  // The cap is set directly, without buying each level. The button disappears only with the fill
  // that follows.
  pet->set_reinforcement_lv(pet->reinforcement_lv_max());
  ASSERT_TRUE(fill(0));
  EXPECT_FALSE(btn->visible());
  EXPECT_FALSE(page_->on_reinforcement());
}

// The restore and its help open their window only through the joins of the window holding
// the page (the pet card's test): a page in no window opens nothing, even for an owned pet
// with a level to give back.
TEST_F(reinforcement_page, in_no_window_the_restore_and_its_help_open_nothing) {
  auto* pet = pet_info_manager::getInstance().add_item(0, false);
  ASSERT_NE(pet, nullptr);
  // Gives the restore something to return, so that a missing level is not why nothing opens.
  pet->set_reinforcement_lv(5);
  ASSERT_TRUE(fill(0));
  // Makes sure the page has an owned pet before the taps. Otherwise a page with no pet would pass
  // the checks below for another reason.
  ASSERT_TRUE(page_->shows_owned_pet());
  ASSERT_TRUE(page_->btn_restore() && page_->btn_help());
  // These are taps on the stage at the buttons, so the path from touch to handler is covered too.
  // The direct calls to on_restore follow further down.
  vesk::equipment_screens_test::tap_stage(*stage_, *page_->btn_restore()->btn());
  vesk::equipment_screens_test::tap_stage(*stage_, *page_->btn_help());
  // Gives a window time to appear. Checked at once, a popup that was still opening could be
  // missed.
  pump(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show_anyting());
  // With either argument the handler reports that it opened nothing.
  EXPECT_FALSE(page_->on_restore(false));
  EXPECT_FALSE(page_->on_restore(true));
  // A pet not owned: the page shows none, and its taps go nowhere either.
  EXPECT_FALSE(fill(40));
  // After a refused fill the page no longer counts as showing pet 0, even though pet 0 is still
  // owned.
  EXPECT_FALSE(page_->shows_owned_pet());
}

TEST_F(reinforcement_page, the_preview_wears_the_ring_and_ring_pet_of_the_cards_loadout) {
  using vesk::logic::services::registry;
  // The fakes must be installed before the fills, which work out the preview from the equipment
  // and ring-pet services.
  test_support::install_equipment_fake(std::make_shared<pet_test::worn_items>());
  registry::install<vesk::logic::services::ring_pet_service>(std::make_shared<pet_test::worn_ring_pets>());
  auto* pet = pet_info_manager::getInstance().add_item(0, false);
  ASSERT_NE(pet, nullptr);
  // The PvP loadout wears ring 7 and ring pet 4; the normal loadout wears nothing.
  const nlohmann::json ring = {{"3", 7}};
  const nlohmann::json ring_pet = 4;
  using vesk::obj::pet::logic::info::pet_info;
  // Only the PvP set is loaded. The fill with 20 therefore shows the bare stats, and the later one
  // with 34 shows the worn ones.
  ASSERT_TRUE(pet->get_equipment_info(pet_info::PVP_SET)->load(&ring));
  ASSERT_TRUE(pet->get_ring_pet_info(pet_info::PVP_SET)->load(&ring_pet));
  ASSERT_TRUE(fill(0));
  const auto bare = page_->stat_group()->row_texts();
  ASSERT_TRUE(page_->set_info(growth::page_info{0, false, 34}));
  const auto worn = page_->stat_group()->row_texts();
  // The sizes are checked first, because the rows are read by fixed index up to 4.
  ASSERT_EQ(worn.size(), bare.size());
  ASSERT_EQ(worn.size(), 5u);
  EXPECT_NE(worn[0], bare[0]) << "attack row wears ring 7";
  EXPECT_NE(worn[4], bare[4]) << "hp row wears ring pet 4";
  // The ring and ring pet touch only rows 0 and 4, so the rows between must match to the last
  // character.
  for (int row : {1, 2, 3}) EXPECT_EQ(worn[row], bare[row]);
}

}  // namespace
