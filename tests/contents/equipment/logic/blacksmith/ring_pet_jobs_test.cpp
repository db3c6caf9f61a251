// The forge's ring pet jobs: the reinforcement price by grade and level, the check's order
// of refusals, the paid step (and what a worn ring pet gains from it at once), yields and
// bulk disassembly, the sale price by grade, and that every ring pet sold or broken down
// leaves every pet and stops giving its buff.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conf.h"
#include "contents/equipment/logic/blacksmith/blacksmith_fixture.h"
#include "contents/equipment/logic/blacksmith/util_ring_pet.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "logic/ability/local_data.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/services/blacksmith_service.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/event_dispatcher.h"

namespace {

namespace rp = vesk::contents::equipment::logic::ring_pet;
using nlohmann::json;
using vesk::contents::equipment::logic::blacksmith::util_disassemble_ring_pet;
using vesk::contents::equipment::logic::blacksmith::util_sell_ring_pet;

constexpr int NORMAL = 0;
constexpr int UNIQUE = 1;  // bound to pet 17
constexpr int WEARING_PET = 17;
constexpr int DUNGEON = 20;
constexpr int PVP = 34;
constexpr int REACHED_STAGE = 37;
constexpr int ABILITY = 194;  // a global hp ratio

class ring_pet_jobs : public vesk::test::blacksmith_fixture {
 protected:
  void SetUp() override {
    blacksmith_fixture::SetUp();
    ASSERT_TRUE(vesk::logic::ability::local_data::getInstance().load_data());
    ASSERT_TRUE(vesk::obj::pet::logic::data::local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::ability_detail_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::ability_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::stat_local_data::getInstance().load_data());
    pets().reset();
    items().reset(false);
    rp::material::ring_pet_material_info_manager::getInstance().clear();
    rp::ring_pet_manager::getInstance().clear_buff_memo();
    vesk::logic::global_buff::global_buff_manager::getInstance().reset(1);
    auto& dungeons = vesk::test::fake<vesk::test::fake_dungeon>();
    dungeons.on_get_normal_dungeon_index = [] { return 21; };
    dungeons.on_get_current_stage = [](int32_t in_index) { return in_index == 21 ? REACHED_STAGE : 0; };
    vesk::test::fake<vesk::test::fake_pet_party>().on_get_party_data_vec = [](int32_t) {
      return std::vector<int32_t>{WEARING_PET};
    };
    auto* pet = pets().add_item(WEARING_PET, false);
    ASSERT_TRUE(pet);
    pet->set_star(5);
    completes = vesk::platform::listen(forge(), "disassemble_complete",
                                       [this](const vesk::platform::common_event&) { ++complete_count; });
  }
  void TearDown() override {
    items().reset(false);
    blacksmith_fixture::TearDown();
  }

  static rp::info::ring_pet_info_manager& items() { return rp::info::ring_pet_info_manager::getInstance(); }
  static vesk::obj::pet::logic::info::pet_info_manager& pets() {
    return vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  }
  static rp::material::ring_pet_material_info_manager& material() {
    return rp::material::ring_pet_material_info_manager::getInstance();
  }
  // Puts a ring pet of the kind at the level into the inventory; its inventory index.
  static int own(int in_kind, int in_lv = 0) {
    const int index = items().new_inventory_index();
    json all = items().save_info();
    if (!all.is_object()) all = json::object();
    json r = {{"in_i", index}, {"e_i", in_kind}, {"l", in_lv}, {"i_l", false}, {"s", {{"0", {{"i", 0}, {"v", 20}}}}}};
    if (in_kind != NORMAL) r["a"] = {{"0", {{"i", ABILITY}, {"r", 0.5}, {"p", 1}, {"c", -1}, {"d", -1}}}};
    all[std::to_string(index)] = r;
    EXPECT_TRUE(items().load_info(&all));
    return index;
  }
  static std::shared_ptr<rp::info::ring_pet_info> ring_pet(int in_index) {
    return items().get_info_using_inventory_index(in_index);
  }
  static int worn(int in_dungeon) {
    return pets().get_item(WEARING_PET)->get_ring_pet_info_using_dungeon_index(in_dungeon)->get_inventory_index();
  }
  static double buff() {
    const auto* value =
        vesk::logic::global_buff::global_buff_stat_manager::getInstance().get_ability(1, DUNGEON, ABILITY);
    return value ? value->ratio() : 0;
  }
  void lock(int in_index) {
    ASSERT_TRUE(ring_pet(in_index)->toggle_lock());
    notices.clear();
  }
  // Everything one step of the grade to the level needs.
  void afford(int in_grade, int in_lv) {
    const auto price = forge().make_reinforcement_ring_pet_data(in_grade, in_lv);
    ASSERT_TRUE(price);
    ASSERT_TRUE(material().take_item(0, price->need_ring_pet_material, false));
    for (const auto& line : price->need_items)
      ASSERT_TRUE(stones().take_item(static_cast<int32_t>(line.type), static_cast<int32_t>(line.count), false));
    ASSERT_TRUE(wallet().rebirth_point_add(price->cost, "test", false));
  }
  static double g() {
    return vesk::logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(REACHED_STAGE);
  }

