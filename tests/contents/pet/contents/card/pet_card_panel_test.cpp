// The pet card panel: what it shows for owned and not-owned pets, its level badges, and
// the party button, which exists only over the party screens and removes, asks or
// requests a member change by the card's dungeon and party.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/pet/contents/card/card.h"
#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card/obj/ability/ability_item.h"
#include "contents/pet/contents/card/obj/skill_desc.h"
#include "contents/pet/contents/card/obj/star_group_include_empty.h"
#include "contents/pet/contents/growth/growth.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/skill_record/local_data.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/harness.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "ui/common/card/btn_stat.h"
#include "ui/common/card/lv/lv_abstract.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace svc = vesk::logic::services;
using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::contents::card::card;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;
using vesk::ui::popup::gpu::popup_manager;

// A dungeon party by dungeon id; records the removals.
struct card_dungeons : svc::null_dungeon_service {
  // The test fills this list directly through dungeons_. party_remove() does not touch it, so a
  // pet listed here stays a member even after a removal has been recorded.
  std::vector<std::pair<int32_t, int32_t>> members;  // (dungeon, pet)
  std::vector<std::pair<int32_t, int32_t>> removed;
  // Gives three answers. A dungeon other than 28 and 22 has no record and yields nullopt; a known
  // dungeon yields true or false by the exact (dungeon, pet) pair. With members {{22, 3}}, (22, 3)
  // is true, (28, 3) is false and (33, 3) is nullopt.
  std::optional<bool> is_party(int32_t in_dungeon, int32_t in_pet) override {
    if (in_dungeon != 28 && in_dungeon != 22) return std::nullopt;
    for (const auto& m : members)
      if (m == std::make_pair(in_dungeon, in_pet)) return true;
    return false;
  }
  // Always reports success and keeps the call's arguments in order, so a test can compare the
  // whole list and catch a second or wrong removal.
  bool party_remove(int32_t in_dungeon, int32_t in_pet) override {
    removed.emplace_back(in_dungeon, in_pet);
    return true;
  }
  std::string get_name(int32_t in_dungeon) override { return in_dungeon == 20 ? "메인 던전" : "원정"; }
};

// Builds the card on the test stage with the dungeon service replaced by card_dungeons. A test
// calls own() for the pets it wants owned, then make(), then fill(); what the card does afterwards
// is read from dungeons_, hides_ and the hub event counts.
class pet_card_panel : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_party_info_manager::getInstance().reset();
    namespace rp = vesk::contents::equipment::logic::ring_pet::data;
    // These tables are singletons too. A failed load is fatal here, so gtest skips the test body
    // instead of reporting misleading card texts.
    ASSERT_TRUE(rp::ability_detail_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::ability_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::local_data::getInstance().load_data());
    // The skill records behind the skill line: loaded here, so the panel reads the same
    // whichever test of the binary ran before.
    vesk::test::install_unit_providers();
    ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_data());
    // The registry is given the same object that dungeons_ points to, so a test can still change
    // the members after this line and the card's queries see the change.
    svc::registry::install<svc::dungeon_service>(dungeons_);
    listen_hub(vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT);
  }
  void TearDown() override {
    // card_ is still null when setup fails or a test stops before make(), hence the check. The
    // card goes before the base fixture takes down what it was placed on.
    if (card_) card_->dispose();
    card_.reset();
    popups_fixture::TearDown();
  }
  // The card as the pet card builds it; over the management popup when asked.
  void make(bool in_over_manage) {
    // The popup is opened before the card is created, because the party button depends on a party
    // screen being up. With false the card stands on the bare stage and has no such button.
    if (in_over_manage) {
      show_kind(popup_enums::POPUP_PET_MANAGE, {});
      run(700);
      ASSERT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_PET_MANAGE));
    }
    card_ = card::create(vesk::platform::placeholder::make_atlas("pet_card"));
    card_->set_position(280, 20);
    stage_->add_child(card_);
    card_->init_etc();
    // The handle is a member, held beside the counter that the lambda raises through this. Each
    // EVENT_HIDE adds one, so hides_ is a total for the whole test and not for the last tap.
    hide_listener_ =
        vesk::platform::listen(*card_, card::EVENT_HIDE, [this](const vesk::platform::common_event&) { ++hides_; });
  }
  // Takes the pet first, whereas set_info() takes dungeon and party first. It returns set_info()'s
  // verdict, and the owned record is looked up anew on each call, so own() has to come before
  // fill().
  bool fill(int in_pet, int in_dungeon, int in_party) {
    return card_->set_info(in_dungeon, in_party, pet_manager::getInstance().get_data(in_pet).get(),
                           pet_info_manager::getInstance().get_item(in_pet));
  }
  // Star and level are written to the record that the manager keeps; the pointer is only borrowed.
  // It must run after SetUp(), whose reset of the manager comes first.
  static void own(int in_pet, int in_star, int in_lv = 1) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    ASSERT_NE(pet, nullptr);
    pet->set_star(in_star);
    pet->set_level(in_lv);
  }
  std::shared_ptr<card_dungeons> dungeons_ = std::make_shared<card_dungeons>();
  std::shared_ptr<card> card_;
  vesk::platform::listener_handle hide_listener_;
  int hides_ = 0;
};

