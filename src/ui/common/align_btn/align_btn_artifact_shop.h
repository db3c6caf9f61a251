/*
 * Adds two sort kinds to the shared sort control, which does the drawing, the touch handling and
 * the events.
 */
#pragma once
// Sort control of the artifact shop.
#include "ui/common/align_btn/align_btn_abstract.h"

namespace vesk::ui::common::align_btn {

class align_btn_artifact_shop : public align_btn_abstract {
 public:
  // These ids key the caption map and travel in the "refresh" event. reset() picks kind 0 unless
  // told otherwise.
  static constexpr int TYPE_ENABLE_BUY = 0;
  static constexpr int TYPE_STAR = 1;
  static std::shared_ptr<align_btn_artifact_shop> create(const std::shared_ptr<platform::texture>& in_align_tex,
                                                         const std::shared_ptr<platform::texture>& in_sort_tex,
                                                         const std::shared_ptr<platform::texture>& in_selected_tex,
                                                         const std::shared_ptr<platform::texture>& in_normal_tex);

 protected:
  // Protected because a bare object has no parts yet; create() is the way in.
  align_btn_artifact_shop() = default;
  void init_types() override;
};

}  // namespace vesk::ui::common::align_btn
