// The brief pet card and its popup: owned and not-owned pets, the party button, the
// arrows over the given list or the show type's list, the stat panel beside the card,
// the one-time choice and trade buttons, and the model's touch.
#include "contents/pet/pet_card_brief/pet_card_brief.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card/obj/ability/ability_item.h"
#include "contents/pet/contents/card/obj/star_group_include_empty.h"
#include "contents/pet/contents/card_brief/card_brief.h"
#include "contents/pet/contents/stat.h"
#include "contents/pet/pet_card/util/util_show_type.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/pet.h"
#include "obj/unit/ui/stat/stat_group.h"
#include "obj/unit/ui/stat/stat_item.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/card/btn_stat.h"
#include "ui/common/page_arrow.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::contents::card_brief::card_brief;
using vesk::contents::pet::pet_card::util::util_show_type;
using vesk::contents::pet::pet_card_brief::pet_card_brief;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;
using vesk::ui::popup::gpu::popup_manager;

// Keeps the pet and party singletons empty at the start of each test, so what a test owns or puts
// in a party is all there is. The card is reached in two ways: open() shows the whole popup with
// its arrows and panels, while make_card() puts a bare card on the stage, where no window answers
// its events.
class pet_card_brief_screens : public vesk::popups_test::popups_fixture {
 protected:
  // The managers are singletons and would carry pets and parties over from one test to the next,
  // so both are emptied after the base fixture is set up and before a test adds its own.
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_party_info_manager::getInstance().reset();
    // The ring pet kinds bound to pets light the ring pet button.
    namespace rp = vesk::contents::equipment::logic::ring_pet::data;
    // A table that fails to load is a fatal failure here, and googletest then skips the test body,
    // so no test reads ring pet buttons against half-loaded tables.
    ASSERT_TRUE(rp::ability_detail_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::ability_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::local_data::getInstance().load_data());
  }
  // Adds the pet to the manager and sets its star and card count on the entry. It checks with
  // EXPECT and returns null by hand because ASSERT macros work only in functions that return void.
  static vesk::obj::pet::logic::info::pet_info* own(int in_pet, int in_star, int in_cards = 0) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    EXPECT_NE(pet, nullptr) << in_pet;
    if (!pet) return nullptr;
    pet->set_star(in_star);
    pet->set_card_count(in_cards);
    return pet;
  }
  // An empty in_list still sends its key, as an empty JSON array. The popup then falls back on the
  // show type: type 2 walks a list of its own, types 0 and 1 leave the arrows hidden.
  std::shared_ptr<pet_card_brief> open(int in_pet, int in_show_type, const std::vector<int>& in_list = {}) {
    return open_kind<pet_card_brief>(
        popup_enums::POPUP_PET_CARD_BRIEF,
        nlohmann::json{{"pet_index", in_pet}, {"show_type", in_show_type}, {"pet_index_vec", in_list}});
  }
  // The star group keeps five places whatever the pet's star, so the filled ones are counted
  // rather than the places: a 4-star pet gives 4.
  static int filled_stars(const card_brief& in_card) {
    int n = 0;
    for (std::size_t i = 0; i < 5; ++i) n += in_card.stars()->is_filled(i) ? 1 : 0;
    return n;
  }
  // Hidden ability items are skipped, so comparing the result with a vector checks how many
  // abilities show as well as which of them are reached, in order.
  static std::vector<bool> reached(const card_brief& in_card) {
    std::vector<bool> out;
    for (const auto& item : in_card.abilities()->items())
      if (item->visible()) out.push_back(item->is_reached());
    return out;
  }
  // The card is blank until the test calls set_info, and the test disposes of it when done.
  // in_type picks the mode, which decides whether the card gets a party button or a bottom button.
  std::shared_ptr<card_brief> make_card(int in_type) {
    auto card = card_brief::create(vesk::platform::placeholder::make_atlas("pet_pick"), in_type);
    card->set_position(300, 20);
    stage_->add_child(card);
    return card;
  }
};

