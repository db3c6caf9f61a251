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

// The owner's load_info, save_info, load_info_enemy and reset_enemy (and load_etc_info
// and save_etc_info for a second member). load_info and load_info_enemy may take the
// member by pointer or by reference; an owner taking a reference is not called for an
// opponent's document without the member (false).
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
  static bool load_none() { return Owner::getInstance().load_info(static_cast<const nlohmann::json*>(nullptr)); }
  static bool load_etc(const nlohmann::json& in_member) { return Owner::getInstance().load_etc_info(&in_member); }
  static auto save_etc() { return Owner::getInstance().save_etc_info(); }
};

namespace save_group_detail {
template <class Owner>
inline constexpr bool keeps_order =
    std::is_same_v<std::remove_cvref_t<decltype(save_group_owner<Owner>::save())>, nlohmann::ordered_json>;

// Reads the members of an info object (parsed plainly or in stored order) into the
// owner: the second member first, then the member Key as the rules say. Both are
// read whatever the other answers; true when both read.
template <class Owner, save_rules Rules, fixed_name Key, fixed_name EtcKey, class Json>
bool read_members(const Json& in_obj) {
  auto find = [&in_obj](const char* in_name) -> const Json* {
    const auto it = in_obj.is_object() ? in_obj.find(in_name) : in_obj.end();
    return it == in_obj.end() ? nullptr : &*it;
  };
  bool etc_ok = true;
  if constexpr (EtcKey.text[0] != '\0') {
    const Json* etc = find(EtcKey.text);
    etc_ok = !etc || etc->is_null() || save_group_owner<Owner>::load_etc(*etc);
  }
  const Json* member = find(Key.text);
  bool ok = true;
  if (!member) {
    if constexpr (Rules.missing == missing_member::handed_over) (void)save_group_owner<Owner>::load_none();
  } else if (!member->is_null() || Rules.null == null_member::handed_over) {
    ok = save_group_owner<Owner>::load(*member);
  }
  return ok && etc_ok;
}
}  // namespace save_group_detail

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key, fixed_name EtcKey>
save_group<Owner, DataName, Rules, Key, EtcKey>& save_group<Owner, DataName, Rules, Key, EtcKey>::getInstance() {
  static save_group instance;
  return instance;
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key, fixed_name EtcKey>
save_group<Owner, DataName, Rules, Key, EtcKey>::save_group() : save_data_abstract(DATA_NAME) {}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key, fixed_name EtcKey>
bool save_group<Owner, DataName, Rules, Key, EtcKey>::set_info(const nlohmann::json& in_obj) {
  if (Rules.gate == record_gate::null_record ? in_obj.is_null() : !in_obj.is_object()) return false;
  return save_group_detail::read_members<Owner, Rules, Key, EtcKey>(in_obj);
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key, fixed_name EtcKey>
bool save_group<Owner, DataName, Rules, Key, EtcKey>::set_info_text(const std::string& in_text,
                                                                    const nlohmann::json& in_obj) {
  if constexpr (!save_group_detail::keeps_order<Owner>) {
    return save_data_abstract::set_info_text(in_text, in_obj);
  } else {
    // The parsed object has lost the order of its keys; the text still holds it.
    nlohmann::ordered_json ordered;
    if (!platform::parse_json(in_text, ordered) || !ordered.is_object()) return set_info(in_obj);
    return save_group_detail::read_members<Owner, Rules, Key, EtcKey>(ordered);
  }
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key, fixed_name EtcKey>
nlohmann::json save_group<Owner, DataName, Rules, Key, EtcKey>::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = nlohmann::json(save_group_owner<Owner>::save());
  if constexpr (EtcKey.text[0] != '\0') obj[KEY_ETC_INFO] = nlohmann::json(save_group_owner<Owner>::save_etc());
  return obj;
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key, fixed_name EtcKey>
std::string save_group<Owner, DataName, Rules, Key, EtcKey>::make_info_text() const {
  if constexpr (!save_group_detail::keeps_order<Owner>) {
    return save_data_abstract::make_info_text();
  } else {
    nlohmann::ordered_json obj = nlohmann::ordered_json::object();
    obj[KEY_INFO] = save_group_owner<Owner>::save();
    return platform::dump_json(obj);
  }
}

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key, fixed_name EtcKey>
bool save_group<Owner, DataName, Rules, Key, EtcKey>::set_info_enemy(const nlohmann::json& in_obj) {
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

template <class Owner, fixed_name DataName, save_rules Rules, fixed_name Key, fixed_name EtcKey>
bool save_group<Owner, DataName, Rules, Key, EtcKey>::reset_info_enemy() {
  if constexpr (Rules.opponent == opponent_copy::none) {
    return save_data_abstract::reset_info_enemy();
  } else {
    return save_group_owner<Owner>::reset_enemy();
  }
}

}  // namespace vesk::common_lib::save_data
