// The companion animals: their four merged tables, the owned records with their levelled
// values and save group, the animal service (purchase gates, level-ups paid in pieces,
// piece prices), the animal global buffs, and the animal units on the field with a
// seeded fight of every animal (the tap dragon attacking on taps only).
#include "obj/animal/ui/animal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "conf.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/ability/ability_container.h"
#include "logic/game/game_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/local_data.h"
#include "obj/animal/logic/data/save_data.h"
#include "obj/animal/logic/data/save_data_shop.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/animal/ui/my_animal_list.h"
#include "obj/animal/ui/type/animal_tap_dragon.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/monster_kind_fixture.h"
#include "obj/tap_dragon/logic/data/local_data.h"
#include "obj/tap_dragon/logic/data/tap_dragon_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/display/display_renderer.h"
#include "support/harness.h"

namespace {

using namespace vesk::obj::animal::logic;
using vesk::obj::animal::ui::my_animal_list;
using json = nlohmann::json;

// The owned set is one object for the whole process, so both fixtures below clear it around each
// test.
info::animal_info_manager& owned() { return info::animal_info_manager::getInstance(); }
util::animal_manager& service() { return util::animal_manager::getInstance(); }

// Only dungeon 21 answers with the settable stage and any other index gives 0, so a purchase gate
// that asked about another dungeon would find no progress and refuse.
class fake_dungeons : public vesk::logic::services::null_dungeon_service {
 public:
  int32_t get_max_stage_all_time(int32_t in_index) override { return in_index == 21 ? best : 0; }
  int32_t best = 0;
};
class fake_wallet : public vesk::contents::soul_stone::api::null_soul_stone_wallet {
 public:
  // Pays in full or not at all: another type, a count below 1 or more than is held returns false
  // and leaves the balance as it was.
  bool sub(int in_type, int in_count) override {
    if (in_type != 0 || in_count < 1 || in_count > stones) return false;
    stones -= in_count;
    return true;
  }
  int stones = 0;
};

class animals : public ::testing::Test {
 public:
  void SetUp() override {
    // The registry is emptied before the fakes are installed; in the opposite order the reset
    // would drop them again.
    vesk::logic::services::registry::reset();
    // An emptied table fills itself with the shipped rows at the next read: the first test asks
    // for its size without loading anything.
    data::local_data::getInstance().clear();
    owned().clear();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    // Team 1 is the player and team 2 the opponent, and each side's buffs are reset by a call of
    // its own.
    vesk::logic::global_buff::global_buff_manager::getInstance().reset(1);
    vesk::logic::global_buff::global_buff_manager::getInstance().reset(2);
    // The fixture keeps its own pointers to the fakes, so a test can change the best stage or the
    // balance after they are installed and the services see it at their next call.
    dungeons_ = std::make_shared<fake_dungeons>();
    wallet_ = std::make_shared<fake_wallet>();
    vesk::logic::services::registry::install<vesk::logic::services::dungeon_service>(dungeons_);
    vesk::logic::services::registry::install<vesk::contents::soul_stone::api::soul_stone_wallet>(wallet_);
  }
  void TearDown() override {
    owned().clear();
    // A test may load a table of its own: the next user of the process finds the shipped
    // table again.
    data::local_data::getInstance().clear();
    // The toasts shown go with everything else the process holds.
    vesk::test::reset_all();
  }

