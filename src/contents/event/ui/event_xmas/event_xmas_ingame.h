#pragma once
// The short notice of the Christmas rebirth buff (popup kind 74): its fixed texts and a
// close button. Built on each show, disposed after hiding.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::event::ui::event_xmas {

class event_xmas_ingame : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 220;
  static constexpr const char* TITLE = "크리스마스 버프";
  static constexpr const char* PERIOD = "기간: 12.23 00:00~ 12.25 23:59";
  static constexpr const char* BENEFIT = "- 환생시 환생 포인트 20% 추가 획득";

  event_xmas_ingame(int in_type, bool in_is_auto_remove);
  void dispose() override;
  void on_close();
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_period_;
  std::shared_ptr<platform::text_field> txt_benefit_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::event::ui::event_xmas
