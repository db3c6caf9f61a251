/*
 * Supplies three sort kinds for skills to the shared sort control. create() makes the node first
 * and construct() second, and the latter calls init_types().
 */
#include "ui/common/align_btn/align_btn_skill.h"

#include "logic/lang/lang_enum.h"

namespace vesk::ui::common::align_btn {

using logic::lang::lang_enum;

std::shared_ptr<align_btn_skill> align_btn_skill::create(const std::shared_ptr<platform::texture>& in_align_tex,
                                                         const std::shared_ptr<platform::texture>& in_sort_tex,
                                                         const std::shared_ptr<platform::texture>& in_selected_tex,
                                                         const std::shared_ptr<platform::texture>& in_normal_tex) {
  auto b = platform::make_node<align_btn_skill>();
  b->construct(in_align_tex, in_sort_tex, in_selected_tex, in_normal_tex);
  return b;
}

// Runs once per control, during construct(). The captions are stored as plain strings, so a later
// change of the text table does not reach them.
void align_btn_skill::init_types() {
  add_type(TYPE_LV, text(lang_enum::ALIGN_TYPE_LV));
  add_type(TYPE_NORMAL_SKILL, text(lang_enum::ALIGN_TYPE_SKILL_NORMAL));
  add_type(TYPE_MONSTER_SKILL, text(lang_enum::ALIGN_TYPE_SKILL_MONSTER));
}

}  // namespace vesk::ui::common::align_btn
