#pragma once
// Small helpers the artifact screens share: texts by key, placeholder-safe pictures,
// buttons and text lines, the tutorial's requests, list holders, and the orders of the
// owned and the shop artifacts under a sort control's kind and direction.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/list_holder.h"
#include "ui/common/screen_kit.h"
#include "ui/common/tutorial_pointing.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::artifact::logic {
class artifact_manager;
}

namespace vesk::contents::artifact::ui::widget {

// The shared builders, tutorial answers and list holder, with the artifact screens' own
// picture and caption styles and the orders of their lists.
class artifact_ui_util : public ::vesk::ui::common::screen_kit,
                         public ::vesk::ui::common::tutorial_pointing,
                         public ::vesk::ui::common::list_holder {
 public:
  static constexpr int TUTORIAL_ARTIFACT = 12;

  // The artifact rules the screens read and act through.
  static logic::artifact_manager& rules();

  // An atlas picture, sized to its nominal box when the art is missing; it lets taps
  // through.
  static std::shared_ptr<platform::image> img(container* in_parent,
                                              const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              const std::string& in_name, double in_x, double in_y, double in_w,
                                              double in_h);
  // A captioned button from the atlas (or, without one, from the common atlas), with the
  // artifact screens' 17 px caption.
  static std::shared_ptr<::vesk::ui::util::gpu::text_button> text_btn(
      container* in_parent, const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_name,
      const std::string& in_caption, std::function<void()> in_fn, double in_x, double in_y, double in_w, double in_h);

  // The owned artifacts in store order, sorted by kind 0 star or 1 level; direction 1
  // descending, 0 ascending; ties keep the store order.
  static std::vector<int32_t> align_artifact(int in_kind, int in_direction);
  // The ruby-paid artifacts not owned, in table order, sorted by kind 0 "can buy" or
  // 1 star; during the artifact tutorial artifact 0 comes first and the rest keep the
  // table order.
  static std::vector<int32_t> align_artifact_shop(int in_kind, int in_direction);
  // Whether an artifact's buy conditions are met (the tutorial's artifact always is).
  static bool is_condition_met(int32_t in_index);
};

}  // namespace vesk::contents::artifact::ui::widget