  std::shared_ptr<fake_dungeons> dungeons_;
  std::shared_ptr<fake_wallet> wallet_;
};

TEST_F(animals, shipped_tables_merge_into_eight_animals) {
  EXPECT_EQ(data::local_data::getInstance().index_vec().size(), 8u);
  auto spi = service().get_data(0);
  ASSERT_TRUE(spi);
  EXPECT_EQ(spi->type(), 2);
  EXPECT_EQ(spi->armature_name(), "animal_tap_dragon");
  EXPECT_FALSE(spi->name().empty());
  EXPECT_DOUBLE_EQ(spi->attack_ratio(), 0.4);
  EXPECT_DOUBLE_EQ(spi->base_stat()->attack_speed(), 999999);
  EXPECT_DOUBLE_EQ(spi->base_stat()->critical_ratio(), 0) << "the row's 0, not the default 1";
  EXPECT_EQ(spi->base_stat()->attack_type(), 3);
  EXPECT_EQ(spi->base_stat()->default_dir(), 2);
  ASSERT_EQ(spi->special_ability_vec().size(), 1u);
  EXPECT_EQ(spi->special_ability_vec()[0].index(), 360);
  EXPECT_EQ(spi->special_ability_vec()[0].enable_lv(), 20);
  EXPECT_DOUBLE_EQ(spi->special_ability_vec()[0].cooltime(), 20);

  // An animal that only gives buffs has attack ratio 0 and attack type -1. The buff list is held
  // by pointer and is null for an animal without buffs, so it is checked before it is used.
  auto lampa = service().get_data(1);
  EXPECT_DOUBLE_EQ(lampa->attack_ratio(), 0);
  EXPECT_EQ(lampa->base_stat()->attack_type(), -1);
  ASSERT_TRUE(lampa->buff_ability_vec());
  EXPECT_EQ(lampa->buff_ability_vec()->size(), 5u);

  // Attacking and buffing do not exclude each other: this one has a full attack ratio and one
  // buff.
  auto martini = service().get_data(4);
  EXPECT_DOUBLE_EQ(martini->base_stat()->offset_y(), -1);
  ASSERT_TRUE(martini->buff_ability_vec());
  ASSERT_EQ(martini->buff_ability_vec()->size(), 1u);
  EXPECT_EQ((*martini->buff_ability_vec())[0].index(), 382);
  EXPECT_DOUBLE_EQ((*martini->buff_ability_vec())[0].cooltime(), 15);
  EXPECT_DOUBLE_EQ(martini->attack_ratio(), 1);
  EXPECT_TRUE(service().get_data(3)->profile_path().ends_with("overview_img/animal/3.png"));
  // Valid indexes run from 0 to 7. One past either end gives an empty pointer, not a neighbouring
  // record.
  EXPECT_FALSE(service().get_data(8));
  EXPECT_FALSE(service().get_data(-1));
}

// Unlike the animal table, this one does not load itself: after clear() its record is missing
// until load_data() is called. The clear comes first because an earlier test in the process may
// have filled the singleton.
TEST_F(animals, tap_dragon_table_holds_its_one_record) {
  auto& table = vesk::obj::tap_dragon::logic::data::local_data::getInstance();
  table.clear();
  EXPECT_FALSE(table.get_data());
  ASSERT_TRUE(table.load_data());
  auto record = table.get_data();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->index(), -1);
  EXPECT_EQ(record->name(), "탭 드래곤");
  EXPECT_EQ(record->armature_name(), "tap_dragon_white");
  EXPECT_EQ(record->base_stat()->attack_type(), 3);
  EXPECT_EQ(record->base_stat()->skill_cooltime(), 22);
  EXPECT_DOUBLE_EQ(record->base_stat()->critical_ratio(), 1.3);
  EXPECT_EQ(record->base_stat()->default_dir(), 2);
  EXPECT_TRUE(record->pic_big().ends_with("overview_img/pic/hero/big/hero.png"));
}

TEST_F(animals, row_readers_drop_invalid_entries_and_none_texts) {
  // The text replaces the whole table with one row. Its first special has level 0 and its second
  // ratio 0, so only the third, index 7, is kept, and it moves up to position 0.
  ASSERT_TRUE(data::local_data::getInstance().load_text(R"([{"i": 0, "n": "-", "jb": "-", "t": 1,
      "s_ab1_i": 5, "s_ab1_r": 1, "s_ab1_p": 1, "s_ab1_l": 0,
      "s_ab2_i": 6, "s_ab2_r": 0, "s_ab2_p": 1, "s_ab2_l": 3,
      "s_ab3_i": 7, "s_ab3_r": 2, "s_ab3_p": 1, "s_ab3_l": 3}])"));
  auto row = service().get_data(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->name(), "");
  EXPECT_EQ(row->job(), "");
  ASSERT_EQ(row->special_ability_vec().size(), 1u) << "level 0 and ratio 0 are dropped";
  EXPECT_EQ(row->special_ability_vec()[0].index(), 7);
  // A row without any buff keys leaves the pointer null, not an empty list.
  EXPECT_FALSE(row->buff_ability_vec());
}