  int complete_count = 0;
  vesk::platform::listener_handle completes;
};

TEST(ring_pet_price, follows_base_plus_a_step_per_level_above_one) {
  struct row {
    int grade, lv;
    double cost;
    int material;
    std::vector<std::pair<uint32_t, uint32_t>> lines;
  };
  auto& forge = vesk::contents::equipment::logic::blacksmith::blacksmith_manager::getInstance();
  for (const row& x : std::vector<row>{{0, 1, 5000, 1, {{0, 5}, {1, 1}}},
                                       {0, 2, 30000, 11, {{0, 15}, {1, 6}}},
                                       {0, 30, 730000, 291, {{0, 295}, {1, 146}}},
                                       {1, 1, 20000, 5, {{2, 5}, {3, 1}}},
                                       {1, 5, 1020000, 85, {{2, 45}, {3, 21}}}}) {
    const auto price = forge.make_reinforcement_ring_pet_data(x.grade, x.lv);
    ASSERT_TRUE(price) << x.grade << "@" << x.lv;
    EXPECT_EQ(price->pay_type, 3u);
    EXPECT_DOUBLE_EQ(price->cost, x.cost) << x.grade << "@" << x.lv;
    EXPECT_EQ(price->need_ring_pet_material, x.material) << x.grade << "@" << x.lv;
    std::vector<std::pair<uint32_t, uint32_t>> got;
    for (const auto& line : price->need_items) got.emplace_back(line.type, line.count);
    EXPECT_EQ(got, x.lines) << x.grade << "@" << x.lv;
  }
  for (auto [grade, lv] : std::vector<std::pair<int, int>>{{2, 1}, {-1, 1}, {0, 0}})
    EXPECT_FALSE(forge.make_reinforcement_ring_pet_data(grade, lv)) << grade << "@" << lv;
}

TEST(ring_pet_yield, the_first_bound_above_the_draw_decides) {
  struct row {
    int grade;
    double r;
    int type, count;
  };
  for (const row& x : std::vector<row>{{0, 0.1, 0, 1},
                                       {0, 0.25, 0, 2},
                                       {0, 0.5, 0, 2},
                                       {0, 0.75, 0, 3},
                                       {0, 0.95, 1, 1},
                                       {1, 0.2, 1, 1},
                                       {1, 0.89, 1, 3},
                                       {1, 0.9, 2, 1}}) {
    const auto got = util_disassemble_ring_pet::yield(x.grade, x.r);
    ASSERT_TRUE(got) << x.grade << " " << x.r;
    EXPECT_EQ(*got, (std::pair<int32_t, int32_t>{x.type, x.count})) << x.grade << " " << x.r;
  }
  EXPECT_FALSE(util_disassemble_ring_pet::yield(2, 0.1));
}

TEST_F(ring_pet_jobs, the_check_tests_material_then_ingredients_then_the_wallet) {
  const auto price = forge().make_reinforcement_ring_pet_data(0, 1);
  EXPECT_EQ(forge().is_enable_reinforcement_ring_pet_using_data(std::nullopt), 1);
  EXPECT_EQ(forge().is_enable_reinforcement_ring_pet_using_data(price), 3) << "nothing owned: the material first";
  ASSERT_TRUE(material().take_item(0, 1, false));
  EXPECT_EQ(forge().is_enable_reinforcement_ring_pet_using_data(price), 1);
  ASSERT_TRUE(stones().take_item(0, 5, false));
  ASSERT_TRUE(stones().take_item(1, 1, false));
  EXPECT_EQ(forge().is_enable_reinforcement_ring_pet_using_data(price), 2);
  ASSERT_TRUE(wallet().rebirth_point_add(5000, "test", false));
  EXPECT_EQ(forge().is_enable_reinforcement_ring_pet_using_data(price), 0);
  auto no_lines = *price;
  no_lines.need_items.clear();
  EXPECT_EQ(forge().is_enable_reinforcement_ring_pet_using_data(no_lines), 1) << "a price without lines is refused";
}

TEST_F(ring_pet_jobs, a_step_pays_everything_and_refusals_pay_nothing) {
  const int normal = own(NORMAL, 0);
  // Material short: its popup, nothing paid.
  ASSERT_TRUE(stones().take_item(0, 5, false));
  ASSERT_TRUE(stones().take_item(1, 1, false));
  ASSERT_TRUE(wallet().rebirth_point_add(5000, "test", false));
  EXPECT_FALSE(forge().reinforcement_ring_pet(normal));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0], (std::pair<int, std::string>{2, "RING_PET_MATERIAL_NOT_ENOUGH"}));
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), 5000);
  EXPECT_EQ(ring_pet(normal)->reinforcement_lv(), 0);

  ASSERT_TRUE(material().take_item(0, 1, false));
  int refreshed = -2;
  auto heard = vesk::platform::listen(rp::ring_pet_manager::getInstance(), "refresh_item",
                                      [&](const vesk::platform::common_event& e) {
                                        if (const auto* v = e.get<int32_t>()) refreshed = *v;
                                      });
  // The price, the material, the ingredients and the level in one commit.
  EXPECT_EQ(commits_of([&] { EXPECT_TRUE(forge().reinforcement_ring_pet(normal)); }), 1);
  EXPECT_EQ(ring_pet(normal)->reinforcement_lv(), 1);
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), 0);
  EXPECT_EQ(material().get_count(0), 0);
  EXPECT_EQ(stones().get_count(0) + stones().get_count(1), 0);
  EXPECT_EQ(refreshed, normal);
  ASSERT_FALSE(notices.empty());

  // Ingredients short: their popup.
  ASSERT_TRUE(material().take_item(0, 11, false));
  EXPECT_FALSE(forge().reinforcement_ring_pet(normal));
  EXPECT_EQ(popups.back().second, "INGREDIENT_NOT_ENOUGH");
  EXPECT_EQ(material().get_count(0), 11);

  // No step above 30, however well paid.
  ring_pet(normal)->set_reinforcement_lv(30);
  afford(0, 31);
  const double points = wallet().rebirth_point();
  EXPECT_FALSE(forge().reinforcement_ring_pet(normal));
  EXPECT_EQ(ring_pet(normal)->reinforcement_lv(), 30);
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), points);
  EXPECT_FALSE(forge().reinforcement_ring_pet(-1));
  EXPECT_FALSE(forge().reinforcement_ring_pet(99));
}

