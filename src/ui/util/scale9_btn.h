#pragma once
// A push button drawn with nine-slice images for its states up, down, over and disabled,
// with an optional caption, a pressed look (shrink about the centre or a filter), a
// 50-unit margin for sliding off and a bubbling "triggered" event when a press ends on it.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
class color_matrix_filter;
}  // namespace vesk::platform

namespace vesk::ui::util {

class scale9_image;

class scale9_btn : public platform::display_object_container {
 public:
  static constexpr float MAX_DRAG_DIST = 50;

  // Throws std::invalid_argument "Texture 'upState' cannot be null" without an up image.
  static std::shared_ptr<scale9_btn> create(std::shared_ptr<scale9_image> in_up,
                                            std::shared_ptr<scale9_image> in_down = nullptr,
                                            std::shared_ptr<scale9_image> in_over = nullptr,
                                            std::shared_ptr<scale9_image> in_disabled = nullptr);

  const std::string& state() const { return state_; }
  // Throws std::invalid_argument "Invalid button state: <text>" for an unknown state.
  void set_state(const std::string& in_state);
  const std::shared_ptr<scale9_image>& upState() const { return up_; }
  void set_upState(std::shared_ptr<scale9_image> in_image);
  void set_downState(std::shared_ptr<scale9_image> in_image);
  void set_overState(std::shared_ptr<scale9_image> in_image);
  void set_disabledState(std::shared_ptr<scale9_image> in_image);
  float scaleWhenDown() const { return scale_when_down_; }
  void set_scaleWhenDown(float in_v) { scale_when_down_ = in_v; }
  void set_scaleWhenOver(float in_v) { scale_when_over_ = in_v; }
  void set_alphaWhenDown(float in_v) { alpha_when_down_ = in_v; }
  float alphaWhenDisabled() const { return alpha_when_disabled_; }
  void set_alphaWhenDisabled(float in_v) { alpha_when_disabled_ = in_v; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool in_v);
  bool useHandCursor() const { return use_hand_cursor_; }
  void set_useHandCursor(bool in_v) { use_hand_cursor_ = in_v; }
  void set_filterWhenDown(std::shared_ptr<platform::color_matrix_filter> in_filter) {
    filter_when_down_ = std::move(in_filter);
  }
  // Takes the caption once (ignored for null, after dispose or when one is held).
  void set_text_field(std::shared_ptr<platform::text_field> in_field);
  const std::shared_ptr<platform::text_field>& text_field() const { return caption_; }
  void set_text(const std::string& in_text);
  const std::shared_ptr<platform::display_object_container>& contents() const { return contents_; }
  const std::shared_ptr<scale9_image>& current_image() const { return current_; }

  void dispose() override;

 protected:
  scale9_btn(std::shared_ptr<scale9_image> in_up, std::shared_ptr<scale9_image> in_down,
             std::shared_ptr<scale9_image> in_over, std::shared_ptr<scale9_image> in_disabled);

 private:
  void init();
  void on_touch(const platform::common_event& in_event);
  void show_image(const std::shared_ptr<scale9_image>& in_image);
  void shrink(float in_scale);

  std::shared_ptr<scale9_image> up_, down_, over_, disabled_, current_;
  std::shared_ptr<platform::display_object_container> contents_;
  std::shared_ptr<platform::text_field> caption_;
  std::shared_ptr<platform::color_matrix_filter> filter_when_down_;
  float scale_when_down_ = 1, scale_when_over_ = 1, alpha_when_down_ = 1, alpha_when_disabled_ = 1;
  bool use_hand_cursor_ = true;
  bool enabled_ = true;
  std::string state_ = "up";
  platform::rectangle trigger_bounds_;
};

}  // namespace vesk::ui::util