TEST_F(animals, owned_values_follow_the_level) {
  struct row {
    int index, lv;
    double attack_ratio;
    int buff;
    double buff_ratio;
  };
  // A buff of -1 marks an animal that has none. The expected attack ratios fit a fixed step for
  // each level above the first: animal 0 has 0.4 + 19 x 0.005 = 0.495 at level 20, and animal 4
  // has 1 + 19 x 0.02 = 1.38.
  for (const auto& r : {row{3, 5, 0, 378, 50}, row{7, 30, 0, 338, 0.15}, row{4, 20, 1.38, 382, 1.38},
                        row{0, 20, 0.495, -1, 0}, row{2, 11, 0.65, -1, 0}, row{2, 1, 0.6, -1, 0}}) {
    // The record is built directly, outside the manager, so the level can be set freely and the
    // owned set stays empty.
    info::animal_info a(r.index);
    a.set_lv(r.lv);
    EXPECT_NEAR(a.attack_ratio(), r.attack_ratio, 1e-9) << r.index;
    if (r.buff < 0) {
      EXPECT_FALSE(a.select_buff_ability()) << r.index;
      continue;
    }
    ASSERT_TRUE(a.select_buff_ability()) << r.index;
    EXPECT_EQ(a.select_buff_ability()->index(), r.buff);
    EXPECT_NEAR(a.select_buff_ability()->ratio(), r.buff_ratio, 1e-9) << r.index;
  }

  info::animal_info lampa(1);
  // The first buff in the table, 210, is chosen from the start. A change succeeds only for a
  // different buff that the animal offers, so false means either no change or an unknown index.
  EXPECT_FALSE(lampa.change_buff_ability(210)) << "already chosen";
  EXPECT_FALSE(lampa.change_buff_ability(999));
  EXPECT_TRUE(lampa.change_buff_ability(228));
  EXPECT_EQ(lampa.select_buff_ability()->index(), 228);

  // The record starts without a valid index and takes it from "i" in the saved object; the
  // fallback to 210, the first buff of animal 1, shows that it did. The missing "p" is read as 0
  // pieces.
  info::animal_info loaded(-1);
  ASSERT_TRUE(loaded.load(json{{"i", 1}, {"l", 2}, {"s_b_i", 4242}}));
  EXPECT_EQ(loaded.select_buff_ability_index(), 210) << "an unknown choice falls back to the first buff";
  EXPECT_EQ(loaded.piece(), 0);
  EXPECT_FALSE(loaded.load(json()));
}

