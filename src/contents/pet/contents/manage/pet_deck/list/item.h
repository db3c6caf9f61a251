#pragma once
// One row of the deck list: holds a deck row content and refreshes it with its deck.
// Made by the deck list; its layer moves between the list's recycled row sprites.
#include <cstdint>
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::contents::pet::contents::manage::pet_deck::list {

namespace contents {
class contents_deck;
}

// The entry of one row.
struct item_info {
  int32_t pet_deck_index = -1;
  int32_t party_index = -1;
};

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  using list_item::list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  double width() const override;
  double height() const override;
  int32_t pet_deck_index() const { return info_.pet_deck_index; }
  const std::shared_ptr<contents::contents_deck>& contents() const { return contents_; }
  bool clear() override;

 protected:
  void init() override;

 private:
  item_info info_;
  std::shared_ptr<contents::contents_deck> contents_;
};

}  // namespace vesk::contents::pet::contents::manage::pet_deck::list
