/*
 * Turns the store's learned skills into the ordered index list that fills the skill lists, and
 * keeps what their pages share. Sorting works on a snapshot of index, level and use type, so
 * comparing two skills looks nothing up again. Rows report a tapped skill upward through the
 * display tree, and the page holds it until the next tap or its disposal.
 */
#include "contents/skill/ui/skill_manage/learned_list_util.h"

#include <algorithm>
#include <tuple>

#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "ui/common/list_obj.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_manage {

std::vector<int32_t> learned_list_util::sorted_skills(int in_kind, int in_direction, bool in_need_shop_row) {
  auto& rules = logic::skill_manager::getInstance();
  auto& store = logic::info::skill_info_manager::getInstance();
  struct entry {
    int32_t skill;
    int32_t level;
    int32_t use_type;
  };
  std::vector<entry> entries;
  for (int32_t skill : store.index_vec()) {
    if (skill < 0 || skill == SKILL_HIDDEN) continue;
    const auto info = store.get_info(skill);
    const auto data = rules.get_data(skill);
    // A skill lacking either record is dropped here, so the reads of level and use type below
    // never meet a null.
    if (!info || !data) continue;
    if (in_need_shop_row && !rules.get_skill_hero_data_using_skill_index(skill)) continue;
    entries.push_back({skill, info->level(), data->use_type()});
  }
  const bool desc = in_direction != 0;
  auto key = [in_kind](const entry& in_e) {
    // The sort kind's key first; a larger key comes first when descending.
    switch (in_kind) {
      // With direction 1 normal skills have key 1 and lead; direction 0 reverses this and puts the
      // monster skills first.
      case 1:
        return in_e.use_type != ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_MONSTER_SKILL ? 1 : 0;
      case 2:
        return in_e.use_type == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_MONSTER_SKILL ? 1 : 0;
      default:
        return in_e.level;
    }
  };
  std::stable_sort(entries.begin(), entries.end(), [&](const entry& in_a, const entry& in_b) {
    const int ka = key(in_a);
    const int kb = key(in_b);
    if (ka != kb) return desc ? ka > kb : ka < kb;
    // The tie order ignores the direction: levels 5, 5, 3 for skills 9, 4, 12 give 4, 9, 12 when
    // descending.
    return in_a.skill < in_b.skill;
  });
  std::vector<int32_t> out;
  for (const auto& e : entries) out.push_back(e.skill);
  return out;
}

bool skill_page::remove_event() {
  listeners_.clear();
  return part_abstract::remove_event();
}

void skill_page::tell_tapped(const platform::display_object& in_row, int32_t in_skill_index) {
  // The search starts at the parent, and a row outside any page changes nothing.
  for (auto* node = in_row.parent(); node; node = node->parent()) {
    if (auto* page = dynamic_cast<skill_page*>(node)) {
      page->tapped_skill_ = in_skill_index;
      return;
    }
  }
}

void skill_page::dispose() {
  if (is_disposed()) return;
  tapped_skill_ = -1;
  listeners_.clear();
  align_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = ::vesk::ui::util::gpu::util::clear_sprite(list_obj_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::skill::ui::skill_manage