TEST_F(animals, owned_set_is_saved_and_refuses_what_it_cannot_do) {
  EXPECT_TRUE(owned().add_item(2));
  EXPECT_FALSE(owned().add_item(2));
  EXPECT_TRUE(owned().add_piece(2, 5));
  // A count of 0 is refused, not accepted as a change that does nothing.
  EXPECT_FALSE(owned().add_piece(2, 0));
  EXPECT_FALSE(owned().add_piece(6, 1)) << "not owned";
  // Taking 6 of 5 pieces fails without touching the balance, which is why the next line can still
  // take all 5.
  EXPECT_FALSE(owned().sub_piece(2, 6));
  EXPECT_TRUE(owned().sub_piece(2, 5));
  EXPECT_EQ(owned().get_piece(2), 0);
  EXPECT_TRUE(owned().add_item(1, false, false));
  EXPECT_TRUE(owned().change_buff_ability(1, 216));
  EXPECT_FALSE(owned().change_buff_ability(1, 216));

  auto& group = data::save_data::getInstance();
  // Records lie under "i", keyed by their index as text. A json object sorts its keys, so animals
  // added as 2, 1 come back as 1, 2 by this route.
  const json saved = group.make_info_obj();
  EXPECT_EQ(saved["i"]["1"]["s_b_i"], 216);
  // Emptying the set first proves that the records below come from the saved object and are not
  // left over.
  owned().clear();
  ASSERT_TRUE(group.set_info(saved));
  EXPECT_EQ(owned().index_vec(), (std::vector<int>{1, 2})) << "in the order of the saved keys";
  EXPECT_EQ(owned().get_item(1)->select_buff_ability_index(), 216);

  ASSERT_TRUE(group.set_info_enemy(json{{"i", {{"4", {{"i", 4}, {"l", 20}, {"p", 0}}}}}}));
  ASSERT_TRUE(owned().data_enemy());
  EXPECT_EQ(owned().data_enemy()->index_vec, (std::vector<int>{4}));
  EXPECT_EQ(owned().index_vec().size(), 2u) << "the opponent's copy is apart";

  // reset() is not clear(): it leaves the starting animal 0 at level 1, while clear() leaves
  // nothing.
  EXPECT_TRUE(owned().reset());
  EXPECT_EQ(owned().index_vec(), (std::vector<int>{0}));
  EXPECT_EQ(owned().get_item(0)->lv(), 1);
}

TEST_F(animals, stored_sets_come_back_in_the_order_they_were_added) {
  // The order is deliberately unsorted. If the stored text went through sorted keys, the set would
  // come back as 0, 3, 5.
  for (int index : {5, 0, 3}) ASSERT_TRUE(owned().add_item(index, false, false));
  auto& group = data::save_data::getInstance();
  const std::string text = group.make_save_str(false);
  owned().clear();
  ASSERT_TRUE(group.load_internal(text, false));
  EXPECT_EQ(owned().index_vec(), (std::vector<int>{5, 0, 3}));

  // The shop's 48 offers (numbers past 9, in drawn order) likewise.
  auto& shop = info::animal_shop_info_manager::getInstance();
  // The shop must be empty first, because remake() refuses while a drawn set exists.
  shop.clear();
  ASSERT_TRUE(shop.remake());
  const auto drawn = shop.index_vec();
  auto& shop_group = data::save_data_shop::getInstance();
  // Sorted as text, offer 10 would come before offer 2, so a set with numbers past 9 shows whether
  // the stored order is really kept.
  const std::string shop_text = shop_group.make_save_str(false);
  shop.clear();
  ASSERT_TRUE(shop_group.load_internal(shop_text, false));
  EXPECT_EQ(shop.index_vec(), drawn);
  // The shop is a singleton that this fixture's SetUp does not clear, so the test empties it
  // itself.
  shop.clear();
}

TEST_F(animals, buying_checks_the_stage_and_the_soul_stones) {
  wallet_->stones = 5000;
  // One stage short of the 2000 that animal 7 needs. The balance would cover the price, so the
  // refusal comes from the stage alone, and it must take no stones.
  dungeons_->best = 1999;
  EXPECT_FALSE(service().buy(7));
  EXPECT_EQ(wallet_->stones, 5000);
  dungeons_->best = 2000;
  // Starts at a value no animal has, so the 7 expected below can only come from the event, which
  // carries the index of the bought animal.
  int selected = -1;
  auto h = vesk::platform::listen(service(), "select", [&](const vesk::platform::common_event& in_e) {
    if (const auto* i = in_e.get<int>()) selected = *i;
  });
  EXPECT_TRUE(service().buy(7));
  // The price is 2000, taken from 5000.
  EXPECT_EQ(wallet_->stones, 3000);
  EXPECT_EQ(selected, 7);
  EXPECT_FALSE(service().buy(7)) << "owned already";
  EXPECT_FALSE(service().buy(2)) << "not sold";
  // A refused purchase must not leave a record behind.
  EXPECT_FALSE(owned().get_item(2));
  wallet_->stones = 999;
  EXPECT_FALSE(service().buy(5));
  EXPECT_FALSE(owned().get_item(5));
}

