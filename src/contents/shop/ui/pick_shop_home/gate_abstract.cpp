/*
 * Builds the common frame of a home gate and turns a tap on its button into a "click" event for
 * the owner. A subclass adds its own pictures through the two deco hooks and fills them in
 * set_info, which construct calls last.
 */
#include "contents/shop/ui/pick_shop_home/gate_abstract.h"

#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop_home {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double ACTION_W = 220;
constexpr double ACTION_H = 64;
// 420 - 64 - 20 = 336, which leaves 20 px below the action image.
constexpr double ACTION_Y = gate_abstract::HEIGHT - ACTION_H - 20;
}  // namespace

// Needs a shared_ptr owner already, as shared_from_this throws without one, so it cannot run from
// a constructor. Without an atlas no child is made, yet set_info still runs, so overrides must
// cope with null members.
void gate_abstract::construct(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (in_atlas) {
    // The gate owns the button, so a strong pointer in its callback would form a cycle and keep
    // both alive.
    std::weak_ptr<gate_abstract> weak = std::static_pointer_cast<gate_abstract>(shared_from_this());
    btn_ = kit::init_btn(
        this, in_atlas, "layer", "",
        platform::weak_call(weak, [](gate_abstract& in_self, const platform::common_event&) { in_self.onClick(); }));
    texts::fit_placeholder(btn_.get(), in_atlas, WIDTH, HEIGHT);
    init_img_deco(in_atlas);
    init_deco(in_atlas);
    img_action_bg_ =
        texts::init_fitted(this, in_atlas, "btn_buy", (WIDTH - ACTION_W) / 2, ACTION_Y, ACTION_W, ACTION_H);
    if (img_action_bg_) img_action_bg_->set_touchable(false);
    txt_title_ = kit::init_text(this, 0, 14, WIDTH, 40, 24, 0xFFFFFF, texts::font(), "center", "center");
    txt_go_ = kit::init_text(this, (WIDTH - ACTION_W) / 2, ACTION_Y, ACTION_W, ACTION_H, 22, 0xFFFFFF, texts::font(),
                             "center", "center");
    txt_go_->set_touchable(false);
    txt_title_->set_touchable(false);
    kit::set_text(txt_go_.get(), vesk::logic::lang::lang_manager::getInstance().get_text_using_str("GO_PICK"));
  }
  (void)set_info();
}

void gate_abstract::onClick() { dispatch_event_with(EVENT_CLICK); }

void gate_abstract::init_img_deco(const std::shared_ptr<platform::texture_atlas>&) {}

void gate_abstract::init_deco(const std::shared_ptr<platform::texture_atlas>&) {}

bool gate_abstract::set_info() { return false; }

void gate_abstract::set_title(const std::string& in_text) { kit::set_text(txt_title_.get(), in_text); }

void gate_abstract::set_enabled(bool in_enabled) {
  if (btn_) {
    btn_->set_enabled(in_enabled);
    // Alpha is put back to 1 after the state change, so a disabled gate keeps its full opacity.
    btn_->set_alpha(1);
  }
  if (img_action_bg_) img_action_bg_->set_visible(in_enabled);
  if (txt_go_) txt_go_->set_visible(in_enabled);
}

// Subclasses release their own children first and call this last.
void gate_abstract::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  img_action_bg_ = kit::clear_img(img_action_bg_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_go_ = kit::clear_text(txt_go_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop_home
