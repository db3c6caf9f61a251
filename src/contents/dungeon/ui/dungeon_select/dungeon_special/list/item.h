#pragma once
// A card of the special dungeons list: it holds the contents object of its card type
// (bolteron or time attack) and swaps it when the type changes. Made by the special list.
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list {

namespace contents {
class contents_abstract;
}

class item : public ::vesk::ui::gpu::list::sized_list_item<514, 500> {
 public:
  static constexpr int TYPE_BOLTERON = 0;
  static constexpr int TYPE_TIME_ATTACK = 1;

  using sized_list_item::sized_list_item;
  // A null payload keeps the type.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  int type() const { return type_; }
  const std::shared_ptr<contents::contents_abstract>& contents() const { return contents_; }

 private:
  int type_ = -1;
  std::shared_ptr<contents::contents_abstract> contents_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list
