#pragma once
// The monster card's side panel: the level and all thirteen stats of the monster at that
// level (DPS, stats 0 to 10, the normal attack type), with its own close button. Made at
// the first press of the card's stat button; owned by the monster card popup's group.
#include <memory>
#include <vector>

#include "ui/common/stat_panel.h"

namespace vesk::obj::monster::logic::data {
class monster_data;
}

namespace vesk::contents::monster::ui::monster_brief {

class stat_item;

class stat : public ::vesk::ui::common::stat_panel {
 public:
  static constexpr int ROW_IDS[] = {9998, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9997};
  static std::shared_ptr<stat> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // False without data, below level 1 or without a base stat (the rows keep their values).
  bool set_info(const obj::monster::logic::data::monster_data* in_data, int in_lv);
  const std::vector<std::shared_ptr<stat_item>>& rows() const { return rows_; }
  void dispose() override;

 protected:
  stat() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::vector<std::shared_ptr<stat_item>> rows_;
};

}  // namespace vesk::contents::monster::ui::monster_brief
