/*
 * Binds the gold slot to its refresh event and analytics categories, with all behaviour inherited.
 */
#pragma once
#include "logic/user/goods/goods_abstract.h"
#include "logic/user/goods/goods_enum.h"

namespace vesk::logic::user::goods {

class goods_gold final : public goods_abstract {
 public:
  goods_gold() : goods_abstract(goods_enum::TYPE_GOLD, "refresh_gold", "gold add", "gold sub") {}
};

}  // namespace vesk::logic::user::goods
