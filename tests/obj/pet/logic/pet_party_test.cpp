// Pet parties, the fighting party of each stage, where a pet sits and how it leaves a
// party, and the stores of free pick tickets and paid-pick counters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common_lib/save_data/local_obj.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/util/util_crypt.h"
#include "obj/pet/logic/data/save_fix_free_data.h"
#include "obj/pet/logic/data/save_free_data.h"
#include "obj/pet/logic/data/save_party_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_fix_free/pet_fix_free_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/clock.h"
#include "platform/core/json_util.h"
#include "service_installer.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using nlohmann::json;
using obj::pet::logic::pet_enum;
using obj::pet::logic::pet_manager;
using obj::pet::logic::party_info::pet_party_info;
using obj::pet::logic::party_info::pet_party_info_manager;
using dungeons_t = contents::dungeon::logic::dungeon_info_manager;

// Fixture that records what pet_manager sends: events_ takes each event's name and payload in
// order of arrival, and the tests read it through count() and payloads(). Events from preparing
// steps are recorded too, so a test that counts must clear events_ first.
class pet_parties : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    logic::lang::lang_manager::getInstance().set_lang(0);
    // The services as the game installs them: a party change tells the pets' listeners
    // through the unit package, which reaches the pets through their service.
    service_installer::install();
    pet_manager::getInstance().clear();
    // The listeners are attached last, so whatever installing the services and clearing the pets
    // sends is not in events_ when a test begins.
    for (const char* e :
         {pet_manager::EVENT_REFRESH_PARTY, pet_manager::EVENT_REFRESH_FREE_COUNT, pet_manager::EVENT_REFRESH})
      handles_.push_back(platform::listen(pet_manager::getInstance(), e, [this, e](const platform::common_event& in_e) {
        events_.push_back({e, in_e.object_});
      }));
  }
  static pet_party_info_manager& parties() { return pet_party_info_manager::getInstance(); }
  static dungeons_t& dungeons() { return dungeons_t::getInstance(); }
  // A failed ASSERT here returns from this helper only; the test that called it runs on and is
  // marked as failed.
  static void own(const json& in_records) {
    ASSERT_TRUE(obj::pet::logic::info::pet_info_manager::getInstance().load_info(&in_records));
  }
  // It reports its loading complete from init(), so a stage change ends without any content to
  // load.
  class empty_stage : public common_lib::stage::stage_abstract {
   protected:
    void init() override { complete_load(); }
  };
  // The factory ignores the stage number and gives each stage the same empty class. It is
  // installed on the first call in a test; later calls only change the stage.
  void set_stage(unsigned in_id) {
    auto& m = common_lib::stage::stage_manager::getInstance();
    if (!stages_built_) {
      m.set_stage_factory([](unsigned) { return platform::make_node<empty_stage>(); });
      m.build_stages();
      stages_built_ = true;
    }
    m.change_stage(in_id);
  }
  bool stages_built_ = false;
  // The boot's save-load step run to its end: unforced saves are allowed after it.
  bool boot_load() {
    auto& gm = logic::game::boot_loader::getInstance();
    logic::save_data::save_data_manager::install_boot_loader();
    gm.set_state_data_load_complete();
    if (!gm.load_saved_data()) return false;
    for (int i = 0; i < 60 && !gm.did_load_saved_data(); ++i) advance(1);
    return gm.did_load_saved_data();
  }
  // Returns a JSON null when nothing is stored or the decrypted text does not parse, so a
  // comparison with an expected object then fails instead of throwing.
  static json stored(const std::string& in_name) {
    json out;
    const std::string e = common_lib::save_data::local_obj().load(in_name, "/", "e");
    if (e.empty() || !platform::parse_json(logic::util::util_crypt::getInstance().decrypt(e), out)) return nullptr;
    return out;
  }
  // any_cast throws std::bad_any_cast when a payload is not json, so this suits only events that
  // carry json. count() never opens the payload and works for any event.
  std::vector<json> payloads(const std::string& in_name) const {
    std::vector<json> out;
    for (const auto& [name, payload] : events_)
      if (name == in_name) out.push_back(std::any_cast<json>(payload));
    return out;
  }
  std::size_t count(const std::string& in_name) const {
    std::size_t n = 0;
    for (const auto& e : events_) n += e.first == in_name;
    return n;
  }

  std::vector<platform::listener_handle> handles_;
  std::vector<std::pair<std::string, std::any>> events_;
};

