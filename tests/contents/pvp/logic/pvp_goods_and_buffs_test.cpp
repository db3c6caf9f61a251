// The PvP shop's artifacts and ring through the real artifact and equipment records, and
// the rebuild of the opponent side's buffs through each record's own seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/artifact/api/artifact_battle_buffs.h"
#include "contents/artifact/api/artifact_grants.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/shop_data/pvp_shop_data.h"
#include "contents/pvp/logic/shop_info/pvp_shop_info_manager.h"
#include "contents/skill/api/skill_battle_buffs.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/services/animal_service.h"
#include "logic/services/artifact_service.h"
#include "logic/services/pet_battle_service.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/user/user_data.h"
#include "support/equipment_fixture.h"
#include "support/harness.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace {

using vesk::contents::pvp::logic::pvp_manager;
using vesk::contents::pvp::logic::shop_info::pvp_shop_info_manager;
using vesk::logic::network::Session;
using vesk::logic::services::registry;
using vesk::logic::user::user_data;
using vesk::test::fake_game_server;
using vesk::test::pump_until;
namespace equipment_api = vesk::contents::equipment::api;

// Buys PvP goods through the real shop, artifact and equipment records against a local server, and
// checks the wallet, the grant and the popup after each purchase. The purchases need a session
// that is online and logged in, which the fixture arranges before any test runs. A separate test
// at the end replaces the buff services with recorders that share one log, and reads from it which
// opponent parts were rebuilt and in what order.
constexpr int32_t GOODS_ARTIFACT_61 = 1;
constexpr int32_t GOODS_RING = 20;
constexpr int32_t PVP_RING = 264;

// The ring's detail popups the shop asked for: (equipment index, inventory index).
struct shown_details : equipment_api::null_equipment_screens {
  std::vector<std::pair<int32_t, int32_t>> shown;
  // Only notes the request and opens nothing; true tells the shop that the popup was shown.
  bool show_detail_popup_equipment(int32_t in_equipment_index, int32_t in_inventory_index) override {
    shown.emplace_back(in_equipment_index, in_inventory_index);
    return true;
  }
};

// Keeps the server and the popup recorder for the length of one test, so every test starts with a
// fresh registry, shop record and log-in.
class pvp_goods : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    registry::reset();
    pvp_shop_info_manager::getInstance().clear();
    vesk::test::install_providers_of({"pvp", "artifact", "equipment"});
    // The recorder is installed after the providers, so that it is the one the shop finds.
    details_ = std::make_shared<shown_details>();
    registry::install<equipment_api::equipment_screens>(details_);
    server_ = std::make_unique<fake_game_server>();
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::conf::set_server_base("http://" + server_->address());
    vesk::logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(Session::getInstance().network_check_start());
    // The check runs asynchronously, so the test pumps until the session reports the network as
    // available; only then is the log-in flag set.
    ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
    Session::getInstance().set_did_login(true);
    // Each purchase asks for a forced upload: no newer copy on the server.
    server_->on_reply("platform_version_get_req", {"-1"});
  }
  // The shop record and the inventory are singletons and are emptied by hand, so that goods bought
  // here don't count as owned or sold in the next test. The server goes before the base fixture.
  void TearDown() override {
    pvp_shop_info_manager::getInstance().clear();
    vesk::contents::equipment::logic::info::equipment_info_manager::getInstance().reset(false);
    registry::reset();
    server_.reset();
    net_test::TearDown();
  }

  std::unique_ptr<fake_game_server> server_;
  std::shared_ptr<shown_details> details_;
};

