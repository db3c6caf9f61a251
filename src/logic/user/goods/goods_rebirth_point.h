/*
 * Binds the rebirth point slot to its refresh event and analytics categories, which are spelled
 * with spaces, unlike the event.
 */
#pragma once
#include "logic/user/goods/goods_abstract.h"
#include "logic/user/goods/goods_enum.h"

namespace vesk::logic::user::goods {

class goods_rebirth_point final : public goods_abstract {
 public:
  goods_rebirth_point()
      : goods_abstract(goods_enum::TYPE_REBIRTH_POINT, "refresh_rebirth_point", "rebirth point add",
                       "rebirth point sub") {}
};

}  // namespace vesk::logic::user::goods