// With no owned entry the card falls back on the pet table. Pet 19 has base star 4, so three of
// its four abilities are reached; the next test owns it at star 5 and all four are.
TEST_F(pet_card_brief_screens, a_pet_not_owned_shows_its_table_stars_and_no_party_button) {
  auto w = open(19, 0);
  ASSERT_FALSE(gone(w));
  const auto& card = *w->card();
  EXPECT_EQ(card.pet_index(), 19);
  EXPECT_EQ(filled_stars(card), 4) << "the table's base star";
  EXPECT_EQ(reached(card), (std::vector<bool>{true, true, true, false})) << "marked against the base star";
  const std::string name = card.txt_name()->text();
  EXPECT_EQ(name.find('('), std::string::npos) << "no count for a pet not owned: " << name;
  EXPECT_NE(name.find("'" + pet_manager::getInstance().str_name(19) + "'"), std::string::npos) << name;
  EXPECT_FALSE(card.txt_info()->text().empty());
  ASSERT_TRUE(card.btn_party());
  EXPECT_FALSE(card.btn_party()->visible());
  EXPECT_TRUE(card.btn_ring_pet_overview()->visible()) << "pet 19 has a ring pet kind";
  ASSERT_TRUE(card.model());
  EXPECT_FALSE(w->arrows()->visible()) << "show type 0 without a list";

  // The stat panel: level-1 table values, toggled by later presses.
  tap(*card.btn_stat()->btn());
  run(0);
  ASSERT_TRUE(w->stat_panel());
  EXPECT_TRUE(w->stat_panel()->visible());
  EXPECT_EQ(w->stat_panel()->txt_level()->text(), "Lv.1 / +0");
  EXPECT_NE(w->stat_panel()->stat_group()->rows()[1]->txt_value()->text(), "");
  EXPECT_GT(w->group_width(), card.card_width()) << "the group widens to the panel";
  EXPECT_TRUE(capture("pet_card_brief.png"));
  tap(*card.btn_stat()->btn());
  run(0);
  EXPECT_FALSE(w->stat_panel()->visible());
  // Hiding the panel must give its width back: the group returns to exactly the card's width, so a
  // hidden panel may not go on counting towards the layout.
  EXPECT_DOUBLE_EQ(w->group_width(), card.card_width());
}

// Drives one bare card through several set_info calls: an owned pet, the same pet again, a pet
// that sits in a party, and null. The order matters, since later checks compare with what the
// earlier call left behind.
TEST_F(pet_card_brief_screens, an_owned_pet_shows_its_count_and_the_party_button_unless_in_a_party) {
  own(19, 5, 2);
  own(3, 2);
  // The arguments are party, slot and pet. Party 2 is not the current one after the reset, so this
  // shows that a place in another party is enough to hide the button.
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(2, 0, 3));
  auto card = make_card(card_brief::TYPE_SHOW);
  const auto data19 = pet_manager::getInstance().get_data(19);
  ASSERT_TRUE(card->set_info(data19.get(), pet_info_manager::getInstance().get_item(19)));
  EXPECT_EQ(filled_stars(*card), 5);
  EXPECT_EQ(reached(*card), (std::vector<bool>{true, true, true, true}));
  EXPECT_NE(card->txt_name()->text().find('2'), std::string::npos) << card->txt_name()->text();
  EXPECT_TRUE(card->btn_party()->visible());
  // Kept to compare identity: a second set_info for pet 19 must leave this model in place, while
  // the later switch to pet 3 must bring a different one.
  const auto model = card->model();
  ASSERT_TRUE(card->set_info(data19.get(), pet_info_manager::getInstance().get_item(19)));
  EXPECT_EQ(card->model(), model) << "the same pet keeps its model";

  const auto data3 = pet_manager::getInstance().get_data(3);
  ASSERT_TRUE(card->set_info(data3.get(), pet_info_manager::getInstance().get_item(3)));
  EXPECT_FALSE(card->btn_party()->visible()) << "pet 3 sits in party 2 of the normal set";
  EXPECT_NE(card->model(), model);
  // Null data is refused before anything changes, so the card goes on showing pet 3.
  EXPECT_FALSE(card->set_info(nullptr, nullptr));
  EXPECT_EQ(card->pet_index(), 3);

  // A card no window joined: its party button opens nothing and the card stays.
  ASSERT_TRUE(card->set_info(data19.get(), pet_info_manager::getInstance().get_item(19)));
  int hides = 0;
  auto handle =
      vesk::platform::listen(*card, card_brief::EVENT_HIDE, [&](const vesk::platform::common_event&) { ++hides; });
  run(200);
  EXPECT_TRUE(capture("pet_card_brief_owned.png"));
  tap(*card->btn_party());
  run(700);
  EXPECT_FALSE(registered(popup_enums::POPUP_PET_MANAGE));
  EXPECT_EQ(hides, 0);
  card->dispose();
}

