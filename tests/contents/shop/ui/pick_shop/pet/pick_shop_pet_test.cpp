// The pet page of the pick shop: the rows by tickets held, the fix-count line, the
// pet-take tutorials and the choice answer.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/pet/pet_card_choice/pet_card_choice.h"
#include "contents/pet/pet_choice/pet_choice.h"
#include "contents/shop/ui/pick_shop/obj/pick_list.h"
#include "contents/shop/ui/pick_shop/obj/pick_page.h"
#include "contents/shop/ui/pick_shop/pet/list/contents/contents_abstract.h"
#include "contents/shop/ui/pick_shop/pet/list/item.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "contents/shop/ui/pick_shop/pick_shop_fixture.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/pet_pick_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace ps = contents::shop::ui::pick_shop;
using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;

// The real pets with chosen ticket and paid-draw counts, and the draws recorded.
struct tickets : logic::services::null_pet_pick_service {
  // Tickets held by pick type, set by a test before the page reads them; a missing entry counts as
  // none. Pick types are not the list types of the rows: pick type 2 shows as row type 5, 5 as row
  // type 9 and 6 as row type 10.
  std::map<int32_t, int32_t> held;
  std::map<int32_t, int32_t> fix;
  std::vector<std::pair<int32_t, int32_t>> choices;
  // The answer to temp_pick_type. A choice answer leads to a draw only while this equals the pick
  // type of the choice panel, so the choice tests set it before the answer arrives.
  int32_t temp = -1;
  // Looks with count first, since indexing the map at once would insert an entry for each type
  // asked about.
  int32_t get_free_count(int32_t in_type) override { return held.count(in_type) ? held[in_type] : 0; }
  int32_t get_fix_free_count(int32_t in_type) override {
    // A count set by the test wins; otherwise types 0, 1 and 7 start at 0 and other types answer
    // -1.
    return fix.count(in_type) ? fix[in_type] : (in_type == 0 || in_type == 1 || in_type == 7 ? 0 : -1);
  }
  int32_t temp_pick_type() override { return temp; }
  // Pet 1 stands for the five-star pets; the brief is the one the pets answer.
  std::vector<int32_t> get_pick_enable_index_vec(int32_t in_star) override {
    return in_star == 5 ? std::vector<int32_t>{1} : std::vector<int32_t>{};
  }
  std::optional<common_lib::popup::popup_call> card_brief_call(int32_t in_pet_index, int32_t in_show_type) override {
    return obj::pet::logic::pet_manager::card_brief_call(in_pet_index, in_show_type);
  }
  // Records the pet index and pick type and reports success; the held count stays as it was, so a
  // test lowers it itself.
  bool pick_choice(int32_t in_index, int32_t in_type) override {
    choices.emplace_back(in_index, in_type);
    return true;
  }
};

struct pet_tutorial : logic::services::null_tutorial_service {
  // The type of the running tutorial, 0 while none runs.
  int playing = 0;
  int ends = 0;
  std::vector<const platform::display_object*> pointed;
  // Type 0 asks whether a tutorial of whatever type runs. With playing at 4, types 0 and 4 answer
  // true and 5 false; with playing at 0 even type 0 answers false.
  bool is_playing(int in_type) override { return playing != 0 && (in_type == 0 || in_type == playing); }
  bool end() override {
    ++ends;
    playing = 0;
    return true;
  }
  // Refuses without a running tutorial or an object, and records accepted objects only. The
  // tutorial keeps running afterwards; only end() stops it. The pointers are not owned and serve
  // for comparing.
  bool next_step_using_obj(const platform::display_object* in_obj, double, double, double, double) override {
    if (!playing || !in_obj) return false;
    pointed.push_back(in_obj);
    return true;
  }
};

class pick_shop_pet_test : public pick_shop_fixture<logic::services::pet_pick_service, tickets> {
 protected:
  void SetUp() override {
    pick_shop_fixture::SetUp();
    // Installed before a test opens a page, since the page consults the tutorial while it opens.
    logic::services::registry::install<logic::services::tutorial_service>(tutorial_);
  }
  std::shared_ptr<ps::obj::pick_page> open_pet_page() { return open_page(1); }
  // Borrowed from provider_, a base class member and so already constructed when this initializer
  // runs.
  tickets* pets_ = provider_.get();
  std::shared_ptr<pet_tutorial> tutorial_ = std::make_shared<pet_tutorial>();
};

