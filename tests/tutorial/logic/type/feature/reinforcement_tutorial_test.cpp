// The reinforcement tutorial in the real lobby: started by the lobby's own check while
// the player holds a rebirth point, it leads through the heroine card, pet management
// and a pet's card to the start button; both reinforcements are free and the run is
// recorded once.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/ui/hero/card/btn_level_up.h"
#include "contents/equipment/ui/hero/card/card.h"
#include "contents/equipment/ui/hero/card/reinforcement.h"
#include "contents/equipment/ui/hero/hero_card/hero_card.h"
#include "contents/pet/contents/card/card.h"
#include "contents/pet/contents/growth/growth.h"
#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/reinforcement/reinforcement.h"
#include "contents/pet/contents/manage/manage.h"
#include "contents/pet/contents/manage/pet_have/list/item.h"
#include "contents/pet/contents/manage/pet_have/pet_have.h"
#include "contents/pet/contents/party/party.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "platform/display/image.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "support/tutorial_fixture.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::tutorial_test {
namespace {

using common_lib::popup::popup_enums;
using tutorial::tutorial_enum;

ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }

class reinforcement_tutorial : public tutorial_fixture {
 protected:
  static constexpr int PET = 1;

  void SetUp() override {
    tutorial_fixture::SetUp();
    ASSERT_TRUE(obj::pet::logic::data::local_data::getInstance().load_data());
    ASSERT_NE(obj::pet::logic::info::pet_info_manager::getInstance().add_item(PET, false), nullptr);
    // The lobby's earlier tutorials and story scenes are behind the player.
    auto& done = tutorial::tutorial_data_manager::getInstance();
    for (int id : {tutorial_enum::TYPE_INTRO_REMEMBRANCE, tutorial_enum::TYPE_INTRO, tutorial_enum::TYPE_PET_TAKE_1,
                   tutorial_enum::TYPE_DRAGON_STONE, tutorial_enum::TYPE_DRAGON_CLEAR, tutorial_enum::TYPE_TRIAL,
                   tutorial_enum::TYPE_TRIAL_CLEAR})
      done.push_data(id, false);
  }

  // The lobby shown and settled; it checks its tutorials as it shows.
  void enter_lobby() {
    auto& stages = common_lib::stage::stage_manager::getInstance();
    stages.set_stage_factory([](unsigned in_id) -> std::shared_ptr<common_lib::stage::stage_abstract> {
      if (in_id == 1) return stages::world::stage_world::create();
      return nullptr;
    });
    common_lib::layer::gpu::layer_manager::getInstance().add_obj(common_lib::layer::layer_enum::LAYER_STAGE,
                                                                 common_lib::stage::stage_manager::instance_ptr());
    stages.build_stages();
    ASSERT_TRUE(stages.change_stage(1));
    for (int i = 0; i < 300 && !mgr().is_playing(0); ++i) run(1000.0 / 60.0);
  }

  // Taps the hole the mask leaves open, in its middle across and at in_down of its height.
  void tap_hole(float in_down = 0.5F) {
    const auto& mask = mgr().gpu_mask();
    ASSERT_TRUE(mask);
    using part = tutorial::ui::gpu_mask::part;
    const auto& left = mask->rect_of(part::LEFT);
    const auto& top = mask->rect_of(part::TOP);
    const auto& right = mask->rect_of(part::RIGHT);
    const auto& bottom = mask->rect_of(part::BOTTOM);
    ASSERT_TRUE(left && top && right && bottom);
    ASSERT_LT(left->width(), right->x()) << "no hole at step " << mgr().current_step();
    tap_at((left->width() + right->x()) / 2, top->height() + (bottom->y() - top->height()) * in_down);
  }

  // Plays the run from the lobby's start to its end: the pointed controls are tapped,
  // the lines tapped away, the loading steps left to the screens; the pet's reinforcement
  // page is shot as in_shot. Answers the steps seen.
  std::vector<int> play(const std::string& in_shot) {
    const int touched[] = {2, 5, 8, 11, 13, 16, 19, 21, 24, 26, 28};
    const int talks[] = {6, 9, 22};
    std::vector<int> seen;
    for (int guard = 0; guard < 80 && mgr().is_playing(tutorial_enum::TYPE_REINFORCEMENT); ++guard) {
      const int step = mgr().current_step();
      if (seen.empty() || seen.back() != step) seen.push_back(step);
      const bool touch = std::find(std::begin(touched), std::end(touched), step) != std::end(touched);
      const bool talk = std::find(std::begin(talks), std::end(talks), step) != std::end(talks);
      if (step == 8) check_hero_price();
      if (step == 21) {
        check_pet_price();
        shot(in_shot);
      }
      if (step == 16 && touch_owned_row()) {
        // The owned list's picture has no art in this test, so its touch area is empty:
        // the row gets the touch its picture would pass on.
      } else if (touch) {
        // The heroine's and the pet's reinforcement tabs: the hole is the tab's own rectangle,
        // so a tap at its centre is a tap at the tab's centre.
        if (step == 5 || step == 19) {
          EXPECT_NE(tab_filling_hole(), nullptr) << "step " << step;
        }
        tap_hole();
      }
      if (talk) tap_at(680, 100);
      run(500);
    }
    return seen;
  }