TEST_F(animals, level_ups_cost_their_level_in_pieces_and_stop_at_the_maximum) {
  ASSERT_TRUE(owned().add_item(3));
  // This pointer refers to the live record in the owned set, so the level and pieces changed by
  // the service are read through it without fetching it again.
  auto info = owned().get_item(3);
  EXPECT_FALSE(service().level_up(3)) << "no pieces";
  ASSERT_TRUE(owned().add_piece(3, 1));
  int levelled = 0;
  // The listener is added after the refused attempt, so the count of 1 belongs to the one level-up
  // that succeeds.
  auto h = vesk::platform::listen(service(), "level_up", [&](const vesk::platform::common_event&) { ++levelled; });
  EXPECT_TRUE(service().level_up(3));
  EXPECT_EQ(info->lv(), 2);
  EXPECT_EQ(info->piece(), 0);
  EXPECT_EQ(levelled, 1);
  // The cost of leaving a level is that level's number in pieces: 1 from level 1, 19 from level
  // 19. At level 20, this animal's maximum, -1 says that there is no next level.
  EXPECT_EQ(service().get_level_up_cost(3, 19), 19);
  EXPECT_EQ(service().get_level_up_cost(3, 20), -1);
  info->set_lv(20);
  // With far more pieces than any level costs, only the maximum can refuse the level-up, and the
  // pieces must stay.
  ASSERT_TRUE(owned().add_piece(3, 100));
  EXPECT_FALSE(service().level_up(3));
  EXPECT_EQ(info->piece(), 100);

  struct row {
    int index, pay_type, cost;
  };
  // The prices are for one piece. An unknown way of paying (0) and an unknown animal (9) both give
  // -1, which a caller must not treat as a price.
  for (const auto& r : {row{0, 1, 800}, row{0, 4, 100}, row{0, 5, 400}, row{0, 6, 14}, row{5, 6, 17}, row{6, 4, 150},
                        row{6, 1, 1200}, row{0, 0, -1}, row{9, 1, -1}})
    EXPECT_EQ(service().make_piece_cost(r.index, r.pay_type), r.cost) << r.index << " " << r.pay_type;
}

TEST_F(animals, global_buffs_hold_the_chosen_buff_and_the_reached_specials) {
  // Reads the total of ability 378, the buff of animal 3, for one team in one dungeon.
  auto ratio = [](int in_team, int in_dungeon) {
    return vesk::logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(378, in_dungeon, in_team, 999,
                                                                                          1, -1, -1);
  };
  ASSERT_FALSE(vesk::logic::global_buff::global_buff_manager::getInstance().dungeon_index_vec().empty());
  ASSERT_TRUE(owned().add_item(3, false, false));
  struct row {
    int lv;
    double total;
  };
  // The chosen buff gives 10 per level, as 50 at level 5 and 90 at level 9 show. Level 10 gives
  // 100 and a reached special adds 25, making 125; at level 20 it is 200 and the specials add 50,
  // making 250.
  for (const auto& r : {row{9, 90}, row{10, 125}, row{20, 250}}) {
    owned().get_item(3)->set_lv(r.lv);
    // Each refresh replaces the animal buffs of the previous one: after three rounds the total is
    // 250, not 90 + 125 + 250 = 465.
    ASSERT_TRUE(service().refresh_global_buff(false));
    EXPECT_NEAR(ratio(1, 20), r.total, 1e-9) << r.lv;
  }
  // The opponent's side is still empty here, although the player's buffs have been refreshed three
  // times.
  EXPECT_NEAR(ratio(2, 34), 0, 1e-9);
  // The opponent's records are loaded and refreshed by calls of their own. Level 10 gives the same
  // 125 as on the player's side.
  ASSERT_TRUE(owned().load_info_enemy(json{{"3", {{"i", 3}, {"l", 10}, {"p", 0}}}}));
  ASSERT_TRUE(service().refresh_global_buff_enemy());
  EXPECT_NEAR(ratio(2, 34), 125, 1e-9);
  EXPECT_NEAR(ratio(1, 20), 250, 1e-9) << "the player's side is untouched";
}

