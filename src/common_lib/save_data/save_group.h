#pragma once
// A feature's save group as one line: the group keeps the records of its owner (the
// feature's manager) under one member of its info object, {Key: owner's records}, in
// the local record DataName, and optionally the owner's extra marks under a second
// member EtcKey (read first; absent or null leaves the marks as they are). Loading hands
// the members to the owner, saving asks the owner for them; Rules say what the group
// refuses and what it does with a PvP opponent's document. A group is a singleton
// reached through getInstance() and lives for the process. Groups that check a record
// before the owner sees it, or whose records are no member object, stay classes of
// their own.
//
// The owner is reached through save_group_owner<Owner> (save_group_impl.h); by default
// it calls Owner::getInstance() and its load_info (taking the member by pointer or by
// reference), save_info, load_info_enemy and reset_enemy, and for EtcKey its
// load_etc_info and save_etc_info. An owner with other names declares its own
// save_group_owner specialisation beside its group. An owner whose save_info answers an
// nlohmann::ordered_json has its records written and read back in that order (a plain
// JSON object sorts its keys as text: "0", "1", "10", "2").
//
// The member functions live in save_group_impl.h, which only the owner's .cpp includes;
// it makes the group there with one explicit instantiation of getInstance():
//   template data::save_data& data::save_data::getInstance();
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::common_lib::save_data {

// A text fixed at compile time: a group's data name or member key as a template argument.
template <std::size_t N>
struct fixed_name {
  char text[N]{};
  // Implicit: a string literal is the template argument.
  constexpr fixed_name(const char (&in_text)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = in_text[i];
  }
};

// What set_info_enemy does with an opponent's document (reset_info_enemy asks the
// owner's reset_enemy for every kind but none).
enum class opponent_copy {
  none,           // no copy: both answer false
  needs_member,   // a document without the member is refused; otherwise the owner's answer
  owner_answers,  // any document but null goes to the owner, member or none; the owner's answer
  always_taken,   // any document but null goes to the owner, member or none; true whatever it answers
};

// Which records set_info refuses before looking at the member.
enum class record_gate {
  null_record,  // only null (any other value reads as a record without the member)
  non_object,   // anything that is no JSON object
};

// What set_info does with a member Key that is present but null.
enum class null_member {
  skipped,      // the owner keeps what it holds; true
  handed_over,  // the owner reads it (and answers)
};

// What set_info does when the member Key is absent.
enum class missing_member {
  skipped,      // the owner keeps what it holds; true
  handed_over,  // the owner is handed no member (by pointer), so that it puts back its defaults; true
};

struct save_rules {
  opponent_copy opponent = opponent_copy::none;
  record_gate gate = record_gate::null_record;
  null_member null = null_member::skipped;
  missing_member missing = missing_member::skipped;
};

// How a group reaches its owner; the primary template lives in save_group_impl.h.
template <class Owner>
struct save_group_owner;

template <class Owner, fixed_name DataName, save_rules Rules = save_rules{}, fixed_name Key = "i",
          fixed_name EtcKey = "">
class save_group final : public save_data_abstract {
 public:
  static constexpr const char* DATA_NAME = DataName.text;
  static constexpr const char* KEY_INFO = Key.text;
  static constexpr const char* KEY_ETC_INFO = EtcKey.text;  // empty: no second member
  static constexpr save_rules RULES = Rules;

  static save_group& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  std::string make_info_text() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

 protected:
  bool set_info_text(const std::string& in_text, const nlohmann::json& in_obj) override;

 private:
  save_group();
};

}  // namespace vesk::common_lib::save_data