TEST_F(ring_pet_jobs, a_test_build_steps_a_ring_pet_up_for_nothing) {
  const int normal = own(NORMAL, 0);
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  EXPECT_EQ(forge().is_enable_reinforcement_ring_pet_using_data(forge().make_reinforcement_ring_pet_data(0, 1)), 0);
  EXPECT_TRUE(forge().reinforcement_ring_pet(normal));
  EXPECT_EQ(ring_pet(normal)->reinforcement_lv(), 1);
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), 0);
  EXPECT_TRUE(popups.empty()) << "no shortage told";
}

// A worn unique ring pet reaching +5 activates at once, not from the next stage.
TEST_F(ring_pet_jobs, a_worn_ring_pet_reaching_plus_five_gives_its_buff_at_once) {
  const int unique = own(UNIQUE, 4);
  ASSERT_TRUE(rp::ring_pet_manager::getInstance().set_equip(WEARING_PET, unique, DUNGEON, false, false));
  EXPECT_NEAR(buff(), 0, 1e-9) << "+4 is not active";
  afford(1, 5);
  ASSERT_TRUE(forge().reinforcement_ring_pet(unique));
  EXPECT_NEAR(buff(), 0.5, 1e-9);
}

TEST_F(ring_pet_jobs, a_bulk_disassembly_breaks_down_what_it_may) {
  const int locked = own(NORMAL);
  lock(locked);
  const int a = own(NORMAL);
  const int b = own(UNIQUE);
  ASSERT_TRUE(rp::ring_pet_manager::getInstance().set_equip(WEARING_PET, b, PVP, false, false));
  decltype(forge().disassemble_ring_pet_using_vec({})) result;
  // The ring pets, their loadouts and the yield in one commit.
  EXPECT_EQ(
      commits_of([&] {
        result = forge().disassemble_ring_pet_using_vec({ring_pet(locked), ring_pet(a), ring_pet(a), ring_pet(b)});
      }),
      1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->count_type_a, 0);
  EXPECT_GE(result->count_type_d + result->count_type_c, 1) << "the normal one yields D or C";
  EXPECT_GE(result->count_type_c + result->count_type_b, 1) << "the unique one yields C or B";
  EXPECT_LE(result->count_type_d, 3) << "a ring pet listed twice is broken down once";
  EXPECT_EQ(stones().get_count(0), result->count_type_d);
  EXPECT_EQ(stones().get_count(1), result->count_type_c);
  EXPECT_EQ(stones().get_count(2), result->count_type_b);
  EXPECT_TRUE(ring_pet(locked));
  EXPECT_FALSE(ring_pet(a) || ring_pet(b));
  EXPECT_EQ(worn(PVP), -1) << "off the PvP loadout before its index is freed";
  EXPECT_EQ(complete_count, 1);
  EXPECT_FALSE(forge().disassemble_ring_pet_using_vec({}));
  EXPECT_EQ(complete_count, 1);
  // The single form refuses a locked one before anything changes.
  ASSERT_TRUE(rp::ring_pet_manager::getInstance().set_equip(WEARING_PET, locked, DUNGEON, false, false));
  EXPECT_FALSE(forge().disassemble_ring_pet(locked));
  EXPECT_EQ(worn(DUNGEON), locked);
  EXPECT_EQ(complete_count, 1);
}

