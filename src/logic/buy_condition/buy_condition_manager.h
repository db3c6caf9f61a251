#pragma once
// Whether the player's progress meets a purchase condition (rebirths, best main or
// infinity stage) or a list of them, and the condition texts. Holds no state; the counts
// come from the rebirth and dungeon services. Process-wide.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesk::logic::buy_condition {

class buy_condition_data;

class buy_condition_manager {
 public:
  static buy_condition_manager& getInstance();

  // The player's count of a kind; -1 for a kind without a source (the tower kind too).
  int32_t get_current_count(int32_t in_type) const;
  // Stage kinds are met strictly above the threshold, the rebirth kind at it. Always met
  // in a test build; never for a negative kind.
  bool is_enough_condition(int32_t in_type, int32_t in_count) const;
  bool is_enough_condition_using_data(const buy_condition_data* in_data) const;
  bool is_enough_condition_using_vec(const std::vector<std::shared_ptr<buy_condition_data>>* in_vec) const;
  std::string str_condition(int32_t in_type, int32_t in_count) const;
  std::string str_condition_full(int32_t in_type, int32_t in_current_count, int32_t in_count) const;

 private:
  buy_condition_manager() = default;
};

}  // namespace vesk::logic::buy_condition