TEST_F(pet_parties, adding_answers_why_it_refuses) {
  // Eight pets: 0 to 5 fill party 0, 6 finds it full, and 7 is kept free for the expedition.
  own({{"0", json::object()},
       {"1", json::object()},
       {"2", json::object()},
       {"3", json::object()},
       {"4", json::object()},
       {"5", json::object()},
       {"6", json::object()},
       {"7", json::object()}});
  for (int pet = 0; pet < 6; ++pet) ASSERT_EQ(parties().party_add(0, pet), pet_enum::PARTY_ADD_RESULT_SUCC);
  EXPECT_EQ(parties().party_add(0, 6), pet_enum::PARTY_ADD_RESULT_FAIL_FULL);
  EXPECT_EQ(parties().party_add(1, 0), pet_enum::PARTY_ADD_RESULT_SUCC) << "a pet may stand in two parties";
  // Only a seat in the same party counts here: pet 0 already sat in party 0 when party 1 took it
  // one line above.
  EXPECT_EQ(parties().party_add(1, 0), pet_enum::PARTY_ADD_RESULT_FAIL_STATE_PARTY);
  EXPECT_EQ(parties().party_add(1, 40), pet_enum::PARTY_ADD_RESULT_FAIL_UNKNOWN) << "not owned";
  EXPECT_EQ(parties().party_add(3, 1), pet_enum::PARTY_ADD_RESULT_FAIL_UNKNOWN) << "no party 3";
  // Pet 7 goes into expedition 30 first. Party 1 holds only pet 0, so the refusal below comes from
  // the expedition and not from a lack of room.
  dungeons().get_item(30)->party_set(0, 7);
  EXPECT_EQ(parties().party_add(1, 7), pet_enum::PARTY_ADD_RESULT_FAIL_STATE_EXPEDITION);

  // A record with index -1 refuses each change and has no slots. Its party_data() is null, so a
  // reader must check the pointer before using it.
  pet_party_info none(-1, 0, false);
  EXPECT_EQ(none.party_add(1), pet_enum::PARTY_ADD_RESULT_FAIL_UNKNOWN);
  EXPECT_FALSE(none.party_set(0, 1, true));
  EXPECT_FALSE(none.party_reset());
  EXPECT_EQ(none.party_data(), nullptr);
}

TEST_F(pet_parties, setting_and_removing_slots) {
  own({{"3", json::object()}, {"17", json::object()}});
  EXPECT_FALSE(parties().party_set(0, 6, 3)) << "six slots: 0 to 5";
  ASSERT_TRUE(parties().party_set(0, 2, 3));
  EXPECT_FALSE(parties().party_set(0, 2, 3)) << "already in the party, on that very slot";
  // A set does not move a pet inside its party: pet 3 sits on slot 2, so slot 4 is refused and
  // slot 2 keeps it.
  EXPECT_FALSE(parties().party_set(0, 4, 3));
  ASSERT_TRUE(parties().party_set(0, 2, 17)) << "the new pet replaces the old one";
  EXPECT_EQ(*parties().get_party_data(0), (std::vector<int32_t>{-1, -1, 17, -1, -1, -1}));
  // Setting -1 empties the slot and counts as a success, which takes the party from one pet to
  // none.
  EXPECT_TRUE(parties().party_set(0, 2, -1));
  EXPECT_EQ(parties().get_party_count(0), 0);
  // Pet 3 lost its seat when pet 17 took slot 2, so there is nothing to remove.
  EXPECT_FALSE(parties().party_remove(0, 3)) << "not held";
}

