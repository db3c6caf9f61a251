#pragma once
// The piece shop's star-add item counter on "goods_bg": the wallet's count, redrawn by
// the shop. Owned by the shop.
#include <memory>

#include "contents/animal/animal_home/obj/goods_count.h"

namespace vesk::contents::animal::animal_home::shop::obj {

class star_add_item_count : public ::vesk::contents::animal::animal_home::obj::goods_count {
 public:
  static std::shared_ptr<star_add_item_count> create(const std::shared_ptr<platform::texture>& in_bg);

 protected:
  star_add_item_count() = default;
  std::shared_ptr<platform::texture> icon() const override;
  long long count() const override;
};

}  // namespace vesk::contents::animal::animal_home::shop::obj
