#pragma once
// The round "SKIP" button at the lower right of every tutorial step; a tap asks the
// player whether to skip (tutorial_manager::show_tuto_skip_popup). Without the atlas
// picture "btn_circle" no button is made. The overlay owns it for one tutorial run.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::tutorial::ui::tool {

class btn_skip : public platform::display_object_container {
 public:
  static constexpr const char* CAPTION = "SKIP";
  static constexpr int STAND_IN_SIZE = 85;

  static std::shared_ptr<btn_skip> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn() const { return btn_; }
  void dispose() override;

 protected:
  btn_skip() = default;

 private:
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_;
};

}  // namespace vesk::tutorial::ui::tool