TEST_F(pet_parties, removal_from_every_party_saves_once_and_sends_no_party_refresh) {
  ASSERT_TRUE(boot_load());
  own({{"3", json::object()}});
  ASSERT_EQ(parties().party_add(0, 3), 0);
  // The pet sits in parties 0 and 2 but not in 1, so the removal has to go on past a party that
  // does not hold it.
  ASSERT_EQ(parties().party_add(2, 3), 0);
  events_.clear();
  // The marker replaces the stored record. Any save of the parties overwrites it, so comparing the
  // raw text shows whether a write took place without decrypting anything.
  common_lib::save_data::local_obj().save("p_p_d", "/", "e", "marker");
  ASSERT_TRUE(parties().party_remove_all(3));
  EXPECT_FALSE(parties().is_party(3, -1));
  EXPECT_EQ(count(pet_manager::EVENT_REFRESH_PARTY), 0u);
  EXPECT_NE(common_lib::save_data::local_obj().load("p_p_d", "/", "e"), "marker") << "written";
  common_lib::save_data::local_obj().save("p_p_d", "/", "e", "marker");
  // The pet is already gone, so the second call changes nothing, returns false and must leave the
  // new marker in place.
  EXPECT_FALSE(parties().party_remove_all(3));
  EXPECT_EQ(common_lib::save_data::local_obj().load("p_p_d", "/", "e"), "marker") << "nothing to write";
}

TEST_F(pet_parties, the_current_party_moves_only_to_a_party_that_exists) {
  // Above the range, below it, and the index that is already current: none of the three may move
  // the index or send an event.
  parties().set_current_party_index(3);
  parties().set_current_party_index(-1);
  parties().set_current_party_index(0);
  EXPECT_EQ(parties().current_party_index(), 0);
  EXPECT_TRUE(events_.empty());
  parties().set_current_party_index(2);
  EXPECT_EQ(parties().current_party_index(), 2);
  // The refresh of a pet party carries dungeon_index -1 together with the number of the party.
  EXPECT_EQ(payloads(pet_manager::EVENT_REFRESH_PARTY).back(), (json{{"dungeon_index", -1}, {"party_index", 2}}));
}

TEST_F(pet_parties, a_change_to_another_party_sends_only_its_refresh) {
  own({{"3", json::object()}});
  // Party 0 is the current one, so filling party 2 changes nothing that is being fielded: its own
  // refresh goes out, but neither the change flag nor the general refresh follows.
  ASSERT_EQ(parties().party_add(2, 3), 0);
  EXPECT_FALSE(pet_manager::getInstance().did_party_change());
  EXPECT_EQ(count(pet_manager::EVENT_REFRESH), 0u);
  EXPECT_EQ(payloads(pet_manager::EVENT_REFRESH_PARTY),
            (std::vector<json>{{{"dungeon_index", -1}, {"party_index", 2}}}));
  events_.clear();
  ASSERT_EQ(parties().party_add(0, 3), 0);
  EXPECT_TRUE(pet_manager::getInstance().did_party_change());
  EXPECT_EQ(count(pet_manager::EVENT_REFRESH), 1u);
}

TEST_F(pet_parties, save_group_round_trips_exact_keys_through_the_cipher) {
  ASSERT_TRUE(boot_load());
  own({{"3", json::object()}, {"17", json::object()}});
  ASSERT_TRUE(parties().party_set(0, 0, 3));
  ASSERT_TRUE(parties().party_set(0, 1, 17));
  // This is the last change before the stored text is read, and no save is called by hand. Finding
  // "c_p_" 1 there shows that the setter writes the record itself.
  parties().set_current_party_index(1);
  // Parties and slots are keyed by their number as text, and an empty slot is written as -1 rather
  // than left out. A renamed key would make existing saves unreadable.
  const json expected = {{"i",
                          {{"0", {{"0", 3}, {"1", 17}, {"2", -1}, {"3", -1}, {"4", -1}, {"5", -1}}},
                           {"1", {{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}, {"5", -1}}},
                           {"2", {{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}, {"5", -1}}}}},
                         {"e_i", {{"c_p_", 1}}}};
  EXPECT_EQ(stored("p_p_d"), expected);
  // A restart reads the stored text back.
  const std::string text = common_lib::save_data::local_obj().load("p_p_d", "/", "e");
  parties().reset();
  common_lib::save_data::local_obj().save("p_p_d", "/", "e", text);
  ASSERT_TRUE(obj::pet::logic::data::save_party_data::getInstance().load());
  EXPECT_EQ(obj::pet::logic::data::save_party_data::getInstance().make_info_obj(), expected);
}

