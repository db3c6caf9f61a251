/*
 * Builds a fixed-size label from a picture with a text field laid over it, and afterwards changes
 * nothing but the text. create() runs init() on the new node, so a caller receives it with its
 * children already added, but without numbers until set_info() is called. dispose() clears both
 * children before the base goes.
 */
#include "contents/mission/ui/mission_home/mission/list/obj/progress.h"

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::mission::list::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<progress> progress::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<progress>();
  out->init(in_atlas);
  return out;
}

void progress::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_bg_ = texts::init_fitted(this, in_atlas, "btn_reward", 0, 0, WIDTH, HEIGHT);
  if (img_bg_) {
    img_bg_->set_alpha(0.38F);
    img_bg_->set_touchable(false);
  }
  // The text box follows the size the fitted picture really has. Without a picture, or with one
  // that reports zero, it falls back to 170 by 60, so the text is still centred in a real area.
  const double w = img_bg_ && img_bg_->width() > 0 ? img_bg_->width() : WIDTH;
  const double h = img_bg_ && img_bg_->height() > 0 ? img_bg_->height() : HEIGHT;
  txt_ = kit::init_text(this, 0, 0, w, h, 22, 0xFFFFFF, texts::font(), "center", "center");
  if (txt_) txt_->set_touchable(false);
}

bool progress::set_info(double in_current, double in_goal) {
  using vesk::logic::game::UserCurrency;
  kit::set_text(txt_.get(),
                vesk::logic::lang::lang_manager::fill("{0}/{1}", {UserCurrency::thousandsSeperate(in_current),
                                                                  UserCurrency::thousandsSeperate(in_goal)}));
  return true;
}

void progress::dispose() {
  // A repeated call ends here, before the children and the base are disposed again.
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_);
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::mission::list::obj
