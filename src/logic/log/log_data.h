#pragma once
// One analytics event as track_event made it; read-only once made. An empty label and
// the value -1 mean none.
#include <cstdint>
#include <string>

namespace vesk::logic::log {

class log_data {
 public:
  log_data() = default;
  log_data(std::string in_category, std::string in_action, std::string in_label = "", int32_t in_value = -1)
      : category_(std::move(in_category)),
        action_(std::move(in_action)),
        label_(std::move(in_label)),
        value_(in_value) {}

  const std::string& category() const { return category_; }
  const std::string& action() const { return action_; }
  const std::string& label() const { return label_; }
  int32_t value() const { return value_; }
  bool operator==(const log_data&) const = default;

 private:
  std::string category_;
  std::string action_;
  std::string label_;
  int32_t value_ = -1;
};

}  // namespace vesk::logic::log