TEST_F(pet_parties, a_damaged_record_gets_its_missing_parties_back_and_a_valid_current_index) {
  // Party 0 has a null and a slot out of range, party 1 has one slot, party 2 is absent and the
  // index points to party 7. The load must still succeed and repair each of these.
  const json damaged = {{"i", {{"0", {{"0", 3}, {"1", nullptr}, {"9", 5}}}, {"1", {{"5", 8}}}}},
                        {"e_i", {{"c_p_", 7}}}};
  ASSERT_TRUE(obj::pet::logic::data::save_party_data::getInstance().set_info(damaged));
  EXPECT_EQ(*parties().get_party_data(0), (std::vector<int32_t>{3, -1, -1, -1, -1, -1}))
      << "stored slots stay, a null reads as empty, slot 9 is outside";
  EXPECT_EQ(*parties().get_party_data(1), (std::vector<int32_t>{-1, -1, -1, -1, -1, 8}));
  ASSERT_NE(parties().get_info(2), nullptr) << "party 2 comes back empty";
  EXPECT_EQ(parties().get_party_count(2), 0);
  EXPECT_EQ(parties().current_party_index(), 0) << "party 7 does not exist";
  EXPECT_NE(pet_manager::getInstance().get_party_data_vec(-1), nullptr) << "the stages have a party to field";
}

TEST_F(pet_parties, each_stage_fields_its_own_party_or_the_current_one) {
  own({{"3", json::object()}, {"4", json::object()}});
  ASSERT_TRUE(parties().party_set(0, 0, 3));
  ASSERT_TRUE(dungeons().get_item(27)->party_set(0, 4));
  ASSERT_TRUE(dungeons().get_item(26)->party_set(0, 4));
  auto& pets = pet_manager::getInstance();
  // The rows hold pointers, and EXPECT_EQ compares the addresses: the stage must field that very
  // vector, not one with equal contents.
  auto* current = parties().get_party_data(-1);
  struct row {
    unsigned stage;
    int32_t dungeon;
    std::vector<int32_t>* expected;
  };
  // With dungeon -1 the stage decides: stage 27 fields its own party, while 1 and 21 field the
  // current one. A given dungeon decides for itself, as 22 and 26 do on stage 1.
  const row rows[] = {
      {1, -1, current}, {21, -1, current}, {1, 22, current}, {27, -1, dungeons().get_party_data(27)},
      {1, 26, current},  // the trial at level 1
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("stage " + std::to_string(r.stage) + " dungeon " + std::to_string(r.dungeon));
    set_stage(r.stage);
    EXPECT_EQ(pets.get_party_data_vec(r.dungeon), r.expected);
  }
  // A dungeon's party may differ in size from a pet party: 27 has five slots, a pet party six, so
  // code that walks either must use the vector's size.
  EXPECT_EQ(dungeons().get_party_data(27)->size(), 5u);
  // At level 2 the trial fields its own party; the last row above got the current party for the
  // same dungeon at level 1.
  ASSERT_TRUE(dungeons().set_current_stage(26, 2, false));
  EXPECT_EQ(pets.get_party_data_vec(26), dungeons().get_party_data(26));

  EXPECT_TRUE(pets.check_is_party(3, -1, 0));
  EXPECT_FALSE(pets.check_is_party(3, -1, 1));
  // Back at level 1 the two questions part ways: get_party_data_vec(26) gives the current party,
  // which lacks pet 4, while check_is_party still looks into the trial's own party and finds it.
  ASSERT_TRUE(dungeons().set_current_stage(26, 1, false));
  EXPECT_TRUE(pets.check_is_party(4, 26, -1)) << "the trial's own party, even at level 1";
}

