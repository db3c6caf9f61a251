#pragma once
// The stories the player has watched, in the order watched, kept in the "story" save
// group as {"0": index, "1": index, ...} (null when none). Process-wide singleton.
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::contents::story::logic {

class story_data_manager {
 public:
  static story_data_manager& getInstance();

  // Always false while the story test switch is on.
  bool is_exist(int in_index) const;
  // False for a negative index or one already seen; otherwise appends it (saving when
  // asked).
  bool push_data(int in_index, bool in_need_save);
  bool reset(bool in_need_save = true);
  nlohmann::json save_info() const;
  // False for null (nothing changes); otherwise the set becomes the object's values,
  // without duplicates or negative ones.
  bool load_info(const nlohmann::json* in_obj);
  const std::vector<int>& item_vec() const { return items_; }

 private:
  story_data_manager() = default;
  void save() const;
  std::vector<int> items_;
};

}  // namespace vesk::contents::story::logic
