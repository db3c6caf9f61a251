#pragma once
// Base of the four toast kinds: a text over the "notice/notice" band of the common atlas,
// no backdrop, 0.5 s fade, centred at y 130, hidden again by its own timer on the main
// animation clock. Showing a toast hides the other toast kinds. Made by the popup factory
// and disposed after it fades out; features show toasts only through notice_manager.
#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "ui/popup/gpu/popup.h"

namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::platform {
class delayed_call;
class text_field;
}  // namespace vesk::platform

namespace vesk::ui::popups::notice {

class notice_abstract : public ui::popup::gpu::popup {
 public:
  static constexpr double TOP_Y = 130;
  static constexpr double BUILD_DELAY_MS = 10;

  ~notice_abstract() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::string& msg() const { return msg_; }
  uint32_t txt_color() const { return txt_color_; }
  double duration() const { return duration_; }
  const std::shared_ptr<platform::text_field>& txt_msg() const { return txt_msg_; }
  bool has_hide_timer() const;

 protected:
  notice_abstract(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  // Kind hooks: the picture (built before the text) and the text field.
  virtual void init_img() {}
  virtual void init_txt();
  // The outline around the letters and the tighter lines every toast text has.
  void style_txt();
  virtual void set_info(const nlohmann::json& in_arg);
  // Base part first (colour and message); false fails the whole refresh.
  bool refresh() override;
  bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0) override;

  std::string msg_;
  uint32_t txt_color_ = 0xFFFFFF;
  double duration_ = 2;
  std::shared_ptr<platform::text_field> txt_msg_;

 private:
  void start_timer();
  void stop_timer();

  std::unique_ptr<logic::util::timeout_obj> build_timer_;
  std::shared_ptr<platform::delayed_call> hide_call_;
};

}  // namespace vesk::ui::popups::notice
