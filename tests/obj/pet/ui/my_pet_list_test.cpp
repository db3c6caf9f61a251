// The player side's pet list: the party built as pet units, makes refused when they
// must be, revival and remaking, and the party drawn on the field.
#include "obj/pet/ui/my_pet_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "logic/battle/battle_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/ui/pet.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "support/battle_fixture.h"

namespace {

using json = nlohmann::json;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;
using vesk::obj::pet::ui::my_pet_list;

// Each test follows the same path: own() loads the pet records, party() fills the slots, then
// refresh() builds units from the two. Changing records or slots comes before refresh(), since
// that is where the units are made.
class pet_list : public battle_units_test::unit_battle_fixture {
 public:
  // The base set-up runs first because the stage root, the layers and the teams used here come
  // from it. The party info is a singleton, so it is reset to keep slots of an earlier test out of
  // this one.
  void SetUp() override {
    unit_battle_fixture::SetUp();
    set_stage(20);
    // Skeletal loads cut short by an earlier test's cleared timers start afresh.
    vesk::common_lib::skeleton_loader::skeleton_factory::getInstance().clear();
    // On a stage, so that a unit's first addition builds it.
    battle_root_->add_child(sky_);
    battle_root_->add_child(ground_);
    (void)pet_party_info_manager::getInstance().reset();
    // Listening starts before any pet is built, so that sends() also counts the notices of the
    // first refresh().
    for (const char* e : {"unit_add", "revival_complete"}) listen_hub(e);
  }
  void TearDown() override { unit_battle_fixture::TearDown(); }
  // The cast is unchecked and relies on the player team holding a my_pet_list.
  my_pet_list& pets() { return static_cast<my_pet_list&>(*my_->pet_list()); }
  // Records are keyed by pet index as a string, and an empty object is enough to own a pet. A
  // failed ASSERT leaves only this helper, not the calling test.
  static void own(const json& in_records) { ASSERT_TRUE(pet_info_manager::getInstance().load_info(&in_records)); }
  // Slots fill from 0 in the order given: {3, -1, 17} puts 3 in slot 0, -1 in slot 1 and 17 in
  // slot 2. Unowned pets are accepted here; refresh() is what leaves them out.
  static void party(std::initializer_list<int> in_slots) {
    auto info = pet_party_info_manager::getInstance().get_info(-1);
    int slot = 0;
    for (int pet : in_slots) ASSERT_TRUE(info->party_set(slot++, pet, true));
  }
};

TEST_F(pet_list, the_party_builds_the_owned_pets_only) {
  own({{"3", {{"l", 12}, {"st", 2}}}});
  party({3, -1, 17});
  ASSERT_TRUE(pets().refresh());
  EXPECT_EQ(pets().unit_count(), 1);
  // The full count follows the pets that can be built, not the slots: of 3, -1 and 17 only 3 is
  // owned, so one unit already makes the list full.
  EXPECT_EQ(pets().full_party_count(), 1);
  auto made = pets().get_unit_using_index(3, false, false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->id(), 1);
  EXPECT_EQ(made->team(), 1);
  EXPECT_EQ(made->lv(), 12);
  EXPECT_TRUE(made->did_reset());
  EXPECT_GT(made->stat()->hp(), 0);
  EXPECT_EQ(sends("unit_add").size(), 1u);
  EXPECT_TRUE(pets().is_full_list());
  // Both flags are set here, which is enough to get an unowned pet past a full list in the next
  // test, but not a duplicate.
  EXPECT_EQ(pets().make_item(3, true, true), nullptr) << "already in the list, dead or alive";
  EXPECT_EQ(pets().make_item(4), nullptr) << "full";
}

TEST_F(pet_list, a_party_of_unowned_pets_builds_nothing_and_refuses_unforced_makes) {
  EXPECT_EQ(pets().make_item(3), nullptr) << "before the first build";
  party({20, 30});
  EXPECT_FALSE(pets().refresh());
  EXPECT_EQ(pets().unit_count(), 0);
  EXPECT_EQ(pets().full_party_count(), 0);
  // With no pet to build, zero units out of zero count as full, so the unforced make below is
  // refused.
  EXPECT_TRUE(pets().is_full_list());
  EXPECT_EQ(pets().make_item(20), nullptr);
  // With both flags set, neither ownership nor the full list stops the make. There is no record to
  // read, so level and star fall back to 1 unless a level is passed, as the 40 below.
  auto forced = pets().make_item(20, true, true);
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(forced->lv(), 1);
  EXPECT_EQ(forced->star(), 1);
  auto leveled = pets().make_item(30, true, true, 40);
  ASSERT_NE(leveled, nullptr);
  EXPECT_EQ(leveled->lv(), 40);
  EXPECT_EQ(pets().make_item(-1, true, true), nullptr);
}

TEST_F(pet_list, revival_revives_a_fallen_pet_or_remakes_a_missing_one) {
  own({{"3", json::object()}, {"8", json::object()}});
  party({3, 8});
  ASSERT_TRUE(pets().refresh());
  EXPECT_FALSE(pets().revival(3)) << "alive";
  EXPECT_FALSE(pets().revival(15)) << "full and not owned";

  auto eight = pets().get_unit_using_index(8, false, false);
  // Removing the unit leaves one of two places filled, which gives revival(8) room to make the pet
  // again.
  ASSERT_TRUE(pets().remove_item(eight));
  // Counted after the removal, so the difference below belongs to the revival alone.
  const auto adds = sends("unit_add").size();
  ASSERT_TRUE(pets().revival(8));
  auto remade = pets().get_unit_using_index(8, false, false);
  ASSERT_NE(remade, nullptr);
  EXPECT_DOUBLE_EQ(remade->x(), -100) << "enters at the side's start line";
  EXPECT_EQ(sends("unit_add").size(), adds + 2) << "when made and on completion";
  run(5);
  EXPECT_EQ(sends("revival_complete").size(), 1u);
  EXPECT_FALSE(pets().revival(15)) << "full again";
}

TEST_F(pet_list, the_fighting_party_is_drawn_on_the_field) {
  own({{"15", json::object()}, {"8", json::object()}, {"1", json::object()}, {"13", json::object()}});
  party({15, 8, 1, 13});
  ASSERT_TRUE(pets().refresh());
  // The pets stand at 900, 740, 580 and 420 in list order, far enough apart to tell them in the
  // picture.
  double x = 900;
  for (const auto& u : pets().data()) {
    u->set_position(static_cast<float>(x), 475);
    x -= 160;
  }
  run(1000);
  for (const auto& u : pets().data()) EXPECT_TRUE(u->did_init()) << u->index();
  // A field-coloured backdrop, so that dark stand-ins show.
  battle_root_->set_color(0x6E8C5A);
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  EXPECT_TRUE(vesk::platform::render_stage_to_png(*battle_root_, std::string(VESK_BINARY_DIR "/screens/pet_list.png")));
}

}  // namespace