TEST_F(pet_parties, expedition_parties_take_only_pets_that_sit_nowhere_else) {
  own({{"3", json::object()}});
  ASSERT_TRUE(parties().party_set(0, 0, 3));
  auto& pets = pet_manager::getInstance();
  // The flag decides whether a seat in a pet party counts: pet 3 sits in party 0 and is idle
  // without it, in a party with it.
  EXPECT_EQ(pets.get_state(3, false), pet_enum::STATE_IDLE);
  EXPECT_EQ(pets.get_state(3, true), pet_enum::STATE_PARTY);
  EXPECT_TRUE(dungeons().get_item(25)->party_set(0, 3)) << "fire mountain takes it while it stays in party 0";
  EXPECT_FALSE(dungeons().get_item(30)->party_set(0, 3)) << "an expedition does not";
  EXPECT_EQ(pets.get_state(9, false), -1);

  // Moving it into an expedition takes it out of the pet parties and idle dungeon parties.
  ASSERT_TRUE(pets.party_remove(30, 3));
  EXPECT_FALSE(parties().is_party(3, -1));
  EXPECT_FALSE(dungeons().is_party(25, 3));
  ASSERT_TRUE(dungeons().get_item(30)->party_set(0, 3));
  EXPECT_EQ(pets.get_state(3, false), pet_enum::STATE_EXPEDITION);

  // While that expedition runs, neither removal is allowed.
  const json running = {{"e_i", {{"r_t", 5000}}}};
  ASSERT_TRUE(dungeons().get_item(30)->load(&running));
  ASSERT_TRUE(dungeons().is_playing_expedition(30));
  EXPECT_FALSE(pets.party_remove(25, 3));
  EXPECT_FALSE(pets.party_remove(29, 3));
  EXPECT_TRUE(dungeons().is_party(30, 3));
}

TEST_F(pet_parties, kai_joins_irene_only_at_five_stars_and_outside_her_party) {
  set_stage(1);
  auto& pets = pet_manager::getInstance();
  struct row {
    int irene_star;
    bool kai_owned;
    bool kai_in_party;
    bool expected;
  };
  // The first row meets each condition. Each row after it breaks just one: the star, owning pet
  // 41, or pet 41 being outside the party.
  for (const auto& r : {row{5, true, false, true}, row{4, true, false, false}, row{5, false, false, false},
                        row{5, true, true, false}}) {
    SCOPED_TRACE(std::to_string(r.irene_star) + (r.kai_owned ? " kai" : "") + (r.kai_in_party ? " in party" : ""));
    json owned = {{"42", {{"st", r.irene_star}}}};
    if (r.kai_owned) owned["41"] = json::object();
    own(owned);
    // The row before left pet 42, seated in party 0. Emptying the party keeps an earlier row's
    // seats from deciding this one.
    parties().party_reset(0, false, false);
    ASSERT_TRUE(parties().get_info(0)->party_set(0, 42, true));
    if (r.kai_in_party) {
      ASSERT_TRUE(parties().get_info(0)->party_set(1, 41, true));
    }
    EXPECT_EQ(pets.is_enable_kai_dual(), r.expected);
  }
}

TEST_F(pet_parties, a_summoner_never_brings_the_special_pets) {
  // The fixed seed gives the same 400 draws on each run, so the checks below cannot fail by chance
  // now and then.
  platform::seed_random(11);
  std::set<int32_t> seen;
  for (int i = 0; i < 400; ++i) seen.insert(pet_manager::getInstance().random_index_for_summon());
  for (int32_t banned : {19, 32, 42, 50, 51}) EXPECT_EQ(seen.count(banned), 0u) << banned;
  // Without this, a draw stuck on a few allowed pets would pass the check for the banned ones.
  EXPECT_GT(seen.size(), 20u);
  EXPECT_TRUE(pet_manager::is_raccoon_type(54));
  EXPECT_FALSE(pet_manager::is_raccoon_type(44));
}

