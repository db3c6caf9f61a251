/*
 * Builds the shared frame of a stat panel in two steps, so that a derived panel can add its own
 * stats between them. Visibility drives the layout around it: opening and closing both change the
 * flag first and then send the refresh event, so listeners that lay out again at once see the new
 * state. The close button takes the same path as a direct call to hide.
 */
#include "ui/common/stat_panel.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = util::gpu::util;
using texts = popups::popups_util;

// Run before the stats are added, so that the background lies behind them. The rule is 400 - 32 =
// 368 px wide, which leaves 16 px free on each side.
void stat_panel::init_top(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_level_x,
                          double in_level_width, double in_level_size) {
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "stat/bg");
  if (img_bg_) img_bg_->set_touchable(true);
  txt_level_ = kit::init_text(this, in_level_x, 14, in_level_width, 40, in_level_size, 0xF2DB90, texts::font(), "left",
                              "center");
  img_line_top_ = texts::init_fitted(this, in_atlas, "stat/line", 16, 60, WIDTH - 32, 2);
}

void stat_panel::init_bottom(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_line_y) {
  img_line_btm_ = texts::init_fitted(this, in_atlas, "stat/line", 16, in_line_y, WIDTH - 32, 2);
  // The panel owns the button and the button its handler, so a strong pointer here would form a
  // cycle that keeps the panel alive. shared_from_this needs a shared owner, so this step cannot
  // run in a constructor.
  std::weak_ptr<stat_panel> weak = std::static_pointer_cast<stat_panel>(shared_from_this());
  btn_close_ = kit::init_btn_using_texture(this, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           platform::weak_call(weak,
                                                               [](stat_panel& in_self, const platform::common_event&) {
                                                                 texts::play_click();
                                                                 in_self.hide();
                                                               }),
                                           WIDTH - 60, 14, true);
}

void stat_panel::show() {
  set_visible(true);
  (void)logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_POS);
}

void stat_panel::hide() {
  set_visible(false);
  (void)logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_POS);
}

// A second call does nothing. The images are cleared with false, which leaves their atlas textures
// in place.
void stat_panel::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_, false);
  img_line_top_ = kit::clear_img(img_line_top_, false);
  img_line_btm_ = kit::clear_img(img_line_btm_, false);
  txt_level_ = kit::clear_text(txt_level_);
  btn_close_ = kit::clear_btn(btn_close_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common
