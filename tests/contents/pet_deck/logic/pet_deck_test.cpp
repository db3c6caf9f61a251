// Pet decks: the table, the owned and opponent stores with their save group, purchases
// with their buy results, the deck abilities lent to part 4 of the global buffs by the
// pets' total stars, and the refund.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/pet_deck/logic/data/local_data.h"
#include "contents/pet_deck/logic/data/pet_deck_data.h"
#include "contents/pet_deck/logic/data/save_data.h"
#include "contents/pet_deck/logic/info/pet_deck_info.h"
#include "contents/pet_deck/logic/info/pet_deck_info_manager.h"
#include "contents/pet_deck/logic/pet_deck_manager.h"
#include "contents/pet_deck/pet_deck_installer.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/pet_deck_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/event_dispatcher.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace {

namespace deck = vesk::contents::pet_deck::logic;
using deck::pet_deck_manager;
using deck::info::pet_deck_info_manager;
using nlohmann::json;
using vesk::logic::global_buff::global_buff_ability_manager;
using vesk::logic::global_buff::global_buff_stat_manager;
using vesk::obj::pet::logic::info::pet_info_manager;

// Runs the deck logic against its real table and stores, with popups caught by a fake that keeps
// each kind and record in this struct. Most tests follow one path: pets with stars are put in the
// pet store, decks in the deck store, then a refresh turns the total stars into buffs that are
// read back per side and dungeon. Stars and decks must be in place before the refresh, as the
// buffs are worked out at that moment. Side 1 is the player, side 2 the opponent.
struct shown_deck {
  int kind;
  json record;
};

class pet_decks : public ::testing::Test {
 protected:
  // Wipes everything first and only then sets the language, installs the providers and hooks the
  // popup fake, so that the wipe can't undo them.
  void SetUp() override {
    vesk::test::reset_all();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    deck::data::local_data::getInstance().clear();
    vesk::obj::pet::logic::data::local_data::getInstance().clear();
    (void)pet_info_manager::getInstance().reset();
    (void)decks().reset();
    (void)decks().reset_enemy();
    // Both sides are cleared, because buffs left from another test would be read as lent by these
    // decks.
    vesk::logic::global_buff::global_buff_manager::getInstance().reset(1);
    vesk::logic::global_buff::global_buff_manager::getInstance().reset(2);
    vesk::contents::pet_deck::pet_deck_installer::install_providers();
    // The callback holds this fixture's address, so it must not be called once the fixture is
    // gone. It answers true, as if the popup had been shown.
    vesk::test::fake<vesk::test::fake_popup>().on_show = [this](int in_kind, const json& in_record) {
      shown_.push_back({in_kind, in_record});
      return true;
    };
  }
  void TearDown() override { vesk::test::reset_all(); }

  static pet_deck_info_manager& decks() { return pet_deck_info_manager::getInstance(); }
  static pet_deck_manager& manager() { return pet_deck_manager::getInstance(); }
  static vesk::logic::user::user_data& wallet() { return vesk::logic::user::user_data::getInstance(); }
  static void own(int in_pet, int in_star) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    ASSERT_NE(pet, nullptr) << in_pet;
    pet->set_star(in_star);
  }
  // The ratio a stat ability lends a side in a dungeon; 0 when it lends nothing there.
  static double stat_lent(int in_side, int in_dungeon, int in_ability) {
    // The lookup gives null when nothing is lent, which the tests read as a ratio of 0.
    const auto* a = global_buff_stat_manager::getInstance().get_ability(in_side, in_dungeon, in_ability);
    return a ? a->ratio() : 0;
  }
  std::vector<shown_deck> shown_;
};

