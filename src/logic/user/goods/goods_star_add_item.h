/*
 * Binds the star add item slot to its refresh event; its analytics categories say star_up_point,
 * so the two names differ.
 */
#pragma once
#include "logic/user/goods/goods_abstract.h"
#include "logic/user/goods/goods_enum.h"

namespace vesk::logic::user::goods {

class goods_star_add_item final : public goods_abstract {
 public:
  goods_star_add_item()
      : goods_abstract(goods_enum::TYPE_STAR_ADD_ITEM, "refresh_star_add_item", "star_up_point add",
                       "star_up_point sub") {}
};

}  // namespace vesk::logic::user::goods