TEST_F(pvp_goods, an_artifact_is_paid_in_blood_tears_given_once_and_leaves_the_list) {
  auto& pvp = pvp_manager::getInstance();
  auto& wallet = user_data::getInstance();
  const auto goods = pvp.get_shop_data(GOODS_ARTIFACT_61);
  ASSERT_TRUE(goods);
  const double price = goods->cost();
  // At a price of 0 the purchase with one blood tear too few could not be refused, and the first
  // check would mean nothing.
  ASSERT_GT(price, 0);
  (void)wallet.blood_tear_add(price - 1, "test", false);
  EXPECT_FALSE(pvp.buy(goods)) << "one blood tear short";
  EXPECT_FALSE(vesk::logic::services::artifacts().is_artifact_owned(61));
  (void)wallet.blood_tear_add(price + 1, "test", false);
  ASSERT_TRUE(pvp.buy(goods));
  EXPECT_TRUE(vesk::logic::services::artifacts().is_artifact_owned(61));
  // The wallet got price - 1 and then price + 1, twice the price in all, so one price is left
  // after paying once.
  EXPECT_EQ(wallet.blood_tear(), price);
  const auto artifacts = pvp.shop_list(2);
  EXPECT_EQ(std::count(artifacts.begin(), artifacts.end(), GOODS_ARTIFACT_61), 0) << "an owned artifact is not listed";
  // The wallet still holds exactly one price, so the refusal comes from ownership and not from a
  // lack of blood tears.
  EXPECT_FALSE(pvp.buy(goods)) << "owned: nothing is charged";
  EXPECT_EQ(wallet.blood_tear(), price);
  EXPECT_TRUE(details_->shown.empty()) << "no equipment popup for an artifact";
}

TEST_F(pvp_goods, an_artifact_without_a_grant_is_not_charged) {
  // The artifact records gone: the shop still lists the goods but cannot give them.
  registry::install<vesk::contents::artifact::api::artifact_grants>(nullptr);
  auto& pvp = pvp_manager::getInstance();
  auto& wallet = user_data::getInstance();
  (void)wallet.blood_tear_add(100000, "test", false);
  // There is plenty to pay with, so a shop that charged before looking for the grant would show up
  // in the balance.
  EXPECT_FALSE(pvp.buy(pvp.get_shop_data(GOODS_ARTIFACT_61)));
  EXPECT_EQ(wallet.blood_tear(), 100000);
}

// Fills the inventory with the same ring through the forced grant, then buys two more on top of
// it.
TEST_F(pvp_goods, the_ring_goes_in_past_a_full_inventory_and_shows_its_detail) {
  vesk::test::load_equipment_tables();
  auto& inventory = vesk::contents::equipment::logic::info::equipment_info_manager::getInstance();
  inventory.reset(false);
  auto& pvp = pvp_manager::getInstance();
  auto& grants = equipment_api::inventory_grants();
  // With a limit of 0 the filling loop would not run and "full" would say nothing.
  ASSERT_GT(grants.max_count(), 0);
  while (grants.total_size() < grants.max_count()) ASSERT_GE(grants.add_item_forced(PVP_RING), 0);
  // Taken when the inventory is at its limit, so the two bought rings must carry it past
  // max_count().
  const int32_t before = grants.total_size();
  auto& wallet = user_data::getInstance();
  (void)wallet.blood_tear_add(10000, "test", false);
  ASSERT_TRUE(pvp.buy(pvp.get_shop_data(GOODS_RING)));
  ASSERT_TRUE(pvp.buy(pvp.get_shop_data(GOODS_RING)));
  EXPECT_FALSE(pvp.buy(pvp.get_shop_data(GOODS_RING))) << "no blood tears left";
  // Two rings use up the 10000 exactly, which is why the third purchase is refused.
  EXPECT_EQ(wallet.blood_tear(), 0);
  EXPECT_EQ(grants.total_size(), before + 2);
  // The shop's own counter moves only with purchases that went through, so the refused third one
  // isn't in it.
  EXPECT_EQ(pvp_shop_info_manager::getInstance().get_count(GOODS_RING), 2);
  ASSERT_EQ(details_->shown.size(), 2u);
  EXPECT_EQ(details_->shown[0].first, PVP_RING);
  EXPECT_GE(details_->shown[0].second, 0);
  // Both rings share the equipment index, so only the inventory index can tell the two pieces
  // apart.
  EXPECT_NE(details_->shown[0].second, details_->shown[1].second) << "each popup shows its own new piece";
}