TEST_F(pet_decks, table_rows_read_pets_abilities_and_the_skipped_name_key) {
  auto& table = deck::data::local_data::getInstance();
  // The ternary only turns "row 0 was found" into 16; the real count is the next line.
  ASSERT_EQ(table.get_data_using_index(0) ? 16 : 0, 16);
  EXPECT_EQ(table.item_size(), 16);
  for (int i = 0; i < 16; ++i) {
    auto row = table.get_data_using_index(i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(row->index(), i);
    // Rows of the shipped table are complete, with three pets and three abilities each; gaps are
    // tried below with a row made by hand.
    EXPECT_EQ(row->pet_index_vec().size(), 3u) << i;
    ASSERT_EQ(row->ability_vec().size(), 3u) << i;
    EXPECT_EQ(row->max_star(), 15) << i;
    EXPECT_EQ(row->cost_type(), 1);
    EXPECT_FALSE(row->name().empty()) << i;
  }
  auto last = table.get_data_using_index(15);
  // Index 15 would be key 16 if the keys simply ran one ahead; it is 17 because one key number is
  // left out.
  EXPECT_EQ(last->name(), vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PET_DECK17"));
  EXPECT_EQ(last->pet_index_vec(), (std::vector<int32_t>{45, 54, 61}));
  EXPECT_EQ(last->cost(), 4000);
  EXPECT_FALSE(table.get_data_using_index(16));
  EXPECT_FALSE(table.get_data_using_index(-1));

  // Absent pets and abilities are skipped, keeping the order of the rest.
  deck::data::pet_deck_data row;
  ASSERT_TRUE(row.load(json{{"i", 3},
                            {"p1", 4},
                            {"p3", 9},
                            {"ab1_s", 7},
                            {"ab1_i", 248},
                            {"ab1_r", 0.1},
                            {"ab2_s", 10},
                            {"ab2_i", -1},
                            {"ab3_s", 12},
                            {"ab3_i", 139},
                            {"ab3_r", 0.2}}));
  // p2 is absent, so 9 moves up to the second place instead of leaving a hole.
  EXPECT_EQ(row.pet_index_vec(), (std::vector<int32_t>{4, 9}));
  ASSERT_EQ(row.ability_vec().size(), 2u);
  // The second ability has index -1 and is dropped, so the third one is found at position 1.
  EXPECT_EQ(row.ability_vec()[1].ability_data().index(), 139);
  // The highest threshold among the abilities kept, 7 and 12.
  EXPECT_EQ(row.max_star(), 12);
  // A row without a cost reads as -1, not as free.
  EXPECT_EQ(row.cost(), -1);
  EXPECT_FALSE(row.load(json()));
}

TEST_F(pet_decks, owned_decks_save_in_purchase_order_and_load_strictly) {
  auto& group = deck::data::save_data::getInstance();
  // An empty store is still written as an object, not as null, which the loader would treat
  // differently inside a deck entry.
  EXPECT_EQ(group.make_info_obj().dump(), R"({"i":{}})");
  ASSERT_TRUE(decks().add_item(7));
  ASSERT_TRUE(decks().add_item(0));
  EXPECT_FALSE(decks().add_item(7)) << "owned already";
  EXPECT_EQ(decks().index_vec(), (std::vector<int32_t>{7, 0}));
  // nlohmann's json sorts object keys and would put "0" before "7", so the order must come from
  // the store and not from a json object.
  EXPECT_EQ(group.make_info_text(), R"({"i":{"7":{"i":7},"0":{"i":0}}})") << "kept in purchase order";

  // A second load replaces the store; absent or null "i" keeps it.
  ASSERT_TRUE(group.set_info(json{{"i", {{"3", {{"i", 3}}}}}}));
  EXPECT_EQ(decks().index_vec(), (std::vector<int32_t>{3}));
  EXPECT_TRUE(group.set_info(json::object()));
  EXPECT_TRUE(group.set_info(json{{"i", nullptr}}));
  EXPECT_EQ(decks().index_vec(), (std::vector<int32_t>{3}));
  // A null record is refused, unlike an empty object or a null "i", which are accepted and change
  // nothing.
  EXPECT_FALSE(group.set_info(json()));

  // A deck the table does not hold (it has 0 to 15) is kept as it is; a member name that
  // is no deck index or a value of the wrong shape (null too) refuses the whole record (the group
  // keeps it aside) and leaves the store as it was.
  ASSERT_TRUE(group.set_info(json{{"i", {{"2", {{"i", 2}}}, {"16", {{"i", 16}}}}}}));
  // 16 comes before 2 because the json object hands out its keys sorted as text, and "16" sorts
  // before "2".
  EXPECT_EQ(decks().index_vec(), (std::vector<int32_t>{16, 2}));
  EXPECT_EQ(decks().get_item(16)->index(), 16);
  // The names cover a negative number, 4294967297 (which would wrap to 1 in 32 bits), plain text,
  // an empty name, trailing letters and a leading space. The values cover a number in place of an
  // object, a text index, a fraction and null.
  for (const json& bad : {json{{"-1", {{"i", 1}}}}, json{{"4294967297", {{"i", 1}}}}, json{{"x", {{"i", 1}}}},
                          json{{"", {{"i", 1}}}}, json{{"5a", {{"i", 5}}}}, json{{" 6", {{"i", 6}}}}, json{{"11", 3}},
                          json{{"0", {{"i", "zero"}}}}, json{{"0", {{"i", 0.5}}}}, json{{"9", nullptr}}}) {
    EXPECT_FALSE(group.set_info(json{{"i", bad}})) << bad.dump();
    // Checked after each bad record, so a refusal that had already emptied or half filled the
    // store would be caught.
    EXPECT_EQ(decks().index_vec(), (std::vector<int32_t>{16, 2})) << bad.dump();
  }

  // The opponent's store is apart from the player's.
  EXPECT_FALSE(decks().reset_enemy()) << "no opponent loaded yet";
  EXPECT_EQ(decks().data_enemy(), nullptr);
  ASSERT_TRUE(group.set_info_enemy(json{{"i", {{"5", {{"i", 5}}}}}}));
  ASSERT_NE(decks().data_enemy(), nullptr);
  EXPECT_EQ(decks().data_enemy()->index_vec(), (std::vector<int32_t>{5}));
  EXPECT_EQ(decks().index_vec(), (std::vector<int32_t>{16, 2}));
  // Resetting empties the opponent's store but leaves it in place, so data_enemy() is not null
  // afterwards, as it was before the first load.
  EXPECT_TRUE(group.reset_info_enemy());
  EXPECT_EQ(decks().data_enemy()->size(), 0);
}

TEST_F(pet_decks, enabled_abilities_follow_the_total_stars) {
  auto row = manager().get_data(0);  // pets 0, 25, 30; thresholds 7, 10, 15
  ASSERT_TRUE(row);
  EXPECT_EQ(manager().find_buff_enable_count(nullptr), 0);
  EXPECT_EQ(manager().find_buff_enable_count(row.get()), 0) << "no pet owned";
  // Each threshold is tried one below and exactly on it: 6 enables nothing, 7 the first ability, 9
  // still one, 10 two, 14 still two, 15 all three. A total of 40 adds nothing beyond that.
  const std::pair<int, int> cases[] = {{0, 0}, {6, 0}, {7, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {40, 3}};
  for (const auto& [total, enabled] : cases) EXPECT_EQ(pet_deck_manager::count_enabled(*row, total), enabled) << total;
  own(0, 5);
  // Only pet 0 is owned so far; the two others and the index -1 add nothing.
  EXPECT_EQ(manager().get_total_star({0, 25, 30, -1}), 5);
  EXPECT_EQ(manager().find_buff_enable_count(row.get()), 0) << "one pet at 5 stars";
  own(25, 2);
  own(30, 2);
  // 5 + 2 + 2 = 9 stars, past the threshold of 7 and short of 10.
  EXPECT_EQ(manager().find_buff_enable_count(row.get()), 1);
}

// The stars add up to 3 + 2 + 2 = 7, just enough for the deck's first ability.
TEST_F(pet_decks, player_decks_lend_their_enabled_abilities_in_every_listed_dungeon) {
  const auto dungeons = vesk::logic::global_buff::global_buff_manager::getInstance().dungeon_index_vec();
  ASSERT_GT(dungeons.size(), 1u) << "the main dungeon and the side dungeons";
  EXPECT_FALSE(manager().refresh_global_buff(false)) << "no deck owned";
  own(0, 3);
  own(25, 2);
  own(30, 2);
  ASSERT_TRUE(decks().add_item(0));
  ASSERT_TRUE(manager().refresh_global_buff(false));
  for (int d : dungeons) {
    // Only 248 is enabled at 7 stars; 249 and 139 wait for more, and the opponent's side gets
    // nothing from the player's decks.
    EXPECT_DOUBLE_EQ(stat_lent(1, d, 248), 0.1) << d;
    EXPECT_EQ(stat_lent(1, d, 249), 0) << d;
    EXPECT_EQ(stat_lent(1, d, 139), 0) << d;
    EXPECT_EQ(stat_lent(2, d, 248), 0) << d;
  }
  // A rebuild replaces the part rather than adding to it.
  ASSERT_TRUE(manager().refresh_global_buff(false));
  // Adding to the part would give 0.2 here.
  EXPECT_DOUBLE_EQ(stat_lent(1, 20, 248), 0.1);

  // Deck 7 lends ability 0 three times at total 15.
  own(32, 5);
  // Three pets at 5 stars make the 15 that the deck's last ability needs.
  own(33, 5);
  own(21, 5);
  ASSERT_TRUE(decks().add_item(7));
  ASSERT_TRUE(manager().refresh_global_buff(true));
  auto& abilities = global_buff_ability_manager::getInstance();
  // Compared with a tolerance, since the ratio is summed from several floating-point parts.
  for (int d : dungeons) EXPECT_NEAR(abilities.get_ratio(0, d, 1, 999, 1, -1, -1), 0.09, 1e-9) << d;
}

TEST_F(pet_decks, opponent_decks_land_only_on_its_side_under_pvp) {
  EXPECT_FALSE(manager().refresh_global_buff_enemy()) << "no opponent loaded";
  // The opponent's pets come from a record of their own, with 5 stars each, so 15 in total and
  // every ability of deck 0 enabled.
  const json pets{{"0", {{"i", 0}, {"st", 5}}}, {"25", {{"i", 25}, {"st", 5}}}, {"30", {{"i", 30}, {"st", 5}}}};
  // The pets have to be loaded before the refresh, as it counts their stars.
  ASSERT_TRUE(pet_info_manager::getInstance().load_info_enemy(&pets));
  const json enemy_decks{{"0", {{"i", 0}}}};
  ASSERT_TRUE(decks().load_info_enemy(&enemy_decks));
  ASSERT_TRUE(manager().refresh_global_buff_enemy());
  // Dungeon 34 is the only one checked here that receives the opponent's buffs. 139 needs more
  // stars than 248, so finding both shows that the full total was counted.
  EXPECT_DOUBLE_EQ(stat_lent(2, 34, 248), 0.1);
  EXPECT_DOUBLE_EQ(stat_lent(2, 34, 139), 0.1);
  for (int d : {20, 23, 35}) EXPECT_EQ(stat_lent(2, d, 248), 0) << d;
  // The player owns neither pets nor decks in this test, so anything found on side 1 would have
  // leaked over from the opponent.
  for (int d : {20, 34}) EXPECT_EQ(stat_lent(1, d, 248), 0) << d;
}

TEST_F(pet_decks, buying_pays_star_stones_once_and_reports_the_result) {
  std::vector<int> refreshed;
  // The event carries the deck index as int32_t; any_cast would throw on another type.
  auto listener = vesk::platform::listen(manager(), pet_deck_manager::EVENT_REFRESH, [&](const auto& in_event) {
    refreshed.push_back(std::any_cast<int32_t>(in_event.object_));
  });
  auto row = manager().get_data(10);  // 1,500 star stones
  ASSERT_TRUE(row);
  // The results met in this test: 7 for no row or a deck owned already, 11 for too few star
  // stones, 99 for a purchase made.
  EXPECT_EQ(manager().buy(nullptr), 7);
  // One star stone short of the price, so the refusal is tried right at the edge.
  wallet().star_stone_add(1499, "test", true);
  EXPECT_EQ(manager().buy(row.get()), 11);
  EXPECT_EQ(decks().size(), 0);
  EXPECT_TRUE(refreshed.empty());

  // Brings the balance to exactly 1500, which must be enough and leave 0.
  wallet().star_stone_add(1, "test", true);
  // The deck's pets need stars before the purchase, or the rebuilt buffs checked below would lend
  // nothing.
  own(37, 5);
  own(36, 5);
  EXPECT_EQ(manager().buy(row.get()), 99);
  EXPECT_EQ(wallet().star_stone(), 0);
  EXPECT_EQ(deck::data::save_data::getInstance().make_info_obj().dump(), R"({"i":{"10":{"i":10}}})");
  EXPECT_EQ(refreshed, (std::vector<int>{10}));
  // No refresh is called here by the test; the purchase has to do it.
  EXPECT_DOUBLE_EQ(stat_lent(1, 20, 219), 0.05) << "the buffs are rebuilt at once";
  ASSERT_FALSE(shown_.empty());
  // Searches the dumped record, so the check doesn't depend on which field holds the name.
  EXPECT_NE(shown_.back().record.dump().find(row->name()), std::string::npos) << "the notice names the deck";

  // Twice the price, so lack of star stones can't be the cause of the refusal; ownership must be.
  wallet().star_stone_add(3000, "test", true);
  EXPECT_EQ(manager().buy(row.get()), 7) << "owned already";
  EXPECT_EQ(wallet().star_stone(), 3000);
}

TEST_F(pet_decks, refund_pays_back_per_deck_and_drops_their_buffs_at_once) {
  EXPECT_FALSE(manager().refund()) << "no deck owned";
  // The same refusal through the service that SetUp installed, which is how other parts reach the
  // refund.
  EXPECT_FALSE(vesk::logic::services::pet_decks().refund());
  own(0, 5);
  own(25, 5);
  own(30, 5);
  // Put straight into the store without paying, so the wallet only moves when the refund pays.
  for (int d : {0, 3, 15}) ASSERT_TRUE(decks().add_item(d));
  ASSERT_TRUE(manager().refresh_global_buff(false));
  // Makes sure there is a buff to lose; without it the check after the refund would prove nothing.
  ASSERT_DOUBLE_EQ(stat_lent(1, 20, 248), 0.1);
  const double before = wallet().star_stone();
  // Drops earlier notices, so that exactly one is left to count afterwards.
  shown_.clear();
  ASSERT_TRUE(vesk::logic::services::pet_decks().refund());
  EXPECT_EQ(wallet().star_stone() - before, 4500);
  EXPECT_EQ(deck::data::save_data::getInstance().make_info_obj().dump(), R"({"i":{}})");
  EXPECT_EQ(stat_lent(1, 20, 248), 0) << "the refunded decks lend nothing any more";
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].kind, 76);
  // The notice gets the refunded amount itself as its record, not an object around it.
  EXPECT_EQ(shown_[0].record, json(4500.0));
}

}  // namespace
