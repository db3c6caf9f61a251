#pragma once
// A row of a pick page's list: it takes a record {type, goods_type} and holds the panel
// (pick_contents) of that list type, made anew only when the list type or the goods type
// changes. Made by a pick_list with (atlas, list).
#include <cstdint>
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

class pick_contents;

// The record a pick list hands its rows.
struct pick_row_info {
  int32_t type = -1;
  int32_t goods_type = -1;
  bool operator==(const pick_row_info&) const = default;
};

class pick_item : public ::vesk::ui::gpu::list::sized_list_item<312, 500> {
 public:
  pick_item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
      : sized_list_item(std::move(in_atlas), in_owner) {}
  // A pick_row_info; anything else is refused.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;

  int32_t type() const { return type_; }
  int32_t goods_type() const { return goods_type_; }
  const std::shared_ptr<pick_contents>& contents() const { return contents_; }
  // The panel's buy control; none without a panel.
  platform::display_object* btn_buy() const;

 protected:
  // The panel of a list type; none for a list type without one.
  virtual std::shared_ptr<pick_contents> make_contents(int32_t in_type) = 0;

 private:
  std::shared_ptr<pick_contents> contents_;
  int32_t type_ = -1;
  int32_t goods_type_ = -1;
};

}  // namespace vesk::contents::shop::ui::pick_shop::obj
