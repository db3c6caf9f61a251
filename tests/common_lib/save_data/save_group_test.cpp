// The one-line save group over a fake owner: which members reach the owner and in what
// order, what a null record or a null or missing member does, each way of taking an
// opponent's document, and records that keep their order through the text the group
// writes.
#include "common_lib/save_data/save_group.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/save_group_impl.h"

namespace vesk::test {
namespace {

using common_lib::save_data::null_member;
using common_lib::save_data::opponent_copy;
using common_lib::save_data::record_gate;
using common_lib::save_data::save_group;
using common_lib::save_data::save_rules;
using nlohmann::json;

// Takes members by pointer; records what it was handed ("<none>" for no member).
struct pointer_owner {
  // All group types here name this owner, so they share one instance, and what one row leaves
  // behind would show up in the next. That is why each row calls clear() before it calls a group.
  static pointer_owner& getInstance() {
    static pointer_owner instance;
    return instance;
  }
  bool load_info(const json* in_member) {
    loads.push_back(in_member ? *in_member : json("<none>"));
    return answer;
  }
  json save_info() const { return held; }
  bool load_info_enemy(const json* in_member) {
    enemy_loads.push_back(in_member ? *in_member : json("<none>"));
    return answer;
  }
  // Counts the calls, so a test can tell a reset that reached the owner from an answer the group
  // gave by itself.
  bool reset_enemy() {
    ++resets;
    return answer;
  }
  // Takes the pointer as non-null and reads through it at once. It logs into the same list as
  // load_info, wrapped as {"etc": ...}, so one list shows both which loader ran and in what order.
  bool load_etc_info(const json* in_member) {
    loads.push_back({{"etc", *in_member}});
    return answer;
  }
  json save_etc_info() const { return json{{"c", 1}}; }
  // Replaces the whole state with a fresh object, then sets the answer. The order matters: the
  // assignment puts answer back to true, and it also drops held, so a test must fill held after
  // this call.
  void clear(bool in_answer) {
    *this = pointer_owner{};
    answer = in_answer;
  }

