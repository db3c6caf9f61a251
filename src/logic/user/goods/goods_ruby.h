/*
 * Binds the ruby slot to its refresh event and analytics categories, with all behaviour inherited.
 */
#pragma once
#include "logic/user/goods/goods_abstract.h"
#include "logic/user/goods/goods_enum.h"

namespace vesk::logic::user::goods {

class goods_ruby final : public goods_abstract {
 public:
  goods_ruby() : goods_abstract(goods_enum::TYPE_RUBY, "refresh_ruby", "ruby add", "ruby sub") {}
};

}  // namespace vesk::logic::user::goods
