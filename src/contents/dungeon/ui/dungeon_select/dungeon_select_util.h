#pragma once
// Small helpers the dungeon selection and result windows share: texts of the text table,
// an atlas picture at its nominal size (so layout and taps hold without the art), and
// the green highlight of the tower's texts. Static only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vesk::platform {
struct common_event;
class display_object_container;
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select {
class dungeon_select_util {
 public:
  static const std::string& text(std::uint32_t in_key);
  // A picture of the atlas at (x, y); a stand-in is stretched to w x h.
  static std::shared_ptr<platform::image> img(platform::display_object_container* in_parent,
                                              const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              const std::string& in_name, double in_x, double in_y, double in_w,
                                              double in_h);
  // The action button of a list card of in_card_width: the atlas's "list/btn_enter",
  // 230 wide, centred at in_y, with a white caption; null without the picture.
  static std::shared_ptr<::vesk::ui::util::gpu::text_button> card_btn(
      platform::display_object_container* in_parent, const std::shared_ptr<platform::texture_atlas>& in_atlas,
      std::function<void(const platform::common_event&)> in_on_click, double in_card_width, double in_y);
  // The star-stone icon (33 x 34) at (x, y), a stand-in without the picture.
  static std::shared_ptr<platform::image> star_stone_icon(platform::display_object_container* in_parent, double in_x,
                                                          double in_y);
  // The price of shop goods 28 (the paid entry), thousands separated; empty without a
  // cost record.
  static std::string admission_fee_text();
  // The text wrapped in the green highlight (33FF00) of html texts.
  static std::string green(const std::string& in_text);
  // The checks before leaving for a dungeon: false while a dungeon is shown, and false
  // with the refusal popup below the dungeon's entry level.
  static bool can_enter(int32_t in_stage_id);
  // Whether the dungeon's stage is built; a card of one that is not says so ("not
  // open yet") and never leaves for it.
  static bool is_open(int32_t in_stage_id);
  static const std::string& not_open_text();
  // can_enter for a card that leaves for the dungeon's stage: a stage not built yet
  // shows the not-open-yet notice instead.
  static bool can_enter_stage(int32_t in_stage_id);
  // Leaves for the stage of a game type the way the tower page does: sets the game
  // type, covers the screen with the curtain (which changes the stage) and hides
  // the selection popup.
  static bool enter(int in_game_type);
  // The paid-entry confirmation quoting the price of shop goods 28, titled with the
  // dungeon's name; on confirmation the fee is checked against the wallet (the shop's
  // shortage popup when short) and in_on_paid_ok runs when it would be paid. False (and
  // nothing opens) without a cost record.
  static bool confirm_paid_entry(const std::string& in_title, std::function<void()> in_on_paid_ok);
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select
