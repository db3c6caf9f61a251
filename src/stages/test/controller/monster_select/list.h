#pragma once
// The bench's monster list: every monster of the monster table in table order.
#include <memory>

#include "stages/test/controller/monster_select/item.h"
#include "stages/test/controller/select_list.h"

namespace vesk::stages::test::controller::monster_select {

class list : public select_list<item> {
 public:
  using select_list::select_list;
  // False, without measuring, when the monster table gives no indices.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
};

}  // namespace vesk::stages::test::controller::monster_select
