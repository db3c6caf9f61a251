// Reward lists with merging and the grant of every reward type to the owner of its good.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/data/embed_data.h"
#include "common_lib/event/common_event.h"
#include "contents/berry/api/berry_store.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "contents/equipment/equipment_installer.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/ring_pet_installer.h"
#include "contents/ingredient/ingredient_installer.h"
#include "contents/material/material_installer.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/soul_stone/logic/soul_stone_info_manager.h"
#include "contents/styling/logic/info/styling_info_manager.h"
#include "contents/styling/styling_installer.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log_data.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/services/styling_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/logic/util/util_pic.h"
#include "service_installer.h"
#include "support/equipment_fixture.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/server/net_test_env.h"
#include "support/skill_tables.h"
#include "support/skill_tables_loaded.h"

using namespace vesk::obj::reward::logic;
using vesk::contents::equipment::logic::info::equipment_info_manager;
using vesk::logic::user::user_data;

namespace {

// Grants run against real singleton stores with their tables loaded, while the reward box is a
// fake backed by members of this fixture. Because the stores outlive a test, both setup and
// teardown empty state, and a test that needs further providers installs them itself.
class reward_fixture : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    // Emptying the registry first means that the providers answering later are the ones installed
    // below or by the test. Doing it after the installers would remove them again.
    vesk::logic::services::registry::reset();
    // The equipment, ring pets and costumes are the real stores, with their tables.
    vesk::contents::equipment::equipment_installer::install_providers();
    vesk::test::load_equipment_tables();
    items().reset(false);
    vesk::contents::equipment::logic::equipment_card::equipment_card_info_manager::getInstance().reset();
    vesk::contents::equipment::ring_pet_installer::install_providers();
    vesk::contents::styling::styling_installer::install_providers();
    namespace rp = vesk::contents::equipment::logic::ring_pet;
    // A table that fails to load ends the setup here, before a test could blame the grant code for
    // missing records.
    ASSERT_TRUE(rp::data::ability_detail_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::ability_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::stat_local_data::getInstance().load_data());
    // Ring pets, their materials and costumes left by an earlier test would upset exact counts
    // such as the total size of 1 expected later.
    rp::info::ring_pet_info_manager::getInstance().clear();
    rp::material::ring_pet_material_info_manager::getInstance().clear();
    vesk::contents::styling::logic::info::styling_info_manager::getInstance().clear();
    // The free slots are read from the member at call time, so a test can change box_free_ after
    // setup. It starts at 0, which means a full box.
    vesk::test::fake<vesk::test::fake_reward_box>().on_remain_count = [this] { return box_free_; };
    // The fake does not limit the count itself. It books what it is given and lowers the free
    // slots, so a capped number in boxes_ comes from the reward code.
    vesk::test::fake<vesk::test::fake_reward_box>().on_add = [this](int32_t grade, int32_t count, bool) {
      boxes_[grade] += count;
      box_free_ -= count;
      return true;
    };
    // The listener captures this fixture, so its handle is kept and released first in TearDown;
    // otherwise an event could reach a destroyed object.
    handles_.push_back(vesk::platform::listen(
        vesk::logic::game::game_manager::getInstance(), "event_track_event",
        [this](const vesk::platform::common_event& e) {
          // A payload of another type gives null and is ignored.
          if (const auto* d = vesk::common_lib::event::event_data_as<vesk::logic::log::log_data>(e))
            tracked_.push_back(*d);
        }));
  }
  void TearDown() override {
    handles_.clear();
    items().reset(false);
    vesk::logic::services::registry::reset();
    net_test::TearDown();
  }
  static equipment_info_manager& items() { return equipment_info_manager::getInstance(); }
  // Passes an empty prepared item, so the grant makes the good itself. Without force a full
  // inventory may refuse it.
  static bool take(int type, int index, double value, bool force = false) {
    return reward_manager::getInstance().take(type, index, value, {}, force);
  }
  int32_t box_free_ = 0;
  std::map<int32_t, int32_t> boxes_;
  std::vector<vesk::logic::log::log_data> tracked_;
  std::vector<vesk::platform::listener_handle> handles_;
};