TEST_F(pet_card_panel, a_pet_not_owned_shows_level_one_badges_and_no_growth_or_party_button) {
  make(true);
  // Pet 19 is never passed to own(), and SetUp() has reset the manager, so this fill shows the
  // card's not-owned state.
  ASSERT_TRUE(fill(19, 20, 0));
  EXPECT_EQ(card_->lv()->txt_value()->text(), "1");
  EXPECT_EQ(card_->lv_reinforcement()->txt_value()->text(), "0");
  EXPECT_EQ(card_->lv_transcedence()->txt_value()->text(), "0");
  EXPECT_EQ(card_->lv()->txt_title()->text(), "레벨");
  EXPECT_EQ(card_->stars()->count(), 4);
  EXPECT_FALSE(card_->growth_panel()->visible());
  // Over the management popup the button object exists but is hidden for a pet that is not owned.
  // That differs from a card outside the party screens, where the pointer itself is null.
  ASSERT_TRUE(card_->btn_party());
  EXPECT_FALSE(card_->btn_party()->visible());
  EXPECT_TRUE(card_->btn_stat()->btn());
  EXPECT_TRUE(card_->btn_ring_pet_overview()->visible());
  EXPECT_EQ(card_->txt_name()->text().find('('), std::string::npos);
  // Missing pet data is refused with false before anything is replaced, which the unchanged index
  // 19 confirms.
  EXPECT_FALSE(card_->set_info(20, 0, nullptr, nullptr));
  EXPECT_EQ(card_->pet_index(), 19) << "no record leaves the panel as it was";

  // The same card is filled again, so the growth panel and the party button hidden for pet 19 have
  // to come back. Level 42 and reinforcement 5 differ, so swapped badges would show up.
  own(3, 3, 42);
  pet_info_manager::getInstance().get_item(3)->set_reinforcement_lv(5);
  ASSERT_TRUE(fill(3, 20, 0));
  EXPECT_EQ(card_->lv()->txt_value()->text(), "42");
  EXPECT_EQ(card_->lv_reinforcement()->txt_value()->text(), "5");
  EXPECT_TRUE(card_->growth_panel()->visible());
  EXPECT_TRUE(card_->btn_party()->visible());
  EXPECT_EQ(card_->btn_party()->text(), "파티 추가");
  {
    // Its caption stands in the middle of the button, not at its top.
    const auto b = card_->btn_party()->btn()->get_bounds(card_.get());
    auto& caption = *card_->btn_party()->caption();
    // These bounds are relative to the caption itself, so the caption's place in the card is added
    // to them. With at.y 100, letters.y 4 and a height of 20 the letters' middle is 114, which
    // must lie within 3 of the button's middle.
    const auto letters = caption.text_bounds();
    const auto at = caption.get_bounds(card_.get());
    EXPECT_NEAR(at.y + letters.y + letters.height / 2, b.y + b.height / 2, 3);
  }
  EXPECT_EQ(card_->skill()->txt_name()->text(), "스킬 '독바람'");
  run(200);
  EXPECT_TRUE(capture("pet_card_panel.png"));
  // The three badges and the portrait keep apart, and so do the card's texts and buttons.
  std::vector<vesk::test::layout_box> boxes = vesk::test::layout_boxes(*card_, card_.get());
  // Adds a node under a readable name, measured in the card's coordinates like the boxes collected
  // above, since overlaps only make sense within one space. The entry keeps the node's address, so
  // the node has to outlive the check.
  const auto named = [&](const char* in_name, const vesk::platform::display_object& in_node) {
    boxes.push_back({in_name, in_node.get_bounds(card_.get()), &in_node, false});
  };
  named("level badge", *card_->lv());
  named("reinforcement badge", *card_->lv_reinforcement());
  named("transcendence badge", *card_->lv_transcedence());
  // The portrait's box is its fixed size, whether its picture has loaded or not.
  const auto& pic = *card_->pic();
  boxes.push_back({"portrait",
                   {pic.x(), pic.y(), static_cast<float>(pic.pic_width()), static_cast<float>(pic.pic_height())},
                   &pic,
                   false});
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // overlaps that were found.
  EXPECT_EQ(vesk::test::layout_overlaps(boxes), std::vector<std::string>{});
}

