/*
 * Declares the skill version of the shared sort control; it adds kinds and captions and leaves
 * behaviour to the base.
 */
#pragma once
// Sort control of the owned skills: by level, normal skills or monster skills first.
#include "ui/common/align_btn/align_btn_abstract.h"

namespace vesk::ui::common::align_btn {

class align_btn_skill : public align_btn_abstract {
 public:
  // The receiver of "refresh" gets one of these ids as the kind. They run on from 0, which
  // stepping without a drop list relies on.
  static constexpr int TYPE_LV = 0;
  static constexpr int TYPE_NORMAL_SKILL = 1;
  static constexpr int TYPE_MONSTER_SKILL = 2;
  static std::shared_ptr<align_btn_skill> create(const std::shared_ptr<platform::texture>& in_align_tex,
                                                 const std::shared_ptr<platform::texture>& in_sort_tex,
                                                 const std::shared_ptr<platform::texture>& in_selected_tex,
                                                 const std::shared_ptr<platform::texture>& in_normal_tex);

 protected:
  align_btn_skill() = default;
  void init_types() override;
};

}  // namespace vesk::ui::common::align_btn
