/*
 * Fixes the goods type, refresh event and analytics categories of the blood tear currency; its
 * arithmetic is inherited.
 */
#pragma once
#include "logic/user/goods/goods_abstract.h"
#include "logic/user/goods/goods_enum.h"

namespace vesk::logic::user::goods {

class goods_blood_tear final : public goods_abstract {
 public:
  goods_blood_tear()
      : goods_abstract(goods_enum::TYPE_BLOOD_TEAR, "refresh_blood_tear", "blood_tear add", "blood_tear sub") {}
};

}  // namespace vesk::logic::user::goods