using list = reward_manager::reward_list;

}  // namespace

TEST(reward_list, merging_rules) {
  const auto& m = reward_manager::getInstance();
  list l;
  // Same type and index merge: 2 + 1 gives one record of 3, while index 10 opens a second record.
  ASSERT_TRUE(m.make_reward(12, 9, 2, &l));
  ASSERT_TRUE(m.make_reward(12, 9, 1, &l));
  ASSERT_TRUE(m.make_reward(12, 10, 2, &l));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->value(), 3);
  EXPECT_EQ(l[0]->ratio(), 1);
  // A zero value, a negative type and a null list are refused, and the size check after them shows
  // that no record was added or changed by count.
  EXPECT_FALSE(m.make_reward(12, 9, 0, &l));
  EXPECT_FALSE(m.make_reward(-1, 9, 1, &l));
  EXPECT_FALSE(m.make_reward(12, 9, 1, nullptr));
  EXPECT_EQ(l.size(), 2u);
  // One good per record: two identical items stay two records, each paying one.
  for (int type : {5, 11, 13, 17, 18}) {
    list items;
    m.make_reward(type, 4, 1, &items);
    m.make_reward(type, 4, 1, &items);
    EXPECT_EQ(items.size(), 2u) << type;
  }
  // A record carrying a prepared item is never merged into.
  list prepared = {std::make_shared<reward_data>(2, 0, 100, 1, std::any(7))};
  // Were the two merged, the first record would read 150; it must stay at 100 so the item it
  // carries keeps its own value.
  m.make_reward(2, 0, 50, &prepared);
  ASSERT_EQ(prepared.size(), 2u);
  EXPECT_EQ(prepared[0]->value(), 100);

  // Two identical pushes count as 2 here, so this holder keeps them apart where make_reward would
  // fold them into one, and a null record adds nothing.
  reward_dungeon_data d(29);
  d.push_reward(8, 1, 2);
  d.push_reward(8, 1, 2);
  EXPECT_FALSE(d.push_reward_using_data(nullptr));
  EXPECT_EQ(d.reward_count(), 2);
}