  bool answer = true;
  json held;
  std::vector<json> loads;
  std::vector<json> enemy_loads;
  int resets = 0;
};

using plain_group = save_group<pointer_owner, "t_plain">;
using handed_group = save_group<pointer_owner, "t_handed",
                                save_rules{.opponent = opponent_copy::needs_member,
                                           .gate = record_gate::non_object,
                                           .null = null_member::handed_over},
                                "k">;
using answering_group = save_group<pointer_owner, "t_answers", save_rules{.opponent = opponent_copy::owner_answers}>;
using taking_group = save_group<pointer_owner, "t_taken", save_rules{.opponent = opponent_copy::always_taken}>;
using two_member_group =
    save_group<pointer_owner, "t_two", save_rules{.missing = common_lib::save_data::missing_member::handed_over}, "i",
               "e_i">;

// Each row runs one record through set_info and checks two things: the group's own result, and the
// exact list of members the owner received.
TEST(save_group, hands_the_member_to_the_owner_as_the_rules_say) {
  struct row {
    common_lib::save_data::save_data_abstract& group;
    json record;
    bool owner_answer;
    // What set_info returns, which differs from owner_answer in the rows where the group decides
    // without the owner or in spite of it.
    bool expected;
    // Compared as a list, so the order counts; an empty list means the owner must not be called at
    // all.
    std::vector<json> owner_saw;
  };
  const json member = {{"a", 1}};
  const json etc = {{"c", 2}};
  // The plain group refuses a null record, but passes an array, an empty object or a null member
  // without asking the owner. The handed group refuses the array and hands a null member on. With
  // two members, "e_i" reaches the owner before "i", although the group names "i" first. An empty
  // record there still calls the owner with no member, and its false does not become the result.
  const std::vector<row> rows = {
      {plain_group::getInstance(), nullptr, true, false, {}},
      {plain_group::getInstance(), json::array(), true, true, {}},
      {plain_group::getInstance(), json::object(), true, true, {}},
      {plain_group::getInstance(), {{"i", nullptr}}, false, true, {}},
      {plain_group::getInstance(), {{"k", member}}, true, true, {}},
      {plain_group::getInstance(), {{"i", member}}, true, true, {member}},
      {plain_group::getInstance(), {{"i", member}}, false, false, {member}},
      {handed_group::getInstance(), json::array(), true, false, {}},
      {handed_group::getInstance(), json::object(), false, true, {}},
      {handed_group::getInstance(), {{"k", nullptr}}, false, false, {nullptr}},
      {handed_group::getInstance(), {{"i", member}, {"k", member}}, true, true, {member}},
      {two_member_group::getInstance(), json::object(), false, true, {"<none>"}},
      {two_member_group::getInstance(), {{"e_i", nullptr}, {"i", nullptr}}, false, true, {}},
      {two_member_group::getInstance(), {{"i", member}, {"e_i", etc}}, false, false, {{{"etc", etc}}, member}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    pointer_owner::getInstance().clear(r.owner_answer);
    EXPECT_EQ(r.group.set_info(r.record), r.expected) << "row " << i << ": " << r.record.dump();
    EXPECT_EQ(pointer_owner::getInstance().loads, r.owner_saw) << "row " << i;
  }

  // held is filled after clear(), which would otherwise wipe it.
  pointer_owner::getInstance().clear(true);
  pointer_owner::getInstance().held = {{"3", 7}};
  // Writing mirrors loading: save_info() lands under the group's first key, which is "i" by
  // default and "k" for the handed group. save_etc_info() adds "e_i" only for the group that names
  // a second member.
  EXPECT_EQ(plain_group::getInstance().make_info_obj(), (json{{"i", {{"3", 7}}}}));
  EXPECT_EQ(handed_group::getInstance().make_info_obj(), (json{{"k", {{"3", 7}}}}));
  EXPECT_EQ(two_member_group::getInstance().make_info_obj(), (json{{"i", {{"3", 7}}}, {"e_i", {{"c", 1}}}}));
}

// The four groups differ in their opponent rule, and the rows show for each one whether the owner
// is called and whose answer is returned.
TEST(save_group, takes_an_opponents_copy_only_as_its_rules_say) {
  struct row {
    common_lib::save_data::save_data_abstract& group;
    json document;
    bool expected;  // the owner answers false throughout
    std::vector<json> owner_saw;
  };
  const json copy = {{"b", 2}};
  const json none = "<none>";
  // The plain group never calls the owner. needs_member calls it only when the member is there, so
  // the empty object yields no entry. The other two call it for an empty object too, with no
  // member, but not for a null document.
  const std::vector<row> rows = {
      {plain_group::getInstance(), {{"i", copy}}, false, {}},
      {handed_group::getInstance(), nullptr, false, {}},
      {handed_group::getInstance(), json::object(), false, {}},
      {handed_group::getInstance(), {{"k", copy}}, false, {copy}},
      {answering_group::getInstance(), nullptr, false, {}},
      {answering_group::getInstance(), json::object(), false, {none}},
      {answering_group::getInstance(), {{"i", copy}}, false, {copy}},
      {taking_group::getInstance(), nullptr, false, {}},
      {taking_group::getInstance(), json::object(), true, {none}},
      {taking_group::getInstance(), {{"i", copy}}, true, {copy}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    // With an owner that answers false, a true result can only come from the group's own rule, as
    // in the always_taken rows.
    pointer_owner::getInstance().clear(false);
    EXPECT_EQ(r.group.set_info_enemy(r.document), r.expected) << "row " << i << ": " << r.document.dump();
    EXPECT_EQ(pointer_owner::getInstance().enemy_loads, r.owner_saw) << "row " << i;
  }

  pointer_owner::getInstance().clear(true);
  // The owner would answer true here, so the false comes from the group itself.
  EXPECT_FALSE(plain_group::getInstance().reset_info_enemy()) << "a group without a copy has none to reset";
  EXPECT_TRUE(taking_group::getInstance().reset_info_enemy());
  // One reset after two calls proves that the plain group's call did not get through to the owner.
  EXPECT_EQ(pointer_owner::getInstance().resets, 1);
}

// Takes members by reference and hands its records out in the order they were added.
struct ordered_owner {
  static ordered_owner& getInstance() {
    static ordered_owner instance;
    return instance;
  }
  // Keeps only the keys, in the order they arrive, since order is all this owner is there to
  // check.
  bool load_info(const nlohmann::ordered_json& in_member) {
    keys.clear();
    for (const auto& item : in_member.items()) keys.push_back(item.key());
    return true;
  }
  // The competing overload for plain json, which sorts its keys. A group that parsed into plain
  // json would end up here, and the marker would then fail the comparison of keys.
  bool load_info(const json&) {
    keys = {"<sorted>"};
    return true;
  }
  nlohmann::ordered_json save_info() const { return held; }

  nlohmann::ordered_json held;
  std::vector<std::string> keys;
};

TEST(save_group, records_keep_their_order_through_the_written_text) {
  using group = save_group<ordered_owner, "t_ordered">;
  auto& owner = ordered_owner::getInstance();
  owner.held = nlohmann::ordered_json::object();
  // Added in an order that differs from text order, which would be "0", "10", "2", so a sorting
  // step anywhere on the way would be noticed.
  owner.held["10"] = 1;
  owner.held["2"] = 2;
  owner.held["0"] = 3;

  const std::string text = group::getInstance().make_info_text();
  EXPECT_EQ(text, R"({"i":{"10":1,"2":2,"0":3}})");
  // The object form is plain json, where keys are sorted, so this compares contents only; the text
  // above is what proves the order.
  EXPECT_EQ(group::getInstance().make_info_obj(), (json{{"i", {{"0", 3}, {"10", 1}, {"2", 2}}}}));

  // Feeds the written text straight back, so writing and reading are checked as one round trip.
  ASSERT_TRUE(group::getInstance().load_internal(text, false));
  EXPECT_EQ(owner.keys, (std::vector<std::string>{"10", "2", "0"}));

  // Drops the keys of the load above, which would otherwise still be there and fail the check for
  // an empty list.
  owner.keys.clear();
  EXPECT_TRUE(group::getInstance().load_internal(R"({"i":null})", false));
  EXPECT_TRUE(owner.keys.empty()) << "a null member leaves the records as they are";
}

}  // namespace
}  // namespace vesk::test
