#pragma once
// One cell of the developer catalogue: the record's picture, its display name (with the
// owner and pet-bound additions) in the grade colour and the grade name below. A tap
// adds the item to the inventory in a test build, dresses the catalogue's model in it
// and opens the record's brief popup. Made by the catalogue list.
#include <memory>

#include "contents/equipment/ui/equipment_choice/list/item.h"

namespace vesk::contents::equipment::ui::album_debug::list {

class item : public equipment_choice::list::item {
 public:
  static constexpr double CELL_HEIGHT = 150;
  using equipment_choice::list::item::item;
  double height() const override { return CELL_HEIGHT; }
  bool refresh() override;
  bool click() override;
  const std::shared_ptr<platform::text_field>& txt_grade() const { return txt_grade_; }
  bool clear() override;

 protected:
  void init() override;
  const char* cell_join() const override;

 private:
  std::shared_ptr<platform::text_field> txt_grade_;
};

}  // namespace vesk::contents::equipment::ui::album_debug::list