TEST_F(reward_fixture, every_type_reaches_its_owner) {
  auto& w = user_data::getInstance();
  // Types 0, 2 and 3 all pay into gold: 100 + 10 + 1 = 111.
  EXPECT_TRUE(take(0, 0, 100));
  EXPECT_TRUE(take(2, 0, 10));
  EXPECT_TRUE(take(3, 1, 1));
  EXPECT_EQ(w.gold(), 111);
  EXPECT_FALSE(take(2, 0, 0.5));  // the wallet refuses it, and so does the grant
  EXPECT_EQ(w.gold(), 111);
  // The amounts 5, 6, 7 and 8 all differ, so a type paying into the wrong currency shows up in the
  // checks below.
  EXPECT_TRUE(take(1, 0, 5));
  EXPECT_TRUE(take(4, 0, 6));
  EXPECT_TRUE(take(15, 0, 7));
  EXPECT_TRUE(take(10, 0, 8));
  EXPECT_EQ(w.star_stone(), 5);
  EXPECT_EQ(w.ruby(), 6);
  EXPECT_EQ(w.rebirth_point(), 7);
  EXPECT_EQ(w.star_up_point(), 8);

  // value is what the reward asks for and want is the whole number the store should hold
  // afterwards.
  struct counted {
    int type, index;
    double value;
    int32_t want;
  };
  // Boss materials, ingredients and soul stones go to their own inventories.
  vesk::contents::ingredient::ingredient_installer::install_providers();
  vesk::contents::material::material_installer::install_providers();
  // Pets, tickets and skills are granted by their own rules.
  vesk::test::install_providers_of({"soul_stone", "berry", "artifact", "pet", "skill"});
  // Reads the count back from the store that owns the type instead of trusting the result of take.
  // Types not listed fall through to the equipment cards, which serves type 12.
  const auto held = [](int type, int index) {
    if (type == 6) return vesk::logic::services::ingredients().get_count(index);
    if (type == 8) return vesk::logic::services::materials().get_count(index);
    if (type == 24) return vesk::contents::soul_stone::logic::soul_stone_info_manager::getInstance().get_count(index);
    if (type == 19) return vesk::contents::equipment::api::ring_pet_rewards().get_material_count(index);
    return vesk::contents::equipment::logic::equipment_card::equipment_card_info_manager::getInstance().get_count(
        index);
  };
  std::vector<int32_t> banked;
  // Stands in for the dungeon's reserve and notes each amount, so the test can tell stones banked
  // there from stones put in the inventory.
  vesk::test::fake<vesk::test::fake_dungeon>().on_add_reserved_soul_stone = [&](int32_t in_count) {
    banked.push_back(in_count);
    return true;
  };
  // Fractions are cut off, not rounded: 2.7 cards give 2 and 1.9 ingredients give 1.
  const counted counts[] = {{12, 9, 2.7, 2}, {8, 3, 4, 4}, {6, 2, 1.9, 1}, {19, 0, 3, 3}, {24, 0, 5, 5}};
  for (const auto& c : counts) {
    EXPECT_TRUE(take(c.type, c.index, c.value)) << c.type;
    EXPECT_EQ(held(c.type, c.index), c.want) << c.type;
  }
  // Pick tickets go to the ticket store, the reward index being the ticket type.
  EXPECT_TRUE(take(14, 1, 2.6));
  EXPECT_EQ(vesk::obj::pet::logic::pet_free::pet_free_info_manager::getInstance().get_count(1), 2);
  // 0.5 truncates to 0, and a grant of nothing is reported as a failure instead of a success.
  EXPECT_FALSE(take(8, 3, 0.5));
  EXPECT_TRUE(take(24, 1, 3));  // the bolteron dungeon's reserved stones
  EXPECT_EQ(banked, (std::vector<int32_t>{3}));
  // Soul stone index 1 goes to the reserve and leaves the inventory at 0, unlike index 0, which
  // the table above finds in the inventory.
  EXPECT_EQ(held(24, 1), 0);

  EXPECT_TRUE(take(5, 26, 3));  // one item whatever the value
  EXPECT_EQ(items().total_size(), 1);
  EXPECT_TRUE(take(18, 2, 1));
  EXPECT_EQ(vesk::contents::equipment::logic::ring_pet::info::ring_pet_info_manager::getInstance().total_size(), 1);
  EXPECT_TRUE(take(11, 7, 1));
  EXPECT_TRUE(take(11, 7, 1));  // owned: a duplicate card
  // The pointer is used on the next line, so a missing pet must stop the test. The second grant
  // left one pet with one card, not two pets.
  ASSERT_NE(vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(7), nullptr);
  EXPECT_EQ(vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(7)->card_count(), 1);
  // A skill reward is granted by the skill rules, which need the skill records.
  ASSERT_TRUE(vesk::test::skill_tables_loaded());
  EXPECT_TRUE(take(13, 40, 1));
  EXPECT_FALSE(take(13, 40, 1));  // already learned
  // A berry's value is a ratio, so 0.01 is a valid grant and is not cut down to a whole number; a
  // zero ratio or a negative index is refused.
  EXPECT_TRUE(take(9, 1, 0.01));
  ASSERT_EQ(vesk::contents::berry::api::store().entries().size(), 1u);
  EXPECT_FALSE(take(9, -1, 0.01));
  EXPECT_FALSE(take(9, 1, 0));
  // The full restore needs the game server, which this test has not reached.
  EXPECT_FALSE(take(17, 0, 1));

  // Of the 5 boxes asked for, 2 fit, and the grant still succeeds. That uses up the free slots, so
  // the next call has nowhere to put a box and fails.
  box_free_ = 2;
  EXPECT_TRUE(take(7, 0, 5));  // capped at the free slots
  EXPECT_EQ(boxes_[0], 2);
  EXPECT_FALSE(take(7, 0, 5));

  // No grant exists for these types. Type 27 does have a display text, as reward_texts shows, so
  // having a text does not mean that a type can be paid.
  for (int type : {27, 28, 999, 30, -1}) EXPECT_FALSE(take(type, 0, 10)) << type;
}