TEST_F(animals, piece_shop_draws_its_48_priced_offers_once) {
  auto& shop = info::animal_shop_info_manager::getInstance();
  shop.clear();
  ASSERT_TRUE(shop.remake());
  ASSERT_EQ(shop.index_vec().size(), 48u);
  EXPECT_FALSE(shop.remake()) << "the drawn set stays";
  // Each animal has six offers in a row, so an offer's number is animal x 6 + slot. The 4000 and
  // the 500 are five times the single prices 800 and 100.
  const int costs[] = {400, 14, 800, 4000, 100, 500};
  for (int k = 0; k < 6; ++k) {
    auto offer = shop.get_item(k);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->animal_index(), 0);
    EXPECT_EQ(offer->cost(), costs[k]) << k;
  }
  // 47 = 7 x 6 + 5, the last slot of the last animal, and its price of 750 is five times 150.
  EXPECT_EQ(shop.get_item(47)->animal_index(), 7);
  EXPECT_EQ(shop.get_item(47)->cost(), 750);
  EXPECT_FALSE(shop.get_item(-1));

  // Stored and loaded whole; the price comes from the table again.
  const json saved = data::save_data_shop::getInstance().make_info_obj();
  shop.clear();
  ASSERT_TRUE(data::save_data_shop::getInstance().set_info(saved));
  EXPECT_EQ(shop.index_vec().size(), 48u);
  // 35 = 5 x 6 + 5.
  EXPECT_EQ(shop.get_item(35)->cost(), 625) << "animal 5, five pieces for rubies";
  EXPECT_TRUE(shop.reset());
  EXPECT_TRUE(shop.index_vec().empty());
}

// The shop checks the offer, its bought flag and the animal's ownership before it
// takes the price: a purchase that cannot give its pieces costs nothing.
TEST_F(animals, piece_shop_pays_only_for_pieces_it_can_give) {
  auto& shop = info::animal_shop_info_manager::getInstance();
  shop.clear();
  ASSERT_TRUE(shop.remake());
  wallet_->stones = 1000;
  // The first slot of each animal costs 400 soul stones for one piece: 2 x 6 = 12 and 3 x 6 = 18.
  const int soul_offer_of_2 = 12, soul_offer_of_3 = 18;
  EXPECT_FALSE(shop.buy(soul_offer_of_2)) << "animal 2 is not owned";
  EXPECT_EQ(wallet_->stones, 1000) << "nothing is taken for a refused purchase";
  EXPECT_FALSE(shop.did_buy(soul_offer_of_2));

  ASSERT_TRUE(owned().add_item(2, false, false));
  int bought = 0;
  auto h = vesk::platform::listen(shop, "buy", [&](const vesk::platform::common_event&) { ++bought; });
  EXPECT_TRUE(shop.buy(soul_offer_of_2));
  // 1000 - 400 = 600.
  EXPECT_EQ(wallet_->stones, 600);
  EXPECT_EQ(owned().get_piece(2), 1);
  EXPECT_TRUE(shop.did_buy(soul_offer_of_2));
  EXPECT_EQ(bought, 1);
  // The 600 stones left would pay for it again, so it is the bought flag that refuses.
  EXPECT_FALSE(shop.buy(soul_offer_of_2)) << "bought once";
  EXPECT_EQ(wallet_->stones, 600);

  ASSERT_TRUE(owned().add_item(3, false, false));
  // One stone short of the price. The refusal by the wallet must add no piece and must not mark
  // the offer as bought, or it could not be bought later.
  wallet_->stones = 399;
  EXPECT_FALSE(shop.buy(soul_offer_of_3)) << "not enough soul stones";
  EXPECT_EQ(owned().get_piece(3), 0);
  EXPECT_FALSE(shop.did_buy(soul_offer_of_3));
  EXPECT_FALSE(shop.buy(999));
}