// 제니's 3 star ability casts the heroine's heal skill; its line names that skill, not another
// pet's.
TEST_F(pet_card_panel, an_ability_that_casts_the_heroines_heal_names_no_other_pet) {
  make(false);
  ASSERT_TRUE(fill(59, 20, 0));
  // Without this flag the loop would also pass with no items or no descriptions, as the check
  // inside it only forbids a name.
  bool seen = false;
  for (const auto& item : card_->abilities()->items()) {
    // An ability item may have no description text, and such an item is skipped.
    if (!item->txt_desc()) continue;
    const std::string line = item->txt_desc()->text();
    EXPECT_EQ(line.find("프링"), std::string::npos) << line;
    seen = seen || line.find("베스크가 치유 스킬") != std::string::npos;
  }
  EXPECT_TRUE(seen) << "the heal line is shown";
}

TEST_F(pet_card_panel, the_party_button_exists_only_over_the_party_screens) {
  own(3, 3);
  make(false);
  ASSERT_TRUE(fill(3, 20, 0));
  // Pet 3 is owned, so ownership is not what keeps the button away. The pointer is null here, not
  // merely a hidden button.
  EXPECT_FALSE(card_->btn_party());
}

TEST_F(pet_card_panel, normal_party_button_removes_a_member_or_asks_for_a_member_change) {
  own(3, 3);
  own(4, 2);
  // The party comes first and the pet last, so pet 3 joins party 1. is_party() below takes them
  // the other way round, pet then party.
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(1, 2, 3));
  make(true);
  // Dungeon 20 has no record in card_dungeons, so membership is decided by the normal parties: pet
  // 3 is in party 1 and the caption offers the removal.
  ASSERT_TRUE(fill(3, 20, 1));
  EXPECT_EQ(card_->btn_party()->text(), "파티 제외");
  tap(*card_->btn_party());
  EXPECT_FALSE(pet_party_info_manager::getInstance().is_party(3, 1));
  EXPECT_EQ(hides_, 0) << "a removal keeps the card open";

  ASSERT_TRUE(fill(4, -1, 1));
  EXPECT_EQ(card_->btn_party()->text(), "파티 추가");
  nlohmann::json request;
  auto watch = vesk::platform::listen(
      vesk::logic::game::game_manager::getInstance(), vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT,
      [&](const vesk::platform::common_event& in_e) {
        // The payload is copied only if it really is a json object of this type. Otherwise request
        // stays null and the comparison after the tap fails.
        if (const auto* data = vesk::common_lib::event::event_data_as<nlohmann::json>(in_e)) request = *data;
      });
  tap(*card_->btn_party());
  // The dungeon index -1 is passed on unchanged, together with the party and pet given to fill().
  EXPECT_EQ(request, (nlohmann::json{{"dungeon_index", -1}, {"party_index", 1}, {"pet_index", 4}}));
  EXPECT_EQ(hub_count(vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT), 1);
  EXPECT_EQ(hides_, 1) << "the member change closes the card";
  // No party chosen: the button does nothing.
  ASSERT_TRUE(fill(4, 20, -1));
  // The counts run on from the earlier tap, so 1 means that this tap sent nothing.
  tap(*card_->btn_party());
  EXPECT_EQ(hub_count(vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT), 1);
}