TEST_F(reward_fixture, speed_time_adds_to_what_is_left) {
  auto& game = vesk::logic::game::save_data::getInstance();
  // A running buff is needed first, so that the reward has time to extend: 300 left plus 600.9 cut
  // to 600 gives 900, and the speed type stays as it was.
  ASSERT_TRUE(game.game_speed_buff(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X, 300));
  EXPECT_TRUE(take(16, 0, 600.9));
  EXPECT_EQ(game.game_speed_buff_remain_time(), 900);
  EXPECT_EQ(game.game_speed_buff_type(), vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  // Half a second truncates to 0 and is refused.
  EXPECT_FALSE(take(16, 0, 0.5));
}

TEST_F(reward_fixture, items_and_bundles) {
  // A full inventory refuses an unforced item.
  while (items().total_size() < items().max_count()) ASSERT_GE(items().add_item_using_data_index(1, false, false), 0);
  // The inventory was filled to its maximum just above, so this refusal comes from the limit and
  // not from the item index.
  EXPECT_FALSE(take(5, 2, 1));
  EXPECT_TRUE(take(5, 2, 1, true));  // forced past the limit
  // Force lifts the inventory limit but not the check on the index.
  EXPECT_FALSE(take(5, -1, 1, true));
  items().reset(false);
  // A prepared item is granted itself through take, rolled anew through take_using_data;
  // a unique item is taken once.
  constexpr int UNIQUE = 56;
  // The level 7 set below is a marker: a freshly made item would not carry it, so finding it in
  // the inventory proves that this very item was stored.
  const auto prepared = items().make_info(UNIQUE);
  ASSERT_TRUE(prepared);
  prepared->set_reinforcement_lv(7);
  ASSERT_TRUE(reward_manager::getInstance().take(5, UNIQUE, 1, std::any(prepared), false));
  ASSERT_NE(items().get_info_using_equipment_index(UNIQUE), nullptr);
  EXPECT_EQ(items().get_info_using_equipment_index(UNIQUE)->reinforcement_lv(), 7);
  EXPECT_FALSE(reward_manager::getInstance().take(5, UNIQUE, 1, std::any(prepared), false)) << "unique, owned";
  const auto sword = items().make_info(26);
  sword->set_reinforcement_lv(7);
  reward_data record(5, 26, 1, 1, std::any(sword));
  // The record carries a level 7 sword, yet the inventory ends up with level 0, so the item in the
  // record is not the one granted on this path.
  ASSERT_TRUE(reward_manager::getInstance().take_using_data(&record, false));
  ASSERT_NE(items().get_info_using_equipment_index(26), nullptr);
  EXPECT_EQ(items().get_info_using_equipment_index(26)->reinforcement_lv(), 0);
  EXPECT_FALSE(take(12, 9, 0.5)) << "no card to add";
  EXPECT_FALSE(take(12, 9, -3)) << "a negative count takes no cards away";

  // The event bundles' pick tickets go to the pets' ticket store.
  vesk::test::install_providers_of({"pet"});
  auto& w = user_data::getInstance();
  // The bundle's contents are fixed by its type, so a value of 0 is still paid: 500 star stones
  // and two tickets of type 1.
  EXPECT_TRUE(take(21, 0, 0));
  EXPECT_EQ(w.star_stone(), 500);
  EXPECT_EQ(vesk::obj::pet::logic::pet_free::pet_free_info_manager::getInstance().get_count(1), 2);
  bool reason = false;
  // The reason may sit in either the action or the label of a tracked entry, and one match among
  // the entries is enough.
  for (const auto& t : tracked_) reason |= t.action() == "event_new_year" || t.label() == "event_new_year";
  EXPECT_TRUE(reason);
  // This bundle gives costumes 0 and 1 and 20 star-up points.
  EXPECT_TRUE(take(22, 0, 0));
  EXPECT_TRUE(vesk::logic::services::styling().has_item(0) && vesk::logic::services::styling().has_item(1));
  EXPECT_EQ(w.star_up_point(), 20);
  // Costume 1 taken away: the reward adds it again beside the owned costume 0.
  const nlohmann::json only_rose = {{"0", {{"i", 0}}}};
  ASSERT_TRUE(vesk::contents::styling::logic::info::styling_info_manager::getInstance().load_info(&only_rose));
  EXPECT_TRUE(take(22, 0, 0));
  EXPECT_TRUE(vesk::logic::services::styling().has_item(1));
  // The points are paid again in full although one costume was already owned: 20 + 20 = 40.
  EXPECT_EQ(w.star_up_point(), 40);
  EXPECT_TRUE(take(26, 0, 0));
  EXPECT_EQ(vesk::obj::pet::logic::pet_free::pet_free_info_manager::getInstance().get_count(0), 1);
}

TEST_F(reward_fixture, paying_a_list) {
  // A null list and an empty one are both failures, since nothing was paid.
  EXPECT_FALSE(reward_manager::getInstance().take_using_event(nullptr, "t", false));
  list empty;
  EXPECT_FALSE(reward_manager::getInstance().take_using_event(&empty, "t", false));
  // Skill 3 is learned in advance so that the first record of the list below is bound to be
  // refused.
  vesk::contents::skill::logic::info::skill_info_manager::getInstance().add_item(3, false,
                                                                                 false);  // already learned: refused
  vesk::contents::material::material_installer::install_providers();
  // A refused record and a null entry come before the good ones, so the payment has to carry on
  // past both. The call still reports success because something was paid.
  list l = {std::make_shared<reward_data>(13, 3, 1), nullptr, std::make_shared<reward_data>(1, 0, 30),
            std::make_shared<reward_data>(8, 2, 2)};
  EXPECT_TRUE(reward_manager::getInstance().take_using_event(&l, "t", false));
  EXPECT_EQ(user_data::getInstance().star_stone(), 30);
  EXPECT_EQ(vesk::logic::services::materials().get_count(2), 2);
  // The server's reserved rewards come in through the reward service the shell installs.
  vesk::service_installer::install();
  // Goes through the registered service instead of calling the manager directly, which checks that
  // the installer connects the two.
  EXPECT_TRUE(vesk::logic::services::rewards().take(4, 0, 3, true));
  EXPECT_EQ(user_data::getInstance().ruby(), 3);
}

TEST(reward_texts, display_texts_and_icons) {
  vesk::logic::lang::lang_manager::getInstance().set_lang(0);
  const auto& m = reward_manager::getInstance();
  const auto& lang = vesk::logic::lang::lang_manager::getInstance();
  // A berry's ratio is shown as a signed percentage, 0.015 becoming +1.5%, and an index without a
  // berry text gives an empty string.
  EXPECT_NE(m.str_reward(9, 2, 0.015).find("+1.5%"), std::string::npos);
  EXPECT_EQ(m.str_reward(9, 7, 0.015), "");
  EXPECT_EQ(m.str_reward(12, 9, 2.9), "") << "without the equipment model no card has a name";
  EXPECT_EQ(m.str_reward(14, 2, 3), lang.get_text_using_str("PET_PICK_CHOICE") + "x3");
  EXPECT_EQ(m.str_reward(14, 5, 1), "");
  EXPECT_NE(m.str_reward(27, 0, 1.25).find("125"), std::string::npos);
  // Thousands get a separator, so 1500 reads 1,500 while 999 stays plain.
  EXPECT_NE(m.str_reward(10, 0, 1500).find("1,500"), std::string::npos);
  EXPECT_NE(m.str_reward(10, 0, 999).find("999"), std::string::npos);
  // The text rounds to the nearest whole number, 1234.6 showing as 1,235, unlike the card and
  // material grants, which cut the fraction off.
  EXPECT_NE(m.str_reward(2, 0, 1234.6).find("1,235"), std::string::npos);
  EXPECT_EQ(m.str_reward(16, 0, 600), "");
  EXPECT_EQ(m.str_reward(999, 0, 1), "");
  EXPECT_EQ(m.str_reward_using_data(nullptr), "");

  using vesk::obj::reward::logic::util::util_pic;
  // Pairs of type and index with the texture name expected for them. An empty name means that no
  // icon exists, either because the type is unknown or because the index has none.
  const std::pair<std::pair<int, int>, const char*> icons[] = {{{0, 0}, "reward_icon/gold_box"},
                                                               {{6, 3}, "ingredient/red_stone"},
                                                               {{12, 6}, "reward_icon/equipment_weapon"},
                                                               {{12, 11}, "reward_icon/equipment_ring"},
                                                               {{12, 4}, ""},
                                                               {{3, 0}, ""},
                                                               {{9, 1}, "reward_icon/lumina_outgame_def"},
                                                               {{25, 0}, "reward_icon/present"},
                                                               {{999, 0}, ""}};
  for (const auto& [key, want] : icons) EXPECT_EQ(util_pic::texture_name(key.first, key.second), want) << key.first;
  EXPECT_EQ(util_pic::texture_name_berry(4, true), "reward_icon/lumina_hp");
  EXPECT_EQ(util_pic::texture_name_ingame(3), "");
  // This is the pair with the empty texture name above; the lookup answers null for it instead of
  // failing.
  EXPECT_EQ(m.get_texture(12, 4), nullptr);
  EXPECT_EQ(m.get_path(5, 1), "");
  // An unknown type has no texture name but does get a path, which falls back to the dragon stone
  // picture.
  EXPECT_NE(m.get_path(999, 0).find("dragon_stone.png"), std::string::npos);
}

TEST(reward_tables, material_rows_name_their_texts) {
  vesk::logic::lang::lang_manager::getInstance().set_lang(0);
  const auto rows = nlohmann::json::parse(vesk::common_lib::data::embed_data::get("material"));
  ASSERT_EQ(rows.size(), 18u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A row's position equals its "i" value, so inserting or moving a row in the table breaks this
    // check.
    EXPECT_EQ(rows[i]["i"], static_cast<int>(i));
    // "n" is a key into the language table, not the text itself, and must lead to a text that is
    // not empty.
    EXPECT_FALSE(
        vesk::logic::lang::lang_manager::getInstance().get_text_using_str(rows[i]["n"].get<std::string>()).empty());
  }
  // The number in a name does not follow the row: row 0 is MATERIAL_15 while row 17 is
  // MATERIAL_17. The key therefore has to be read from the row and cannot be built from its index.
  EXPECT_EQ(rows[0]["n"], "MATERIAL_15");
  EXPECT_EQ(rows[17]["n"], "MATERIAL_17");
}

namespace {

// Pets (11) and skills (13) are named from their records; an index without one shows
// nothing rather than a number.
TEST(reward_texts, pets_and_skills_are_named_from_their_records) {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  lang.set_lang(0);
  // The providers, the skill tables and the pet table are put in place before any name is asked
  // for, since the names come from those records.
  vesk::test::install_unit_providers();
  vesk::test::load_skill_tables();
  ASSERT_TRUE(vesk::obj::pet::logic::data::local_data::getInstance().load_data());
  const auto& m = reward_manager::getInstance();
  EXPECT_EQ(m.str_reward(11, 0, 1), lang.get_text_using_str("PET") + " '로엔'");
  const std::string skill = vesk::contents::skill::logic::skill_manager::getInstance().str_name(14);
  // An empty name would turn the next comparison into one between two texts with a blank in them,
  // which could pass without the skill being found.
  ASSERT_FALSE(skill.empty());
  EXPECT_EQ(m.str_reward(13, 14, 1),
            vesk::logic::lang::lang_manager::fill(lang.get_text_using_str("SKILL_REWARD"), {skill}));
  EXPECT_EQ(m.str_reward(11, 9999, 1), "");
  EXPECT_EQ(m.str_reward(13, 9999, 1), "");
  // The tables and the registry are shared by the whole test program, so both are emptied again
  // for the tests that follow.
  vesk::test::clear_skill_tables();
  vesk::logic::services::registry::reset();
}

}  // namespace