// Records the order in which the records were asked for their opponent buffs.
using calls = std::vector<std::string>;

struct artifact_buffs : vesk::contents::artifact::api::null_artifact_battle_buffs {
  calls* log = nullptr;
  // The comma operator logs the call first and then yields true as the answer. The log pointer has
  // no check, so it must be set before the service is used.
  bool refresh_global_buff_enemy() override { return log->push_back("artifact"), true; }
};
struct deck_buffs : vesk::logic::services::null_pet_deck_service {
  calls* log = nullptr;
  bool refresh_global_buff_enemy() override { return log->push_back("pet_deck"), true; }
};
struct equipment_buffs : equipment_api::null_equipment_battle_stats {
  calls* log = nullptr;
  // Logged under a name of its own, so that a stray rebuild of the player's part breaks the
  // comparison instead of passing unseen.
  bool refresh_global_buff(bool, int32_t, bool) override { return log->push_back("player equipment"), true; }
  bool refresh_global_buff_enemy() override { return log->push_back("equipment"), true; }
  bool refresh_global_buff_album_enemy() override { return log->push_back("album"), true; }
};
struct animal_buffs : vesk::logic::services::null_animal_service {
  calls* log = nullptr;
  bool refresh_global_buff_enemy() override { return log->push_back("animal"), true; }
};
struct pvp_skill_buffs : vesk::contents::skill::api::null_skill_battle_buffs {
  calls* log = nullptr;
  bool refresh_global_buff_enemy() override { return log->push_back("skill"), true; }
};
struct pet_buffs : vesk::logic::services::null_pet_battle_service {
  calls* log = nullptr;
  bool refresh_global_buff_enemy() override { return log->push_back("pet"), true; }
};
struct ring_pet_buffs : vesk::logic::services::null_ring_pet_service {
  calls* log = nullptr;
  bool refresh_global_buff(bool, int32_t, bool) override { return log->push_back("player ring pet"), true; }
  // Logs like the others but answers false, to show that the overall result stays true.
  bool refresh_global_buff_enemy() override { return log->push_back("ring_pet"), false; }
};

// S is the service type the registry files it under, F the recorder that stands in for it; F needs
// a log member.
template <class S, class F>
void install_recorder(calls& in_log) {
  auto service = std::make_shared<F>();
  // Set before the service is installed, so it can never be called with a null log. It points at
  // the caller's list, which has to outlive every call.
  service->log = &in_log;
  registry::install<S>(service);
}

// Uses no fixture, so it resets the shared state itself at both ends.
TEST(pvp_enemy_buffs, every_record_rebuilds_its_opponent_part_in_order) {
  vesk::test::reset_all();
  calls log;
  // Installing logs nothing; the order in the log comes only from the calls made during the
  // refresh.
  install_recorder<vesk::contents::artifact::api::artifact_battle_buffs, artifact_buffs>(log);
  install_recorder<vesk::logic::services::pet_deck_service, deck_buffs>(log);
  install_recorder<equipment_api::equipment_battle_stats, equipment_buffs>(log);
  install_recorder<vesk::logic::services::animal_service, animal_buffs>(log);
  install_recorder<vesk::contents::skill::api::skill_battle_buffs, pvp_skill_buffs>(log);
  install_recorder<vesk::logic::services::pet_battle_service, pet_buffs>(log);
  install_recorder<vesk::logic::services::ring_pet_service, ring_pet_buffs>(log);
  // A record without an opponent part (the ring pets answer false) stops nothing.
  EXPECT_TRUE(pvp_manager::getInstance().refresh_enemy_global_buff());
  // Seven recorders give eight entries, because the equipment one is asked twice, for its pieces
  // and for the album. Comparing the whole list catches a missing, repeated, extra or misplaced
  // call.
  EXPECT_EQ(log, (calls{"artifact", "pet_deck", "equipment", "album", "animal", "skill", "pet", "ring_pet"}))
      << "only the opponent's parts, none of the player's";
  // The list is a local of this test, so the recorders must not be called after it returns.
  vesk::test::reset_all();
}

}  // namespace
