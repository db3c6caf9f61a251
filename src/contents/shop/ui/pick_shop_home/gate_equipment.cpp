/*
 * Shows the equipment gate's still picture, its skeleton animation and three item pictures on top
 * of the common frame. The base construct drives it: the deco hooks create the children, then
 * set_info sets the title and gives each picture its item. Without an atlas the hooks are skipped
 * and the gate stays empty.
 */
#include "contents/shop/ui/pick_shop_home/gate_equipment.h"

#include "contents/shop/ui/pick_shop/obj/equipment_ani.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "ui/gpu/decoration.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace vesk::contents::shop::ui::pick_shop_home {

using kit = ::vesk::ui::util::gpu::util;
using skeleton = ::vesk::ui::util::skeleton::util;

std::shared_ptr<gate_equipment> gate_equipment::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<gate_equipment>();
  out->construct(in_atlas);
  return out;
}

void gate_equipment::init_img_deco(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_deco_ = kit::init_img(this, in_atlas, "equipment_deco", 40, 60);
  ::vesk::ui::popups::popups_util::fit_placeholder(img_deco_.get(), in_atlas, WIDTH - 80, 230);
  // Touch is off so that the picture does not take taps meant for the gate's button.
  if (img_deco_) img_deco_->set_touchable(false);
}

void gate_equipment::init_deco(const std::shared_ptr<platform::texture_atlas>&) {
  deco_ =
      skeleton::init_deco(this, "skeleton/pick_shop/pick_equipment", "pick_equipment", WIDTH / 2, HEIGHT / 2, false);
  if (deco_) deco_->start_ani("normal");
  for (size_t i = 0; i < anis_.size(); ++i) {
    anis_[i] = pick_shop::obj::equipment_ani::create();
    // The three pictures stand at x = 72, 192 and 312.
    anis_[i]->set_position(static_cast<float>(72 + 120 * i), 130);
    anis_[i]->set_touchable(false);
    add_child(anis_[i]);
  }
}

bool gate_equipment::set_info() {
  // The loop in init_deco fills all three slots, so the first one tells whether it ran.
  if (!anis_[0]) return false;
  set_title(vesk::logic::lang::lang_manager::getInstance().get_text_using_str("EQUIPMENT_PICK"));
  bool all = true;
  // The call stands before "&& all", so one failed picture does not keep the later ones from being
  // set.
  for (size_t i = 0; i < anis_.size(); ++i) all = anis_[i]->set_info(ITEMS[i]) && all;
  return all;
}

void gate_equipment::dispose() {
  if (is_disposed()) return;
  img_deco_ = kit::clear_img(img_deco_, false);
  deco_ = skeleton::clear_deco(deco_);
  for (auto& a : anis_) a = platform::dispose(a);
  gate_abstract::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop_home
