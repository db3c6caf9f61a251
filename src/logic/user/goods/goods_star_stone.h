/*
 * Binds the star stone slot to its refresh event and analytics categories; the amount handling is
 * inherited unchanged.
 */
#pragma once
#include "logic/user/goods/goods_abstract.h"
#include "logic/user/goods/goods_enum.h"

namespace vesk::logic::user::goods {

class goods_star_stone final : public goods_abstract {
 public:
  goods_star_stone()
      : goods_abstract(goods_enum::TYPE_STAR_STONE, "refresh_star_stone", "star stone add", "star stone sub") {}
};

}  // namespace vesk::logic::user::goods