  // Touches the first row of pet management's owned list when the guide points at its
  // picture; false when it points elsewhere.
  static bool touch_owned_row() {
    auto window = std::dynamic_pointer_cast<contents::pet::pet_manage::pet_manage>(
        popups().get_popup(popup_enums::POPUP_PET_MANAGE));
    if (!window || !window->manage_panel() || !window->party_panel()) return false;
    if (window->party_panel()->get_enable_party_pet_item()) return false;
    auto* have = dynamic_cast<contents::pet::contents::manage::pet_have::pet_have*>(window->manage_panel()->current());
    auto rows = have ? have->grid() : nullptr;
    auto row = rows
                   ? std::dynamic_pointer_cast<contents::pet::contents::manage::pet_have::list::item>(rows->get_item(0))
                   : nullptr;
    if (!row || row->pet_index() != PET) return false;
    row->touch();
    return true;
  }

  static void check_hero_price() {
    auto card = std::dynamic_pointer_cast<contents::equipment::ui::hero::hero_card::hero_card>(
        popups().get_popup(popup_enums::POPUP_HERO_CARD));
    ASSERT_TRUE(card && card->get_card());
    auto* panel = dynamic_cast<contents::equipment::ui::hero::card::reinforcement*>(card->get_card()->current_page());
    ASSERT_TRUE(panel && panel->btn());
    EXPECT_EQ(panel->btn()->cost(), 0) << "the heroine's reinforcement shows no price";
  }

  static void check_pet_price() {
    auto card =
        std::dynamic_pointer_cast<contents::pet::pet_card::pet_card>(popups().get_popup(popup_enums::POPUP_PET_CARD));
    ASSERT_TRUE(card && card->card() && card->card()->growth_panel());
    auto* page = dynamic_cast<contents::pet::contents::growth::reinforcement::reinforcement*>(
        card->card()->growth_panel()->current_part());
    ASSERT_TRUE(page && page->btn_reinforcement());
    EXPECT_EQ(page->btn_reinforcement()->cost(), 0) << "the pet's reinforcement shows no price";
  }

  // Plays the run and checks what it leaves: one reinforcement each, no rebirth point
  // spent, every window closed, the id recorded once. in_shot names the case's picture.
  void play_and_check(const std::vector<int>& in_expected_steps, const std::string& in_shot) {
    auto& user = logic::user::user_data::getInstance();
    user.rebirth_point_add(3, "test", false);
    const double points = user.rebirth_point();
    const auto* hero = obj::hero::logic::info::hero_info_manager::getInstance().info();
    ASSERT_NE(hero, nullptr);
    const int hero_lv = hero->reinforcement_lv();
    const auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item(PET);
    ASSERT_NE(pet, nullptr);
    const int pet_lv = pet->reinforcement_lv();
    enter_lobby();
    ASSERT_TRUE(mgr().is_playing(tutorial_enum::TYPE_REINFORCEMENT)) << "the lobby starts it";
    ASSERT_TRUE(run_until_loaded());
    run(50);
    const auto seen = play(in_shot);
    EXPECT_FALSE(mgr().is_playing(0)) << "left at step " << mgr().current_step();
    EXPECT_EQ(seen, in_expected_steps);
    EXPECT_EQ(hero->reinforcement_lv(), hero_lv + 1);
    EXPECT_EQ(pet->reinforcement_lv(), pet_lv + 1);
    EXPECT_EQ(user.rebirth_point(), points);
    for (unsigned kind : {popup_enums::POPUP_HERO_CARD, popup_enums::POPUP_PET_MANAGE, popup_enums::POPUP_PET_CARD})
      EXPECT_EQ(popups().get_popup(kind), nullptr) << kind;
    const auto& ids = tutorial::tutorial_data_manager::getInstance().item_vec();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), tutorial_enum::TYPE_REINFORCEMENT), 1);
  }
};

TEST_F(reinforcement_tutorial, reinforces_the_heroine_and_a_party_pet_for_free_from_the_lobby) {
  ASSERT_TRUE(obj::pet::logic::party_info::pet_party_info_manager::getInstance().party_set(0, 1, PET, false, false));
  play_and_check({2, 5, 6, 8, 9, 11, 13, 16, 19, 21, 22, 24, 26, 28}, "tutorial_reinforcement_pet_party.png");
}

// With an empty party the guide points at the pet in the owned list, whose touch opens
// its card and goes on as a slot's does.
TEST_F(reinforcement_tutorial, points_at_the_owned_list_when_no_party_slot_holds_a_pet) {
  play_and_check({2, 5, 6, 8, 9, 11, 13, 16, 19, 21, 22, 24, 26, 28}, "tutorial_reinforcement_pet_owned_list.png");
}

}  // namespace
}  // namespace vesk::tutorial_test