TEST_F(pet_parties, free_tickets_count_clamp_and_report_the_asked_value) {
  ASSERT_TRUE(boot_load());
  auto& tickets = obj::pet::logic::pet_free::pet_free_info_manager::getInstance();
  EXPECT_FALSE(tickets.sub_count(0, 1));
  EXPECT_TRUE(events_.empty());
  ASSERT_TRUE(tickets.add_count(1, 2));
  EXPECT_EQ(payloads(pet_manager::EVENT_REFRESH_FREE_COUNT).back(), (json{{"type", 1}, {"count", 2}}));
  EXPECT_EQ(stored("pet_free_data"), (json{{"i", {{"1", {{"t", 1}, {"c", 2}}}}}}));
  ASSERT_TRUE(tickets.add_count(0, 1));
  // Using the last ticket brings the count to 0 but keeps the entry, which is why type 0 still
  // shows up in index_vec() below.
  ASSERT_TRUE(tickets.sub_count(0, 1));
  EXPECT_EQ(tickets.get_count(0), 0);
  EXPECT_TRUE(tickets.is_exist());
  // 2 - 5 gives -3: the manager keeps 0, but the event carries -3. A listener that needs the
  // tickets really held must ask get_count().
  ASSERT_TRUE(tickets.add_count(1, -5));
  EXPECT_EQ(tickets.get_count(1), 0) << "never below 0";
  EXPECT_EQ(payloads(pet_manager::EVENT_REFRESH_FREE_COUNT).back(), (json{{"type", 1}, {"count", -3}}));
  EXPECT_FALSE(tickets.is_exist());
  // Type 1 was given first. The refused sub_count(0, 1) at the start made no entry, or 0 would
  // stand before 1.
  EXPECT_EQ(tickets.index_vec(), (std::vector<int32_t>{1, 0}));

  // A stored entry whose "t" differs from its key keeps its key as its place.
  const json odd = {{"i", {{"4", {{"t", 6}, {"c", 3}}}}}};
  ASSERT_TRUE(obj::pet::logic::data::save_free_data::getInstance().set_info(odd));
  ASSERT_NE(tickets.get_item(4), nullptr);
  EXPECT_EQ(tickets.get_item(4)->type(), 6);
  EXPECT_EQ(tickets.get_count(4), 3);
}

TEST_F(pet_parties, free_tickets_keep_the_order_their_types_were_first_given_across_a_reload) {
  ASSERT_TRUE(boot_load());
  auto& tickets = obj::pet::logic::pet_free::pet_free_info_manager::getInstance();
  // A plain nlohmann json object sorts its keys, so an order resting on such keys would come back
  // as 0, 2, 5. Giving 5, 2, 0 makes that loss visible.
  for (int type : {5, 2, 0}) ASSERT_TRUE(tickets.add_count(type, 1));
  const json empty = json::object();
  // Loading an empty object clears the manager but not the store, so the next load has to bring
  // the order and counts back from the saved text.
  ASSERT_TRUE(tickets.load_info(&empty));
  ASSERT_TRUE(tickets.index_vec().empty());
  ASSERT_TRUE(obj::pet::logic::data::save_free_data::getInstance().load());
  EXPECT_EQ(tickets.index_vec(), (std::vector<int32_t>{5, 2, 0}));
  EXPECT_EQ(tickets.get_count(2), 1);
}

TEST_F(pet_parties, paid_pick_counters_of_three_kinds) {
  ASSERT_TRUE(boot_load());
  auto& counters = obj::pet::logic::pet_fix_free::pet_fix_free_info_manager::getInstance();
  ASSERT_TRUE(counters.reset(true));
  int last = 0;
  for (int i = 0; i < 15; ++i) last = counters.add_count(7);
  EXPECT_EQ(last, 15);
  // Only the kinds 0, 1 and 7 exist. For another kind the count reads -1, adding returns 0 and a
  // reset is refused, and the stored record below gains no entry for it.
  EXPECT_EQ(counters.get_count(3), -1);
  EXPECT_EQ(counters.add_count(2), 0);
  EXPECT_FALSE(counters.reset_count(2));
  EXPECT_EQ(stored("pet_fix_free_data"), (json{{"i", {{"0", {{"c", 0}}}, {"1", {{"c", 0}}}, {"7", {{"c", 15}}}}}}));

  const json stored_counts = {{"i", {{"2", {{"c", 9}}}, {"1", json::object()}}}};
  ASSERT_TRUE(obj::pet::logic::data::save_fix_free_data::getInstance().set_info(stored_counts));
  EXPECT_EQ(counters.get_count(7), 15) << "a counter without an entry keeps its value";
  EXPECT_EQ(counters.get_count(1), -1) << "an entry without \"c\"";
  // From -1 the fifteen adds return 0 to 14, each below 15; the sixteenth reaches 15. An entry
  // without "c" thus costs one pick more than a counter that starts at 0.
  for (int i = 0; i < 15; ++i) EXPECT_LT(counters.add_count(1), 15);
  EXPECT_EQ(counters.add_count(1), 15) << "sixteen picks from -1";
}

}  // namespace
}  // namespace vesk::test