// The premium draw's help opens the pets' brief at the first five-star pet in its own show
// type through the pick shop's join (not the normal draw's, the first panel, that the join
// answers as its button); a choice ticket's tap opens the choice of its pick type while a
// ticket is held, the join's step refusing without one, from the tap or the join itself.
TEST_F(pick_shop_pet_test, help_and_choice_open_through_the_shops_joins_for_the_panel_tapped) {
  pets_->held = {{2, 1}};
  auto page = open_pet_page();
  ASSERT_TRUE(page);
  ASSERT_EQ(types(*page), (std::vector<int32_t>{5, 2, 3, 4}));
  auto& popups = popup_manager::getInstance();
  auto premium = std::dynamic_pointer_cast<ps::obj::pick_panel>(page->list()->get_item_using_type(3)->contents());
  ASSERT_TRUE(premium && premium->btn_help());
  tap(*premium->btn_help());
  run(700);
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_PET_CARD_BRIEF));
  const auto brief = joined_arg(*shop_, "pet_help");
  // The pointer form gives null for an empty answer or another type, which stops the test here;
  // the value cast below would throw instead.
  ASSERT_TRUE(std::any_cast<nlohmann::json>(&brief));
  // Pet 1 is the only entry the provider lists for five stars.
  EXPECT_EQ(std::any_cast<nlohmann::json>(brief),
            (nlohmann::json{{"pet_index", 1}, {"show_type", 5}, {"pet_index_vec", std::vector<int32_t>{}}}));
  popups.hide(popup_enums::POPUP_PET_CARD_BRIEF);
  run(700);

  auto choice = page->list()->get_item_using_type(5);
  ASSERT_TRUE(choice && choice->btn_buy());
  tap(*choice->btn_buy());
  run(700);
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_PET_CHOICE));
  const auto pick = joined_arg(*shop_, "pet_choice");
  ASSERT_TRUE(std::any_cast<int>(&pick));
  // The join passes the pick type, 2, and not the row's list type, 5.
  EXPECT_EQ(std::any_cast<int>(pick), 2);
  popups.hide(popup_enums::POPUP_PET_CHOICE);
  run(700);
  // No refresh is dispatched, so the row built for the ticket is still there to tap while the
  // provider already answers 0.
  pets_->held[2] = 0;
  tap(*choice->btn_buy());
  run(700);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_PET_CHOICE)) << "no ticket held";
  // The join reports true even though its step refuses, so only the check on the popup below tells
  // whether the choice opened.
  EXPECT_TRUE(shop_->open_joined("pet_choice"));
  run(700);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_PET_CHOICE)) << "the join's step refuses";
}

TEST_F(pick_shop_pet_test, rows_follow_the_tickets_held_and_rebuild_on_refresh) {
  auto page = open_pet_page();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->type(), 1);
  EXPECT_EQ(types(*page), (std::vector<int32_t>{2, 3, 4})) << "no tickets: the three paid draws";
  for (const auto& r : page->list()->rows()) EXPECT_EQ(r.goods_type, r.type == 2 ? 11 : r.type == 3 ? 12 : 69);
  EXPECT_TRUE(capture("pick_shop_tab1_pet.png"));

  for (int32_t pick : {0, 1, 2, 3, 4, 5, 6, 8}) pets_->held[pick] = 1;
  // Changing the map alone does not reach the page; the event rebuilds the rows before it returns,
  // so no frames are run before the check.
  logic::services::pet_picks().events().dispatch_event_with("refresh");
  EXPECT_EQ(types(*page), (std::vector<int32_t>{5, 9, 10, 6, 7, 8, 0, 1, 2, 3, 4}));
  // Taking away pick type 5 removes row type 9 and leaves the order of the others unchanged.
  pets_->held.erase(5);
  logic::services::pet_picks().events().dispatch_event_with("refresh");
  EXPECT_EQ(types(*page), (std::vector<int32_t>{5, 10, 6, 7, 8, 0, 1, 2, 3, 4}));
}

TEST_F(pick_shop_pet_test, fix_count_line_counts_down_to_the_next_ticket) {
  struct row {
    int32_t count;
    const char* shown;
  };
  // The line shows 15 minus the count, but at least 1: 0 gives 15, 14 gives 1, and 15 and 20,
  // which would give 0 and -5, also show 1.
  const row rows[] = {
      {0, "(선택권까지 15회)"}, {14, "(선택권까지 1회)"}, {15, "(선택권까지 1회)"}, {20, "(선택권까지 1회)"}};
  auto page = open_pet_page();
  ASSERT_TRUE(page);
  for (const auto& r : rows) {
    // The count of pick type 0 is the one shown on the paid row of list type 2.
    pets_->fix[0] = r.count;
    page->refresh();
    // Looked up again after each refresh, as a refresh can replace the rows.
    auto row = page->list()->get_item_using_type(2);
    auto panel = std::dynamic_pointer_cast<ps::pet::list::contents::contents_abstract>(row->contents());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->txt_fix_count()->text(), r.shown) << r.count;
  }
}