TEST_F(ring_pet_jobs, three_normal_and_one_unique_sell_for_thirty_times_the_stage_gold) {
  ASSERT_GT(g(), 0);
  const int locked = own(UNIQUE);
  lock(locked);
  std::vector<int> indexes = {own(NORMAL), own(NORMAL), own(NORMAL), own(UNIQUE), locked};
  rp::info::ring_pet_info_manager::item_vec list;
  for (int index : indexes) list.push_back(ring_pet(index));
  const double before = wallet().gold();
  decltype(forge().sell_ring_pet_using_vec({})) result;
  EXPECT_EQ(commits_of([&] { result = forge().sell_ring_pet_using_vec(list); }), 1);
  ASSERT_TRUE(result);
  EXPECT_DOUBLE_EQ(result->gold, 30 * g());
  EXPECT_DOUBLE_EQ(wallet().gold() - before, 30 * g());
  EXPECT_TRUE(ring_pet(locked));
  EXPECT_EQ(items().total_size(), 1);
  EXPECT_TRUE(notices.empty()) << "the bulk form shows no toast";
  EXPECT_FALSE(forge().sell_ring_pet_using_vec({}));
}

// A worn active ring pet sold by either form comes off its pet and its buff goes at once.
TEST_F(ring_pet_jobs, a_sold_worn_ring_pet_stops_giving_its_buff) {
  using job = std::function<bool(int)>;
  const std::vector<std::pair<const char*, job>> jobs = {
      {"single", [](int in_index) { return forge().sell_ring_pet(in_index).has_value(); }},
      {"bulk", [](int in_index) { return forge().sell_ring_pet_using_vec({ring_pet(in_index)}).has_value(); }},
  };
  for (const auto& [name, run] : jobs) {
    const int unique = own(UNIQUE, 5);
    ASSERT_TRUE(rp::ring_pet_manager::getInstance().set_equip(WEARING_PET, unique, DUNGEON, false, false)) << name;
    ASSERT_NEAR(buff(), 0.5, 1e-9) << name;
    ASSERT_TRUE(run(unique)) << name;
    EXPECT_EQ(worn(DUNGEON), -1) << name;
    EXPECT_NEAR(buff(), 0, 1e-9) << name;
  }
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(vesk::logic::game::UserCurrency::thousandsSeperate(15 * g())), std::string::npos);
}

