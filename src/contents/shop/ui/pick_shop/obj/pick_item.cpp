/*
 * Keeps a row's record and its panel in step: set_info only stores the record, and refresh then
 * keeps or replaces the panel.
 */
#include "contents/shop/ui/pick_shop/obj/pick_item.h"

#include "contents/shop/ui/pick_shop/obj/pick_contents.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

bool pick_item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null for another type instead of throwing.
  const auto* info = std::any_cast<pick_row_info>(&in_data);
  if (!info) return false;
  type_ = info->type;
  goods_type_ = info->goods_type;
  return true;
}

bool pick_item::refresh() {
  if (type_ < 0 || !layer_ || is_strong_auto_move()) return false;
  // The same offer: only its counts and price are read anew.
  if (contents_ && contents_->type() == type_ && contents_->goods_type() == goods_type_) {
    (void)contents_->set_info(goods_type_);
    return true;
  }
  contents_ = platform::dispose(contents_);
  contents_ = make_contents(type_);
  if (!contents_) return false;
  layer_->add_child(contents_);
  (void)contents_->set_info(goods_type_);
  return true;
}

platform::display_object* pick_item::btn_buy() const { return contents_ ? contents_->btn_buy() : nullptr; }

bool pick_item::clear() {
  contents_ = platform::dispose(contents_);
  // With type -1, refresh builds nothing until a new record arrives.
  type_ = -1;
  goods_type_ = -1;
  return list_item::clear();
}

}  // namespace vesk::contents::shop::ui::pick_shop::obj
