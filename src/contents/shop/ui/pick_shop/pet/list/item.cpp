/*
 * Builds a row's panel by handing the list type, the row itself and its atlas to
 * contents::make_contents.
 */
#include "contents/shop/ui/pick_shop/pet/list/item.h"

#include "contents/shop/ui/pick_shop/pet/list/contents/contents_abstract.h"

namespace vesk::contents::shop::ui::pick_shop::pet::list {

std::shared_ptr<obj::pick_contents> item::make_contents(int32_t in_type) {
  return contents::make_contents(in_type, this, atlas_);
}

}  // namespace vesk::contents::shop::ui::pick_shop::pet::list