// The brief window's join of the party button opens the pet window set to place the card's
// pet in the current party, and the card closes.
TEST_F(pet_card_brief_screens, the_party_button_opens_the_pet_window_through_the_windows_join) {
  own(19, 5, 2);
  // Party 1 rather than 0, so the check on the pet window below proves that the current index was
  // passed on and not a default of zero.
  pet_party_info_manager::getInstance().set_current_party_index(1);
  auto w = open(19, 0);
  ASSERT_TRUE(w && !gone(w));
  const auto& card = w->card();
  ASSERT_TRUE(card && card->btn_party() && card->btn_party()->visible());
  int hides = 0;
  auto handle =
      vesk::platform::listen(*card, card_brief::EVENT_HIDE, [&](const vesk::platform::common_event&) { ++hides; });
  tap(*card->btn_party());
  run(700);
  auto manage =
      std::dynamic_pointer_cast<vesk::contents::pet::pet_manage::pet_manage>(registered(popup_enums::POPUP_PET_MANAGE));
  ASSERT_TRUE(manage && !gone(manage));
  EXPECT_EQ(manage->member_change_pet_index(), 19);
  EXPECT_EQ(manage->member_change_party_index(), 1);
  EXPECT_EQ(hides, 1);
}

// Positions count from 0 and max_page is the number of entries: dropping -4 leaves {0, 19, 50}, so
// pet 19 is at position 1 of 3. on_arrow takes the position to go to, not a step, so 2 means pet
// 50.
TEST_F(pet_card_brief_screens, arrows_walk_the_given_list_and_follow_the_new_pet) {
  auto w = open(19, 1, {0, -4, 19, 50});
  ASSERT_FALSE(gone(w));
  EXPECT_EQ(w->show_list().list(), (std::vector<int32_t>{0, 19, 50})) << "negative entries dropped";
  ASSERT_TRUE(w->arrows()->visible());
  EXPECT_EQ(w->arrows()->cur_page(), 1);
  EXPECT_EQ(w->arrows()->max_page(), 3);
  tap(*w->card()->btn_stat()->btn());
  run(0);
  // Read before the arrow moves, because the panel is refilled for pet 50 and the value for pet 19
  // is then gone.
  const std::string hp19 = w->stat_panel()->stat_group()->rows()[5]->txt_value()->text();
  w->on_arrow(2);
  EXPECT_EQ(w->pet_index(), 50);
  EXPECT_EQ(w->card()->pet_index(), 50);
  EXPECT_FALSE(w->card()->btn_ring_pet_overview()->visible()) << "pet 50 has no ring pet kind";
  EXPECT_TRUE(w->stat_panel()->visible()) << "the panel stays open and follows the pet";
  EXPECT_NE(w->stat_panel()->stat_group()->rows()[5]->txt_value()->text(), hp19);
  // The list has three entries, so position 7 names no pet and both the popup and its card must
  // stay on pet 50.
  w->on_arrow(7);
  EXPECT_EQ(w->pet_index(), 50) << "a position without a pet is ignored";
}

