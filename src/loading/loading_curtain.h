#pragma once
// The full-screen colour sheet, optionally with a centred picture, that fades in over a
// given time and then calls back once. Most stage changes happen behind it. Made once
// by loading_manager and kept for the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture;
class tween;
}  // namespace vesk::platform

namespace vesk::loading {

class loading_curtain : public platform::display_object_container {
 public:
  static std::shared_ptr<loading_curtain> create();

  void show(std::function<void()> in_callback, double in_duration, uint32_t in_color = 0,
            const std::string& in_img_path = "");
  // False while invisible or not fully shown (fading in or out).
  bool hide(double in_duration = 1);
  // Builds the sheet (done when the curtain is attached to the shown tree).
  void build();
  const std::string& img_path() const { return img_path_; }
  // The sheet and the centred picture (null until one arrived).
  const std::shared_ptr<platform::image>& sheet() const { return img_bg_; }
  const std::shared_ptr<platform::image>& img() const { return img_; }
  bool has_pending_callback() const { return static_cast<bool>(callback_); }

 protected:
  loading_curtain() = default;

 private:
  void call_callback();
  void stop_fade();
  void finish_hide();
  void set_img(const std::string& in_path);
  void on_img(const std::string& in_path, const std::shared_ptr<platform::texture>& in_texture);

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_;
  std::function<void()> callback_;
  std::string img_path_;
  std::shared_ptr<platform::tween> fade_;
  platform::listener_handle added_listener_;
};

}  // namespace vesk::loading