TEST_F(animals, a_test_build_levels_and_sells_pieces_for_nothing_and_redraws_the_shop) {
  // In this mode the level-up needs no pieces and the shop no stones: the fake wallet still holds
  // its initial 0 and would refuse any payment.
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  ASSERT_TRUE(owned().add_item(3, false, false));
  EXPECT_TRUE(service().level_up(3)) << "no pieces";
  EXPECT_EQ(owned().get_item(3)->lv(), 2);
  auto& shop = info::animal_shop_info_manager::getInstance();
  shop.clear();
  ASSERT_TRUE(shop.remake());
  const int soul_offer_of_3 = 18;
  EXPECT_TRUE(shop.buy(soul_offer_of_3)) << "no soul stones";
  EXPECT_EQ(owned().get_piece(3), 1);
  // In this mode remake() succeeds although a set is already drawn, and the new set also drops the
  // bought flags.
  EXPECT_TRUE(shop.remake()) << "drawn again at every showing";
  EXPECT_FALSE(shop.did_buy(soul_offer_of_3));
}

}  // namespace

namespace {

// Animals on the player's field beside an enemy monster, with a heroine whose stat they
// borrow.
class animal_field : public monster_test::kind_fixture {
 public:
  void SetUp() override {
    kind_fixture::SetUp();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    data::local_data::getInstance().clear();
    owned().clear();
    auto& heroes = vesk::obj::hero::logic::info::hero_info_manager::getInstance();
    // The reset comes before the stat is fetched, so the values below are written to the heroine
    // that the animals will read.
    heroes.reset();
    auto* st = heroes.info()->stat();
    st->set_origin_attack(1000);
    st->set_origin_skill_attack(500);
    st->set_origin_hp(5000);
  }
  void TearDown() override {
    kind_fixture::TearDown();
    owned().clear();
  }
  // The cast is unchecked: it holds only while the player's side uses this list class.
  my_animal_list& animals() { return static_cast<my_animal_list&>(*my_->animal_list()); }
  // Gives null when the animal has no unit on the field, so a test that reads from the result
  // relies on the animal having been placed.
  std::shared_ptr<vesk::obj::animal::ui::animal> on_field(int in_index) {
    for (const auto& u : animals().data())
      if (u->index() == in_index) return std::static_pointer_cast<vesk::obj::animal::ui::animal>(u);
    return nullptr;
  }
};

TEST_F(animal_field, refresh_places_each_owned_animal_once_with_its_values) {
  for (int i : {0, 1, 2}) ASSERT_TRUE(owned().add_item(i, false, false));
  owned().get_item(2)->set_lv(11);
  ASSERT_TRUE(my_->refresh_animal());
  // The second refresh finds every owned animal already placed and must add nothing.
  ASSERT_TRUE(my_->refresh_animal());
  ASSERT_EQ(animals().data().size(), 3u);
  EXPECT_EQ(animals().data()[0]->id(), 1501);
  run(20);

  auto lampa = on_field(1);
  EXPECT_FLOAT_EQ(lampa->x(), 450);
  EXPECT_FLOAT_EQ(lampa->y(), 200);
  EXPECT_EQ(lampa->unit_type(), 7);
  EXPECT_DOUBLE_EQ(lampa->stat()->attack(), 0) << "a buff animal keeps an empty stat";
  auto raccoon = on_field(2);
  // The expected attack is built from the heroine's computed value and not from the 1000 set in
  // SetUp. At level 11 the animal's ratio is 0.6 + 10 x 0.005 = 0.65.
  const double hero_attack =
      vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->stat()->origin_attack_add_infinity();
  EXPECT_NEAR(raccoon->stat()->origin_attack(), hero_attack * 0.65, 1e-6);
  EXPECT_DOUBLE_EQ(raccoon->stat()->move_speed(), 0);
  EXPECT_DOUBLE_EQ(raccoon->stat()->attack_speed(), 1.5);
  EXPECT_FALSE(on_field(0)->ability_data()->get_ability_stat_data(360)) << "the fireball comes at level 20";
  EXPECT_EQ(my_->get_alive_unit_count(true, true), 0) << "animals are never targets";

  ASSERT_TRUE(owned().add_item(4, false, false));
  // Only the newcomer gets a unit; the three already standing are kept.
  my_->refresh_animal();
  ASSERT_EQ(animals().data().size(), 4u);
  EXPECT_FLOAT_EQ(on_field(4)->x(), 180);
  EXPECT_FALSE(animals().make_item(4, 0, 0)) << "one unit per animal";
  EXPECT_FALSE(animals().make_item(6, 0, 0)) << "not owned";

  // The units are removed first so that animal 0 is built anew from its level 20 record, with its
  // special. The ids start over at 1501 as well.
  animals().clear_items(false);
  owned().get_item(0)->set_lv(20);
  my_->refresh_animal();
  EXPECT_EQ(animals().data()[0]->id(), 1501);
  EXPECT_TRUE(on_field(0)->ability_data()->get_ability_stat_data(360));
}

// Every animal faces one enemy from the same seed: the tap dragon fires only on taps,
// the raccoon shoots on its own, the others stand as figures (Martini's one shot of its
// huge attack interval excepted) and no enemy ever targets them.
TEST_F(animal_field, every_animal_fights_a_seeded_battle_to_its_end) {
  struct row {
    int index;
    bool tap;
    bool enemy_dies;
  };
  // Animal 0 fights twice, with and without taps, so the difference in outcome comes from the taps
  // alone.
  for (const auto& r : {row{0, true, true}, row{0, false, false}, row{1, false, false}, row{2, false, true},
                        row{3, false, false}, row{5, false, false}, row{6, false, false}, row{7, false, false}}) {
    // The framework has already called SetUp once and will call TearDown after the last row, so
    // this pair keeps the calls balanced. Every row needs a fresh field and a hit count of 0, or
    // the hits of a row before it would fail the check at the end.
    TearDown();
    SetUp();
    ASSERT_TRUE(owned().add_item(r.index, false, false));
    my_->refresh_animal();
    auto foe = make(2, 0, 1, 900);
    run(20);
    ASSERT_TRUE(on_field(r.index) && foe) << r.index;
    start_battle();
    double next_tap = 0, t = 0;
    // Ends at the enemy's death or after 20 on the battle's clock, so an animal that never attacks
    // cannot hang the test.
    while (t < 20 && !foe->is_dead()) {
      if (r.tap && t >= next_tap) {
        vesk::logic::game::game_manager::getInstance().dispatch_event("tap_start");
        // The next tap is counted from the planned time and not from t, so the rhythm does not
        // drift with the frame length. The first tap falls in the first frame.
        next_tap += 0.1;
      }
      frame();
      t += FRAME;
    }
    EXPECT_EQ(foe->is_dead(), r.enemy_dies) << r.index << (r.tap ? " tapped" : "");
    // Ties hits to the death: an animal not expected to kill must not land a single hit, rather
    // than merely hit too weakly.
    EXPECT_EQ(hits_ > 0, r.enemy_dies) << r.index;
  }
}

TEST_F(animal_field, animals_on_placeholders_draw) {
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(owned().add_item(i, false, false));
  my_->refresh_animal();
  run(20);
  for (int i = 0; i < 10; ++i) frame();
  // The folder may not exist yet in a new build. The test only asks that the picture is written;
  // it does not compare its content.
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  EXPECT_TRUE(vesk::platform::render_stage_to_png(*battle_root_, std::string(VESK_BINARY_DIR "/screens/animals.png")));
}

}  // namespace
