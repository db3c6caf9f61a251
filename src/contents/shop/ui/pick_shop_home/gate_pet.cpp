/*
 * Puts a pet pick window into the common gate frame as a moving preview that takes no touches. The
 * base construct creates it through init_deco and then starts it through set_info.
 */
#include "contents/shop/ui/pick_shop_home/gate_pet.h"

#include "contents/shop/ui/pick_shop/pet/list/contents/window/window.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/texture_atlas.h"

namespace vesk::contents::shop::ui::pick_shop_home {

std::shared_ptr<gate_pet> gate_pet::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<gate_pet>();
  out->construct(in_atlas);
  return out;
}

void gate_pet::init_deco(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The atlas is used unchecked: construct calls this hook only when it has one.
  window_ = pick_shop::pet::list::contents::window::window::create(in_atlas->get_texture("star"),
                                                                   in_atlas->get_texture("star_empty"));
  window_->set_position(60, 50);
  window_->set_touchable(false);
  add_child(window_);
}

bool gate_pet::set_info() {
  // Without an atlas init_deco never ran, so there is no window to fill.
  if (!window_) return false;
  set_title(vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PET_PICK"));
  return window_->set_info(4, 5);
}

void gate_pet::dispose() {
  if (is_disposed()) return;
  window_ = platform::dispose(window_);
  gate_abstract::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop_home
