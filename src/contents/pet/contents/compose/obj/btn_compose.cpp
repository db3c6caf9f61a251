/*
 * Draws the compose button as a tappable background with caption, ruby picture and cost laid over
 * it. The background takes the taps and passes each on as the button's own "click", to which the
 * owning action listens. The cost stays blank until set_info is called.
 */
#include "contents/pet/contents/compose/obj/btn_compose.h"

#include "logic/lang/lang_manager.h"
#include "logic/services/shop_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::compose::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// Holds the same value as compose::PAY_RUBY, so the two must change together.
constexpr int32_t PAY_RUBY = 4;
}

std::shared_ptr<btn_compose> btn_compose::create(const std::shared_ptr<platform::texture>& in_tex) {
  auto out = platform::make_node<btn_compose>();
  out->build(in_tex);
  return out;
}

void btn_compose::build(const std::shared_ptr<platform::texture>& in_tex) {
  // The handler is kept by a child of this node; a strong pointer in it would form a cycle and the
  // button would never be freed.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_ = kit::init_btn_using_texture(
      this, in_tex ? in_tex : kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x3C7A8A), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<btn_compose>(weak.lock()))
          self->dispatch_event(platform::common_event(EVENT_CLICK));
      },
      0, 0, true);
  // Forces 170 by 70 whatever size the atlas picture has.
  btn_->set_width(static_cast<float>(WIDTH));
  btn_->set_height(static_cast<float>(HEIGHT));
  txt_caption_ = kit::init_text(this, 0, 4, WIDTH, 30, 18, 0xFFFFFF, texts::font(), "center", "center");
  // The labels lie over the background and would otherwise catch taps meant for it.
  txt_caption_->set_touchable(false);
  kit::set_text(txt_caption_.get(),
                ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PET_COMPOSE_DO"));
  // Without a ruby texture the picture is left out and the cost keeps its place. With one, the
  // picture spans x 30 to 54 and the cost starts at 58.
  if (auto ruby = ::vesk::logic::services::shop().get_goods_tex(PAY_RUBY)) {
    img_ruby_ = kit::init_img_using_texture(this, ruby, 30, 38);
    img_ruby_->set_width(24);
    img_ruby_->set_height(24);
    img_ruby_->set_touchable(false);
  }
  txt_cost_ = kit::init_text(this, 58, 36, WIDTH - 70, 28, 17, 0xFFE08A, texts::font(), "left", "center");
  txt_cost_->set_touchable(false);
}

void btn_compose::set_info(double in_cost) {
  // The cast drops any fraction of the cost.
  kit::set_text(txt_cost_.get(), texts::thousands(static_cast<long long>(in_cost)));
}

void btn_compose::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_caption_ = kit::clear_text(txt_caption_);
  txt_cost_ = kit::clear_text(txt_cost_);
  img_ruby_ = kit::clear_img(img_ruby_, false);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::compose::obj
