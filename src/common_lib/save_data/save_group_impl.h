#pragma once
// The member functions of save_group and the default way to its owner. Included only by
// the .cpp that makes a group (its owner's), so that the full JSON header stays out of
// the headers that name the group.
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "common_lib/save_data/save_group.h"
#include "platform/core/json_util.h"

namespace vesk::common_lib::save_data {

// The owner's load_info, save_info, load_info_enemy and reset_enemy. load_info and
// load_info_enemy may take the member by pointer or by reference; an owner taking a
// reference is not called for an opponent's document without the member (false).
template <class Owner>
struct save_group_owner {
  template <class Json>
  static bool load(const Json& in_member) {
    if constexpr (requires(Owner & o) { o.load_info(&in_member); }) {
      return Owner::getInstance().load_info(&in_member);
    } else {
      return Owner::getInstance().load_info(in_member);
    }
  }
  static auto save() { return Owner::getInstance().save_info(); }
  static bool load_enemy(const nlohmann::json* in_member) {
    if constexpr (requires(Owner & o) { o.load_info_enemy(in_member); }) {
      return Owner::getInstance().load_info_enemy(in_member);
    } else {
      return in_member && Owner::getInstance().load_info_enemy(*in_member);
    }
  }
  static bool reset_enemy() { return Owner::getInstance().reset_enemy(); }
};

namespace save_group_detail {
template <class Owner>
inline constexpr bool keeps_order =
    std::is_same_v<std::remove_cvref_t<decltype(save_group_owner<Owner>::save())>, nlohmann::ordered_json>;

// The member of a parsed info object: null when absent, and true (nothing for the owner
// to read) when it is absent or, unless the rules hand it over, null.
template <class Json>
const Json* member_to_read(const Json& in_obj, const char* in_key, null_member in_null, bool& out_nothing) {
  const auto it = in_obj.is_object() ? in_obj.find(in_key) : in_obj.end();
  const Json* member = it == in_obj.end() ? nullptr : &*it;
  out_nothing = !member || (member->is_null() && in_null == null_member::skipped);
  return member;
}
}  // namespace save_group_detail

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key>
save_group<Owner, DataName, Rules, Key>& save_group<Owner, DataName, Rules, Key>::getInstance() {
  static save_group instance;
  return instance;
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key>
save_group<Owner, DataName, Rules, Key>::save_group() : save_data_abstract(DATA_NAME) {}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key>
bool save_group<Owner, DataName, Rules, Key>::set_info(const nlohmann::json& in_obj) {
  if (Rules.gate == record_gate::null_record ? in_obj.is_null() : !in_obj.is_object()) return false;
  bool nothing = false;
  const auto* member = save_group_detail::member_to_read(in_obj, KEY_INFO, Rules.null, nothing);
  return nothing || save_group_owner<Owner>::load(*member);
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key>
bool save_group<Owner, DataName, Rules, Key>::set_info_text(const std::string& in_text, const nlohmann::json& in_obj) {
  if constexpr (!save_group_detail::keeps_order<Owner>) {
    return save_data_abstract::set_info_text(in_text, in_obj);
  } else {
    // The parsed object has lost the order of its keys; the text still holds it.
    nlohmann::ordered_json ordered;
    if (!platform::parse_json(in_text, ordered) || !ordered.is_object()) return set_info(in_obj);
    bool nothing = false;
    const auto* member = save_group_detail::member_to_read(ordered, KEY_INFO, Rules.null, nothing);
    return nothing || save_group_owner<Owner>::load(*member);
  }
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key>
nlohmann::json save_group<Owner, DataName, Rules, Key>::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = nlohmann::json(save_group_owner<Owner>::save());
  return obj;
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key>
std::string save_group<Owner, DataName, Rules, Key>::make_info_text() const {
  if constexpr (!save_group_detail::keeps_order<Owner>) {
    return save_data_abstract::make_info_text();
  } else {
    nlohmann::ordered_json obj = nlohmann::ordered_json::object();
    obj[KEY_INFO] = save_group_owner<Owner>::save();
    return platform::dump_json(obj);
  }
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key>
bool save_group<Owner, DataName, Rules, Key>::set_info_enemy(const nlohmann::json& in_obj) {
  if constexpr (Rules.opponent == opponent_copy::none) {
    return save_data_abstract::set_info_enemy(in_obj);
  } else if constexpr (Rules.opponent == opponent_copy::needs_member) {
    const auto* member = find_member(in_obj, KEY_INFO);
    return member && save_group_owner<Owner>::load_enemy(member);
  } else {
    if (in_obj.is_null()) return false;
    const bool ok = save_group_owner<Owner>::load_enemy(find_member(in_obj, KEY_INFO));
    return Rules.opponent == opponent_copy::always_taken || ok;
  }
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key>
bool save_group<Owner, DataName, Rules, Key>::reset_info_enemy() {
  if constexpr (Rules.opponent == opponent_copy::none) {
    return save_data_abstract::reset_info_enemy();
  } else {
    return save_group_owner<Owner>::reset_enemy();
  }
}

}  // namespace vesk::common_lib::save_data