// Pet 17 has a ring pet of its own, pet 50 none: the ring pet button's panel follows the
// arrows, hides for pet 50 and gives way to the stat panel.
TEST_F(pet_card_brief_screens, ring_pet_panel_toggles_and_follows_the_arrows) {
  auto w = open(17, 1, {17, 50});
  ASSERT_FALSE(gone(w));
  // Sends the card's own event instead of tapping the button, so the window's answer is tested
  // whether or not the button is showing.
  const auto click = [&] { (void)w->card()->dispatch_event_with("ring_pet_overview_click"); };
  click();
  ASSERT_NE(w->ring_pet_overview(), nullptr);
  // This reference is read until the end of the test, so the window has to keep one panel and only
  // show or hide it.
  const auto& panel = *w->ring_pet_overview();
  EXPECT_TRUE(panel.visible());
  EXPECT_GE(panel.x(), w->card()->card_width());
  EXPECT_TRUE(capture("pet_card_brief_ring_pet_overview.png"));
  w->on_arrow(1);
  EXPECT_FALSE(panel.visible()) << "pet 50 has no ring pet";
  // Going back to pet 17 does not reopen the panel by itself. The click that follows is a toggle,
  // so had the panel reappeared with the arrow, the click would have hidden it and the next check
  // would fail.
  w->on_arrow(0);
  click();
  EXPECT_TRUE(panel.visible()) << "back on pet 17";
  (void)w->card()->dispatch_event_with("stat_click");
  EXPECT_FALSE(panel.visible());
  EXPECT_TRUE(w->stat_panel() && w->stat_panel()->visible());
}

TEST_F(pet_card_brief_screens, arrows_hide_for_short_lists_or_a_pet_outside_the_list) {
  own(0, 3);
  struct row {
    int pet, show_type;
    std::vector<int> list;
    bool arrows;
  };
  // A given list wins over the show type. Type 2 alone includes pet 5, yet with {0, 1} given the
  // pet is outside and the arrows hide; with {1, 5} given they show even for type 0. A list
  // holding just the shown pet has nowhere to go, so {5} hides them too.
  for (const row& r : {row{0, 0, {}, false}, row{0, 1, {}, false}, row{0, 2, {}, true}, row{5, 2, {0, 1}, false},
                       row{5, 2, {5}, false}, row{5, 0, {1, 5}, true}}) {
    auto w = open(r.pet, r.show_type, r.list);
    ASSERT_FALSE(gone(w));
    EXPECT_EQ(w->arrows()->visible(), r.arrows) << "pet " << r.pet << " type " << r.show_type;
    // The popup must be closed, and given time to finish closing, before the next row opens the
    // same kind with other data.
    popup_manager::getInstance().hide(popup_enums::POPUP_PET_CARD_BRIEF);
    run(700);
  }
}

// Tests the list behind the arrows without a popup. One object is refreshed again and again, so
// each refresh must replace the earlier contents instead of adding to them.
TEST_F(pet_card_brief_screens, show_type_lists) {
  own(7, 1);
  own(2, 1);
  // Pet 7 is both owned and placed before pet 2 but sits in the later slot, so a result of {2, 7}
  // can come only from slot order.
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(0, 3, 7));
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(0, 1, 2));
  util_show_type list;
  EXPECT_TRUE(list.refresh(3));
  EXPECT_EQ(list.list(), (std::vector<int32_t>{2, 7})) << "slot order, empty slots skipped";
  EXPECT_TRUE(list.refresh(2));
  EXPECT_EQ(list.get_item_index(50), -1) << "every pet but pet 50";
  EXPECT_EQ(list.size(), 64);
  EXPECT_TRUE(list.refresh(5));
  for (int32_t pet : list.list()) EXPECT_GE(pet_manager::getInstance().get_data(pet)->star(), 4) << pet;
  // These types have no list. The refresh returns false and also clears what type 5 left, which
  // the size check after the loop confirms.
  for (int type : {0, 7, -1}) EXPECT_FALSE(list.refresh(type)) << type;
  EXPECT_EQ(list.size(), 0);
  EXPECT_FALSE(list.refresh_using_vec(std::nullopt));
  // Negative entries go but duplicates stay, leaving {4, 4}. Looking up pet 4 gives its first
  // position, 0; position 1 is pet 4 again; position 2 is past the end and gives -1.
  EXPECT_TRUE(list.refresh_using_vec(std::vector<int32_t>{4, -1, 4}));
  EXPECT_EQ(list.get_item_index(4), 0);
  EXPECT_EQ(list.get_pet_index(1), 4);
  EXPECT_EQ(list.get_pet_index(2), -1);
  EXPECT_EQ(list.get_item_index(-1), -1);
}

// Two ways to ask for a pet that does not exist: the manager refuses a negative index outright,
// while index 999 sent straight to the popup lets it start and then close itself.
TEST_F(pet_card_brief_screens, a_missing_pet_closes_the_popup_at_once) {
  EXPECT_FALSE(pet_manager::getInstance().show_card_brief(-1, 0));
  show_kind(popup_enums::POPUP_PET_CARD_BRIEF, nlohmann::json{{"pet_index", 999}, {"show_type", 0}});
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_PET_CARD_BRIEF));
}