TEST_F(pick_shop_pet_test, pet_take_tutorial_points_at_the_free_button_or_ends_without_it) {
  // Set before the page opens, because the pointing happens during the opening. Tutorial 4 looks
  // for the ticket of pick type 1, whose row also has list type 1.
  tutorial_->playing = 4;
  pets_->held[1] = 1;
  auto page = open_pet_page();
  ASSERT_TRUE(page);
  ASSERT_EQ(tutorial_->pointed.size(), 1u);
  auto row = std::dynamic_pointer_cast<ps::pet::list::item>(page->list()->get_item_using_type(1));
  EXPECT_EQ(tutorial_->pointed[0], row->btn());
  popup_manager::getInstance().hide_all();
  run(700);

  // Only the ticket of pick type 1 is still held, so tutorial 5 finds no button to point at.
  tutorial_->playing = 5;
  tutorial_->pointed.clear();
  (void)open_pet_page();
  EXPECT_TRUE(tutorial_->pointed.empty());
  // The counter runs over both halves, so 1 also shows that tutorial 4 was not ended.
  EXPECT_EQ(tutorial_->ends, 1) << "no normal-free ticket: the tutorial ends";
}

TEST_F(pick_shop_pet_test, choice_answer_draws_only_for_the_popup_of_its_pick_type) {
  pets_->held[6] = 1;
  auto page = open_pet_page();
  ASSERT_TRUE(page);
  auto panel = std::dynamic_pointer_cast<ps::pet::list::contents::contents_abstract>(
      page->list()->get_item_using_type(10)->contents());
  ASSERT_TRUE(panel);
  auto& hub = logic::game::game_manager::getInstance();
  pets_->temp = 2;
  hub.dispatch_event(logic::game::game_enum::EVENT_PET_CHOICE, std::any(int{3}));
  // Runs longer than the 1100 that an accepted answer needs below, so a draw started by mistake
  // would be recorded by now.
  run(1500);
  EXPECT_TRUE(pets_->choices.empty()) << "another pick type's answer";
  pets_->temp = 6;
  hub.dispatch_event(logic::game::game_enum::EVENT_PET_CHOICE, std::any(int{0}));
  // The animation starts within the dispatch; the draw is recorded and the animation over once
  // 1100 has run.
  EXPECT_TRUE(panel->is_pick_ani_ing());
  run(1100);
  ASSERT_EQ(pets_->choices.size(), 1u);
  EXPECT_EQ(pets_->choices[0], std::make_pair(0, 6)) << "pet 0 is a pet";
  EXPECT_FALSE(panel->is_pick_ani_ing());
}

// A pet chosen in the real choice popups reaches the page's choice panel once.
TEST_F(pick_shop_pet_test, a_pet_chosen_in_the_choice_popups_draws_once) {
  pets_->held[6] = 1;
  pets_->temp = 6;
  auto page = open_pet_page();
  ASSERT_TRUE(page);
  // Taken from the real pet table, as the provider's own list answers for five stars only.
  const auto pets = *obj::pet::logic::data::local_data::getInstance().get_pick_enable_index_vec_using_min_max(1, 3);
  ASSERT_FALSE(pets.empty());
  // Opened with pick type 6, matching both the ticket held and the provider's temp, without which
  // the panel would ignore the answer.
  auto list_window = open_kind<contents::pet::pet_choice::pet_choice>(popup_enums::POPUP_PET_CHOICE, 6);
  auto card = open_kind<contents::pet::pet_card_choice::pet_card_choice>(popup_enums::POPUP_PET_CARD_CHOICE,
                                                                         static_cast<int>(pets.front()));
  tap(*card->btn_choose());
  run(700);
  auto question = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(question);
  tap(*question->btn_action());
  run(1500);
  // One confirmation must give one entry, though the list and the card popup were both opened for
  // the choice.
  ASSERT_EQ(pets_->choices.size(), 1u);
  EXPECT_EQ(pets_->choices[0], std::make_pair(static_cast<int32_t>(pets.front()), 6));
}

}  // namespace
}  // namespace vesk::popups_test
