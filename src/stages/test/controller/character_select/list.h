#pragma once
// The bench's pet list: every pet of the pet table, the story-only pet left out.
#include <memory>

#include "stages/test/controller/character_select/item.h"
#include "stages/test/controller/select_list.h"

namespace vesk::stages::test::controller::character_select {

class list : public select_list<item> {
 public:
  using select_list::select_list;
  // Always true, also for a table without pets (the list stays empty).
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
};

}  // namespace vesk::stages::test::controller::character_select
