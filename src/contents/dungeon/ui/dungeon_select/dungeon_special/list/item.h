#pragma once
// A card of the special dungeons list: it holds the inside of its dungeon's registered card
// (card_registry.h) and swaps it when the dungeon changes. Made by the special list.
#include <cstdint>
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list {

namespace contents {
class contents_abstract;
}

class item : public ::vesk::ui::gpu::list::sized_list_item<514, 500> {
 public:
  using sized_list_item::sized_list_item;
  // The payload is the card's dungeon (its stage id); a null payload keeps the dungeon.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  int32_t dungeon_index() const { return dungeon_index_; }
  const std::shared_ptr<contents::contents_abstract>& contents() const { return contents_; }

 private:
  int32_t dungeon_index_ = -1;
  std::shared_ptr<contents::contents_abstract> contents_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list
