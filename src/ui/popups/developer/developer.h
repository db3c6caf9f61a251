#pragma once
// The credits (kind 8), opened from the options popup: two figures with job titles and
// names, the studio logo and line, the thanks list and drifting smoke behind them. The
// currency bar is hidden while it shows.
// The two figures are skeletal decorations of the "dev" skeleton folder (placeholders
// without their art).
// The smoke is the battle's weather list of type 3: it answers every "bg_particle_set"
// while the popup shows, so other lists may fill the same layer too.
#include <memory>
#include <string>
#include <vector>

#include "logic/services/world_service.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::ui::popups::developer {

namespace obj {
class name_group;
}

class developer : public ui::popup::gpu::popup {
 public:
  ~developer() override;
  static const std::vector<std::string>& thanks_names();

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;
  const std::shared_ptr<platform::display_object_container>& effect_layer() const { return layer_effect_; }
  const std::shared_ptr<obj::name_group>& names() const { return name_group_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  // The smoke items, one per announced layer.
  // The weather list as this window drives it, made by the world service (the battle's
  // list stands behind it). Without a world stage the window shows no smoke.
  using weather_list = logic::services::world_service::weather_list;
  const weather_list* weather() const { return weather_.get(); }
  // The left (programming) and right (graphics) figures.
  const std::shared_ptr<ui::gpu::decoration>& deco_left() const { return deco_left_; }
  const std::shared_ptr<ui::gpu::decoration>& deco_right() const { return deco_right_; }
  // Skeleton files of the figures (below the skeletal assets; armature of the same name).
  static constexpr const char* FIGURE_LEFT = "programmer";
  static constexpr const char* FIGURE_RIGHT = "designer";

 protected:
  developer(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh() override;

 private:
  void click_close();

  std::shared_ptr<platform::display_object_container> layer_effect_;
  std::shared_ptr<ui::gpu::decoration> deco_left_;
  std::shared_ptr<ui::gpu::decoration> deco_right_;
  std::shared_ptr<platform::image> img_logo_;
  std::vector<std::shared_ptr<platform::text_field>> txt_vec_;
  std::shared_ptr<obj::name_group> name_group_;
  std::shared_ptr<platform::button> btn_close_;
  std::unique_ptr<weather_list> weather_;
  platform::listener_handle particle_handle_;
  bool is_closing_ = false;
};

}  // namespace vesk::ui::popups::developer
