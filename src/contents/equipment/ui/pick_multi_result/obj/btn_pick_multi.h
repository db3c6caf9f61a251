#pragma once
// The pick-again button of the multi-pick result: the picture "btn_pick" with the
// caption of a ten-card pick and a line with the cards held; a press sends "click".
// Owned by the result popup.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::pick_multi_result::obj {

class btn_pick_multi : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 70;
  // The window a press shows (in place of the result): the confirmation of ten more picks.
  static constexpr unsigned OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM;
  static std::shared_ptr<btn_pick_multi> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Writes the count line; false (the line unchanged) for a count below 1.
  bool set_info(int32_t in_count);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  void dispose() override;

 protected:
  btn_pick_multi() = default;

 private:
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<platform::text_field> txt_count_;
};

}  // namespace vesk::contents::equipment::ui::pick_multi_result::obj