// A locked ring pet is refused by the single sale before it comes off its pet: it stays
// worn, nothing is paid and no toast claims a sale.
TEST_F(ring_pet_jobs, the_single_sale_refuses_a_locked_or_missing_ring_pet_before_anything_changes) {
  const int unique = own(UNIQUE, 5);
  ASSERT_TRUE(rp::ring_pet_manager::getInstance().set_equip(WEARING_PET, unique, DUNGEON, false, false));
  lock(unique);
  const double before = wallet().gold();
  for (int index : {unique, -1, 99}) EXPECT_FALSE(forge().sell_ring_pet(index)) << index;
  EXPECT_EQ(worn(DUNGEON), unique);
  EXPECT_NEAR(buff(), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(wallet().gold(), before);
  EXPECT_TRUE(notices.empty());
}

TEST_F(ring_pet_jobs, the_sale_confirmation_names_the_ring_pet_and_its_price) {
  const int normal = own(NORMAL, 3);
  bool confirmed = false;
  EXPECT_FALSE(forge().show_sell_ring_pet_confirm_popup(-1, [] {}));
  EXPECT_FALSE(forge().show_sell_ring_pet_confirm_popup(normal, nullptr));
  EXPECT_FALSE(forge().show_sell_ring_pet_confirm_popup(99, [] {}));
  EXPECT_TRUE(popups.empty());
  ASSERT_TRUE(forge().show_sell_ring_pet_confirm_popup(normal, [&] { confirmed = true; }));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].first, 3);
  EXPECT_EQ(titles, (std::vector<std::string>{"EQUIPMENT_SELL"})) << "ring pets share the equipment sale title";
  EXPECT_NE(popups[0].second.find(ring_pet(normal)->name() + " +3"), std::string::npos);
  EXPECT_NE(popups[0].second.find(vesk::logic::game::UserCurrency::thousandsSeperate(5 * g())), std::string::npos);
  ASSERT_TRUE(confirm);
  confirm();
  EXPECT_TRUE(confirmed);
}

TEST_F(ring_pet_jobs, the_service_forwards_to_the_forge) {
  auto& service = vesk::logic::services::blacksmith();
  ASSERT_TRUE(service.make_reinforcement_ring_pet_data(0, 30));
  EXPECT_DOUBLE_EQ(service.make_reinforcement_ring_pet_data(0, 30)->cost, 730000);
  const int normal = own(NORMAL);
  const auto sold = service.sell_ring_pet_using_vec({normal});
  ASSERT_TRUE(sold);
  EXPECT_DOUBLE_EQ(sold->gold, 5 * g());
  EXPECT_TRUE(service.disassemble_ring_pet_using_vec({own(UNIQUE)}));
  EXPECT_EQ(complete_count, 1);
}

}  // namespace
