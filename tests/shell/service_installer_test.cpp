// The services the game installs at start-up: every interface whose providing package is
// built answers from its provider, never from its null stand-in, and the null stand-ins
// answer as an absent feature would, with no data of the feature's own.
#include "service_installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "shell/shell_fixture.h"

namespace {

using vesk::logic::services::registry;

class service_slots : public shell_test::shell_fixture {};

TEST_F(service_slots, the_game_installs_a_provider_in_every_slot_whose_feature_is_built) {
  // The fixture wired the features as a test does; a reset takes every provider out.
  registry::reset();
  EXPECT_EQ(registry::uninstalled().size(), 47u) << "a reset registry answers from its null stand-ins only";
  vesk::service_installer::install();
  auto left = registry::uninstalled();
  std::sort(left.begin(), left.end());
  // The features that are not built yet; a feature built later installs its provider
  // from its own installer and leaves this list. The application state, the display shell,
  // the common atlases and the save loading are the entry point's, the shell root's, the
  // main document's and the save package's, installed when the game starts.
  const std::vector<std::string> not_built = {"app_state_service",  "common_atlas_service", "event_service",
                                              "expedition_service", "mission_service",      "ranking_service",
                                              "reward_box_service", "save_load_service",    "shell_service"};
  EXPECT_EQ(left, not_built);
  registry::reset();
  EXPECT_EQ(registry::uninstalled().size(), 47u);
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