TEST_F(pet_card_panel, dungeon_party_button_removes_or_asks_before_fetching_from_another_party) {
  own(3, 3);
  own(4, 2);
  dungeons_->members = {{22, 3}};
  make(true);
  // The pair (22, 3) is a member, so the tap goes straight to party_remove() with no question.
  ASSERT_TRUE(fill(3, 22, 0));
  tap(*card_->btn_party());
  EXPECT_EQ(dungeons_->removed, (std::vector<std::pair<int32_t, int32_t>>{{22, 3}}));

  // For an expedition a pet of the normal parties counts as taken: the question first.
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(0, 0, 4));
  // Pet 4 is not in dungeon 28 by the service, so this is an addition; its place in normal party 0
  // alone brings up the question.
  ASSERT_TRUE(fill(4, 28, 0));
  tap(*card_->btn_party());
  run(700);
  auto confirm = std::dynamic_pointer_cast<vesk::ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm && !gone(confirm));
  // The question says where the pet stands and that the move takes it out of the others.
  ASSERT_TRUE(confirm->txt_desc());
  EXPECT_NE(confirm->txt_desc()->text().find("데려오면 다른 파티에서는 모두 빠집니다"), std::string::npos)
      << confirm->txt_desc()->text();
  // The request must wait for the answer: still 0 while the question is open, 1 after its action
  // button is tapped.
  EXPECT_EQ(hub_count(vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT), 0);
  tap(*confirm->btn_action());
  run(0);
  EXPECT_EQ(hub_count(vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT), 1);
  // Counts the whole test: the removal of pet 3 did not close the card, and only the confirmed
  // change did.
  EXPECT_EQ(hides_, 1);

  // A dungeon without a record: nothing happens.
  ASSERT_TRUE(fill(4, 33, 0));
  // Dungeon 33 yields nullopt from is_party(), which is neither member nor non-member, so the
  // event count stays at 1.
  tap(*card_->btn_party());
  EXPECT_EQ(hub_count(vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT), 1);
}

TEST_F(pet_card_panel, an_open_detail_dims_the_skill_and_abilities) {
  make(false);
  ASSERT_TRUE(fill(0, 20, 0));
  auto& game = vesk::logic::game::game_manager::getInstance();
  // The event is sent through the game manager and not to the card, so this also covers the card's
  // own listening. The bool payload says whether the detail is open.
  game.dispatch_event(vesk::logic::game::game_enum::EVENT_EQUIPMENT_DETAIL_VISIBLE, true);
  EXPECT_FLOAT_EQ(card_->abilities()->alpha(), 0.5F);
  EXPECT_FLOAT_EQ(card_->skill()->alpha(), 0.5F);
  game.dispatch_event(vesk::logic::game::game_enum::EVENT_EQUIPMENT_DETAIL_VISIBLE, false);
  EXPECT_FLOAT_EQ(card_->abilities()->alpha(), 1.0F);
}

}  // namespace
