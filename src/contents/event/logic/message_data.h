#pragma once
// One message of the server message box: its number and the one reward it carries.
// read_answer turns a "message_get_req" reply into messages, keeping only whole groups
// of (number, reward type, reward index, reward value) that pass the checks below.
#include <cstdint>
#include <string>
#include <vector>

namespace vesk::contents::event::logic {

class message_data {
 public:
  static constexpr std::size_t MAX_COUNT = 100;
  static constexpr double MAX_VALUE = 1e9;

  message_data(int32_t in_no, int32_t in_type, int32_t in_index, double in_value)
      : no_(in_no), type_(in_type), index_(in_index), value_(in_value) {}

  int32_t no() const { return no_; }
  int32_t type() const { return type_; }
  int32_t index() const { return index_; }
  double value() const { return value_; }
  bool operator==(const message_data&) const = default;

  // A reward the message box may carry: an amount of 1 to 10^9 of a type whose descriptor
  // takes that index (0 or more) in a message (reward_type_descriptor::message_index).
  static bool is_valid_reward(int32_t in_type, int32_t in_index, double in_value);
  // The messages of a reply (header at 0): whole groups in order, each field a number, the
  // number 0 or more and a valid reward; a trailing part group is ignored, and at most
  // MAX_COUNT messages are kept. A box without messages answers "-1".
  static std::vector<message_data> read_answer(const std::vector<std::string>& in_answer);

 private:
  int32_t no_;
  int32_t type_;
  int32_t index_;
  double value_;
};

}  // namespace vesk::contents::event::logic
