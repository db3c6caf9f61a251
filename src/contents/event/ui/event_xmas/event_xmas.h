#pragma once
// The Christmas event announcement (popup kind 73): its fixed texts and the heroine shown
// in the event armour once her model has loaded (her default look until then, or when the
// armour's dress is unknown). Only informs: its one control is the close button. Built on
// each show, disposed after hiding, the heroine with it.
#include <any>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::obj::hero::ui {
class hero;
}

namespace vesk::contents::event::ui::event_xmas {

class event_xmas : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 760;
  static constexpr double HEIGHT = 460;
  static constexpr const char* TITLE = "크리스마스 이벤트!";
  static constexpr const char* HEADING = "<크리스마스 이벤트>";
  static constexpr const char* PERIOD = "기간: 12.23 00:00~ 12.25 23:59";
  static constexpr const char* BENEFITS =
      "- 환생시 환생 포인트 20% 추가 획득!\n- 1+1 재화 상품 리필!\n- 이벤트 기간 한정 선물 \n  '성냥팔이 소녀의 갑옷' "
      "을 드립니다!";
  static constexpr const char* FOOTNOTE = "*이벤트 기간에 접속하시면 자동으로 갑옷을 획득합니다.";

  event_xmas(int in_type, bool in_is_auto_remove);
  void dispose() override;
  void on_close();
  const std::shared_ptr<obj::hero::ui::hero>& hero() const { return hero_; }
  bool is_dressed() const { return is_dressed_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_model_loaded();

  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_heading_;
  std::shared_ptr<platform::text_field> txt_period_;
  std::shared_ptr<platform::text_field> txt_benefits_;
  std::shared_ptr<platform::text_field> txt_footnote_;
  std::shared_ptr<obj::hero::ui::hero> hero_;
  std::shared_ptr<platform::button> btn_close_;
  platform::listener_handle model_listener_;
  bool is_dressed_ = false;
};

}  // namespace vesk::contents::event::ui::event_xmas
