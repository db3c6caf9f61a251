#pragma once
// A pressable picture: up, down, over and disabled textures (missing ones fall back to
// up); while pressed it scales (scale_when_down, around its centre) or darkens; when
// disabled it shows the disabled texture or the alpha_when_disabled. A release over the
// button sends "triggered" (bubbling). It may carry a text over the picture.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {

class texture;
class image;
class text_field;

class button : public display_object_container {
 public:
  enum class state { up, down, over, disabled };

  static std::shared_ptr<button> create(std::shared_ptr<texture> in_up, std::shared_ptr<texture> in_down = nullptr,
                                        std::shared_ptr<texture> in_over = nullptr,
                                        std::shared_ptr<texture> in_disabled = nullptr);

  bool enabled() const { return enabled_; }
  void set_enabled(bool in_v);
  state current_state() const { return state_; }
  void set_state(state in_s);

  // 1 = no scaling. Default 0.9 when no down texture is given, else 1.
  float scale_when_down() const { return scale_when_down_; }
  void set_scale_when_down(float in_v) { scale_when_down_ = in_v; }
  // 0 = no darkening; 0.2 darkens by a fifth.
  float darken_when_down() const { return darken_when_down_; }
  void set_darken_when_down(float in_v) { darken_when_down_ = in_v; }
  float alpha_when_disabled() const { return alpha_when_disabled_; }
  void set_alpha_when_disabled(float in_v) { alpha_when_disabled_ = in_v; }

  void set_up_texture(std::shared_ptr<texture> in_t);
  void set_down_texture(std::shared_ptr<texture> in_t);
  void set_over_texture(std::shared_ptr<texture> in_t);
  void set_disabled_texture(std::shared_ptr<texture> in_t);
  const std::shared_ptr<texture>& up_texture() const { return up_; }

  // A label over the picture, centred in its box (created on first use).
  void set_text(const std::string& in_text, const std::string& in_font = {}, float in_size = 14,
                uint32_t in_rgb = 0x000000);
  std::shared_ptr<text_field> label() const { return label_; }

  display_object* hit_test(point in_local) override;
  void dispose() override;

 protected:
  button(std::shared_ptr<texture> in_up, std::shared_ptr<texture> in_down, std::shared_ptr<texture> in_over,
         std::shared_ptr<texture> in_disabled);

 private:
  void on_touch(const common_event& in_event);
  void refresh();

  std::shared_ptr<texture> up_, down_, over_, disabled_;
  std::shared_ptr<display_object_container> contents_;
  std::shared_ptr<image> body_;
  std::shared_ptr<text_field> label_;
  state state_ = state::up;
  bool enabled_ = true;
  float scale_when_down_ = 0.9f;
  float darken_when_down_ = 0;
  float alpha_when_disabled_ = 0.5f;
};

}  // namespace vesk::platform
