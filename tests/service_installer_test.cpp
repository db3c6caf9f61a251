// The services the game installs at start-up: every slot names the installer of its
// provider, and the start-up list installs the slot exactly when that file exists (a
// feature built but never installing its provider fails here, and so does a slot that
// names the wrong file); the null stand-ins answer as an absent feature would, with no data
// of the feature's own.
#include "service_installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/start_up.h"
#include "obj/unit/deco/deco_parts.h"
#include "obj/unit/game_obj_parts.h"
#include "support/shell_fixture.h"

namespace {

using vesk::logic::services::registry;

class service_slots : public shell_test::shell_fixture {};

TEST_F(service_slots, the_start_up_list_installs_a_slot_exactly_when_its_providers_installer_exists) {
  // The fixture wired the features as a test does; a reset takes every provider out, and
  // leaves the hooks' shares, which are wiring.
  registry::reset();
  for (const auto& slot : registry::slots())
    EXPECT_EQ(slot.installed, slot.wiring) << slot.name << (slot.wiring ? " lost its share" : " answers after a reset");
  vesk::service_installer::install();
  ASSERT_FALSE(registry::slots().empty());
  for (const auto& slot : registry::slots()) {
    SCOPED_TRACE(slot.name);
    ASSERT_FALSE(slot.provider.empty()) << "the slot names no installer of its provider";
    const bool exists = std::filesystem::exists(std::filesystem::path(VESK_SOURCE_DIR) / "src" / slot.provider);
    if (slot.installed_at_run) {
      // The entry point, the shell root, the document object and the boot install these
      // when the game runs.
      EXPECT_TRUE(exists) << slot.provider << " does not exist";
      EXPECT_FALSE(slot.installed) << "the running program installs it, not the start-up list";
      continue;
    }
    EXPECT_EQ(slot.installed, exists) << slot.provider
                                      << (exists ? " exists but nothing installs the provider"
                                                 : " does not exist, yet a provider is installed");
  }
  registry::reset();
  for (const auto& slot : registry::slots()) EXPECT_EQ(slot.installed, slot.wiring) << slot.name;
}

TEST_F(service_slots, the_hooks_shares_joined_as_the_program_started_and_stay) {
  // The field-object kind joined its share and the buff kind its marks while the program
  // started; neither a reset nor running the wiring phase again replaces them.
  using vesk::logic::services::start_up_list;
  using vesk::logic::services::start_up_phase;
  auto* objs = &vesk::obj::unit::joined_game_obj_parts();
  EXPECT_EQ(dynamic_cast<vesk::obj::unit::null_game_obj_parts*>(objs), nullptr);
  EXPECT_TRUE(vesk::obj::unit::deco::deco_parts::make_buff_marks());
  const auto owners = start_up_list::owners(start_up_phase::wiring);
  // The kinds' registrations are wiring steps too, one per kind.
  for (const char* owner : {"game_obj", "stage_kind:ID_WORLD", "lobby_menu:TYPE_ALBUM", "reward_type:TYPE_GOLD_BOX",
                            "popup_window:POPUP_PAUSE"})
    EXPECT_NE(std::find(owners.begin(), owners.end(), owner), owners.end()) << owner;
  start_up_list::run(start_up_phase::wiring);
  EXPECT_TRUE(start_up_list::run(start_up_phase::wiring, "game_obj"));
  EXPECT_FALSE(start_up_list::run(start_up_phase::wiring, "no_such_owner"));
  registry::reset();
  EXPECT_EQ(&vesk::obj::unit::joined_game_obj_parts(), objs);
  EXPECT_TRUE(vesk::obj::unit::deco::deco_parts::make_buff_marks());
}

TEST_F(service_slots, null_stand_ins_answer_as_absent_features) {
  // No goods table without the shop, no normal dungeon without the dungeon records.
  for (int goods : {11, 12, 44, 47, 51, 57, 69})
    EXPECT_FALSE(::vesk::logic::services::shop().get_item_data(goods)) << goods;
  EXPECT_EQ(::vesk::logic::services::dungeons().get_normal_dungeon_index(), -1);
}

TEST_F(service_slots, the_shop_prices_goods_from_its_goods_table) {
  vesk::service_installer::install();
  struct row {
    int goods, pay_type;
    double cost;
  };
  // The pet draws, the rebirth-stone restore, the passive slot and the two skill resets.
  for (const auto& r : {row{11, 1, 200}, row{12, 1, 300}, row{69, 1, 250}, row{44, 1, 1000}, row{47, 1, 2000},
                        row{51, 1, 1000}, row{57, 1, 1500}, row{0, 2, 3300}, row{72, 7, 15000}}) {
    const auto price = ::vesk::logic::services::shop().get_item_data(r.goods);
    ASSERT_TRUE(price) << r.goods;
    EXPECT_EQ(price->pay_type, r.pay_type) << r.goods;
    EXPECT_DOUBLE_EQ(price->price, r.cost) << r.goods;
  }
  EXPECT_FALSE(::vesk::logic::services::shop().get_item_data(73));
  EXPECT_FALSE(::vesk::logic::services::shop().get_item_data(-1));
}

}  // namespace
