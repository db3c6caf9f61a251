/*
 * Shows a count as text over a fitted picture, reading both numbers from the mission manager
 * itself instead of taking them from the caller. create() builds the picture and the text field,
 * and the numbers first appear with refresh(), which has to be called again whenever the count may
 * have changed.
 */
#include "contents/mission/ui/mission_home/mission_complete/obj/progress.h"

#include <string>

#include "contents/mission/logic/mission/mission_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::mission_complete::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<progress> progress::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<progress>();
  out->init(in_atlas);
  return out;
}

void progress::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_bg_ = texts::init_fitted(this, in_atlas, "count_bg", 0, 0, WIDTH, HEIGHT);
  if (img_bg_) img_bg_->set_touchable(false);
  // The box starts at 8 and is 160 - 20 = 140 wide, so right-aligned text ends at 148, 12 units
  // short of the background's right edge.
  txt_ = kit::init_text(this, 8, 0, WIDTH - 20, HEIGHT, 16, 0xFFFFFF, texts::font(), "right", "center");
  if (txt_) txt_->set_touchable(false);
}

bool progress::refresh() {
  auto& manager = logic::mission::mission_manager::getInstance();
  // The received count fills {0} and the total fills {1}: 3 received out of 120 reads 3/120.
  kit::set_text(txt_.get(), vesk::logic::lang::lang_manager::fill("{0}/{1}", {std::to_string(manager.complete_count()),
                                                                              std::to_string(manager.total_count())}));
  return true;
}

void progress::dispose() {
  // Lets dispose() be called twice; the second call touches neither the children nor the base.
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_);
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete::obj
