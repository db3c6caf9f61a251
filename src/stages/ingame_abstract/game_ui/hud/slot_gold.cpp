/*
 * Puts the stage's gold bonus on the HUD as an icon with a percentage. The constructor builds both
 * parts once; reset() then reads the ratio afresh and either hides the slot or writes the text and
 * shows it. Showing and hiding take effect at once, with zero durations.
 */
#include "stages/ingame_abstract/game_ui/hud/slot_gold.h"

#include <cmath>
#include <string>

#include "common_lib/font/bitmap_font_gpu.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/util/util.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

std::shared_ptr<slot_gold> slot_gold::create() { return platform::make_node<slot_gold>(); }

slot_gold::slot_gold() {
  // Without the atlas picture pic_ stays null and the slot shows the percentage alone.
  if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
          common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "hud/slot_gold")) {
    pic_ = platform::image::create(tex);
    add_child(pic_);
  }
  txt_ = platform::text_field::create(50, 20, "", common_lib::font::bitmap_font_gpu::texture_font_noto_bold_stroke_3,
                                      14, 0xFFFFFF);
  txt_->set_halign(platform::h_align::right);
  txt_->set_outline(2, 0x000000);
  txt_->set_y(30);
  txt_->set_touchable(false);
  add_child(txt_);
}

bool slot_gold::reset() {
  const double ratio = logic::game::game_etc_manager::getInstance().get_gold_add_ratio();
  if (ratio == 0) {
    hide();
    return true;
  }
  const double percent = obj::unit::stat::stat_manager::convert_to_percent(ratio);
  // The cast drops the decimals std::to_string prints for a double: 25 gives "25%", not
  // "25.000000%".
  txt_->set_text(std::to_string(static_cast<long long>(logic::util::util::round(percent))) + "%");
  show(0);
  return true;
}

void slot_gold::set_visible_ui(bool in_visible) {
  // A slot hidden here comes back at the next reset() that finds a nonzero ratio.
  if (!in_visible) hide();
}

bool slot_gold::hide(double /*in_delay*/, double /*in_duration*/) {
  ui_sprite::hide(0, 0);
  return true;
}

void slot_gold::dispose() {
  pic_.reset();
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
