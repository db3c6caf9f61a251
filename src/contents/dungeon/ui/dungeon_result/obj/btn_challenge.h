#pragma once
// The challenge button of the replayable dungeons' result popups: a title and a cost
// line, the free entries left "무료(n/max)" while one can be used with server contents,
// otherwise the price of shop goods 28 beside the star-stone icon. Sends "click" when
// tapped. Owned by its popup.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_result::obj {

class btn_challenge : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 250;
  static constexpr double HEIGHT = 80;
  // The star stone of the price line, 33 x 34 at this x.
  static constexpr double ICON_X = 80;
  static constexpr double ICON_W = 33;

  static std::shared_ptr<btn_challenge> create(const std::shared_ptr<platform::texture>& in_texture);
  // A stage level below 1 titles the button "다시 도전"; a level of 1 or more reads as
  // the challenge of that level (the dragon and trial result popups).
  bool set_info(int32_t in_stage_lv, uint32_t in_free_count, uint32_t in_free_max);
  std::string title() const;
  std::string cost_text() const;
  bool is_price_shown() const;
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_cost() const { return txt_cost_; }
  void dispose() override;

 protected:
  btn_challenge() = default;

 private:
  // The cost line's box, its text centred or left-aligned.
  void place_cost(double in_x, double in_width, bool in_centred);

  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_;
  std::shared_ptr<platform::text_field> txt_cost_;
  std::shared_ptr<platform::image> img_icon_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