// Both modes send their pet on the hub and then hide, but the choice mode asks for confirmation
// first while the trade mode sends on the first tap. The choice-made flag is what stops a second
// send in either.
TEST_F(pet_card_brief_screens, choice_and_trade_buttons_send_their_pet_once) {
  listen_hub(card_brief::EVENT_PET_CHOICE);
  listen_hub(card_brief::EVENT_PET_CHOICE_FOR_TRADE);
  const auto data = pet_manager::getInstance().get_data(5);
  auto choice = make_card(card_brief::TYPE_CHOICE);
  ASSERT_TRUE(choice->set_info(data.get(), nullptr));
  EXPECT_FALSE(choice->btn_party()) << "only the show mode has a party button";
  ASSERT_TRUE(choice->btn_bottom());
  EXPECT_TRUE(choice->btn_bottom()->visible()) << "the choice button shows for a pet not owned";
  tap(*choice->btn_bottom());
  run(700);
  EXPECT_EQ(hub_count(card_brief::EVENT_PET_CHOICE), 0) << "nothing before the confirmation";
  auto confirm = std::dynamic_pointer_cast<vesk::ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->txt_title()->text(), "용병 선택");
  EXPECT_EQ(confirm->btn_action()->text(), "확인");
  int hides = 0;
  // Shared by the choice card and the trade card through the same captured counter, which is why
  // hides is set back to 0 before the trade card listens.
  auto on_hide = [&](const vesk::platform::common_event&) { ++hides; };
  auto choice_handle = vesk::platform::listen(*choice, card_brief::EVENT_HIDE, on_hide);
  tap(*confirm->btn_action());
  run(700);
  EXPECT_EQ(hub_count(card_brief::EVENT_PET_CHOICE), 1);
  EXPECT_TRUE(choice->is_choice_made());
  EXPECT_EQ(hides, 1);
  // A second tap after the choice opens nothing and sends nothing.
  tap(*choice->btn_bottom());
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(hub_count(card_brief::EVENT_PET_CHOICE), 1);
  choice->dispose();

  auto trade = make_card(card_brief::TYPE_CHOICE_FOR_TRADE);
  ASSERT_TRUE(trade->set_info(data.get(), nullptr));
  hides = 0;
  auto trade_handle = vesk::platform::listen(*trade, card_brief::EVENT_HIDE, on_hide);
  tap(*trade->btn_bottom());
  // The second tap follows directly, with no run in between, so the card must already have marked
  // its choice during the first tap. One event and one hide are expected from the pair.
  tap(*trade->btn_bottom());
  run(0);
  EXPECT_EQ(hub_count(card_brief::EVENT_PET_CHOICE_FOR_TRADE), 1);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(trade->is_choice_made());
  trade->dispose();
}

// The touch event goes out through the game manager and both cards hear it, so each has to compare
// the touched unit with its own model. Touching the second card's model must start only that one's
// attack.
TEST_F(pet_card_brief_screens, touching_the_model_plays_its_attack_and_other_units_do_nothing) {
  auto card = make_card(card_brief::TYPE_SHOW);
  ASSERT_TRUE(card->set_info(pet_manager::getInstance().get_data(0).get(), nullptr));
  auto other = make_card(card_brief::TYPE_SHOW);
  ASSERT_TRUE(other->set_info(pet_manager::getInstance().get_data(1).get(), nullptr));
  run(200);
  // The event carries the model's body, so the body has to exist before the touch is sent; the run
  // above gives it time to be built.
  ASSERT_TRUE(card->model()->model()) << "no model body";
  using unit_ptr = std::shared_ptr<vesk::obj::unit::unit>;
  // The body is passed as a pointer to the unit base type, so the card compares units and needs no
  // knowledge of the concrete kind.
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_TOUCH_UNIT,
                                                                unit_ptr(other->model()));
  EXPECT_FALSE(card->model()->is_attack_ani_ing());
  EXPECT_TRUE(other->model()->is_attack_ani_ing());
  card->dispose();
  other->dispose();
}

}  // namespace
