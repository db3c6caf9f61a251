#pragma once
// The learned skills the owned and reset pages list, in the order of the skill sort
// control: kind 0 by level, 1 normal skills first, 2 monster skills first; direction 1
// descending, 0 ascending; ties by skill index. Skill 68 is never listed.
#include <cstdint>
#include <vector>

#include "ui/common/list_holder.h"
#include "ui/common/tutorial_pointing.h"
#include "ui/gpu/list/list.h"

namespace vesk::contents::skill::ui::skill_manage {

// The tutorials that walk through the skill pages.
inline constexpr int TUTORIAL_SKILL = 10;
inline constexpr int TUTORIAL_MONSTER_SKILL = 11;

// With the shared tutorial answers and list holder of the skill pages.
class learned_list_util : public ::vesk::ui::common::tutorial_pointing, public ::vesk::ui::common::list_holder {
 public:
  static constexpr int32_t SKILL_HIDDEN = 68;
  // in_need_shop_row: leave out skills without a skill shop row (the owned page).
  static std::vector<int32_t> sorted_skills(int in_kind, int in_direction, bool in_need_shop_row);
  // The row of a list whose skill_index() is the skill; null for a negative index. Only
  // the rows of the last fill count: a refill keeps the rows it no longer needs for reuse.
  template <class Item>
  static Item* find_row(const ::vesk::ui::gpu::list::list& in_list, int32_t in_skill_index) {
    if (in_skill_index < 0) return nullptr;
    for (unsigned i = 0; i < in_list.info_index(); ++i) {
      auto* row = static_cast<Item*>(in_list.get_item(static_cast<int>(i)).get());
      if (row && row->skill_index() == in_skill_index) return row;
    }
    return nullptr;
  }
};

}  // namespace vesk::contents::skill::ui::skill_manage
