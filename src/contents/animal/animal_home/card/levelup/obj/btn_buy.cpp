/*
 * Builds a buy button with a title, a price on a slot image and a stage notice beneath it, and
 * relays its click as an event of its own. It knows neither the animal nor the purchase: the owner
 * supplies price and stage through set_info and acts on the event.
 */
#include "contents/animal/animal_home/card/levelup/obj/btn_buy.h"

#include <string>

#include "contents/animal/animal_home/obj/price_tag.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::card::levelup::obj {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

namespace {
// The button's area, from which the parts are laid out. The slot spans x 20 to 180 and the price
// tag x 40 to 180, while the notice sits below the button at y = 84 and reaches 40 past each side.
constexpr double WIDTH = 200;
constexpr double HEIGHT = 80;
}  // namespace

std::shared_ptr<btn_buy> btn_buy::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<btn_buy>();
  // Separate from construction because init needs shared_from_this, which works only once
  // make_node has handed over a shared_ptr.
  out->init(in_atlas);
  return out;
}

void btn_buy::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto self = std::static_pointer_cast<btn_buy>(shared_from_this());
  // The callback refers to this object weakly, since the object itself owns the button; a strong
  // reference would form a cycle and keep both alive.
  btn_ = kit::init_btn(
      this, in_atlas, "card/btn_levelup", "",
      platform::weak_call(self, [](btn_buy& in_self,
                                   const platform::common_event&) { (void)in_self.dispatch_event_with(EVENT_CLICK); }),
      0, 0, true);
  texts::fit_placeholder(btn_.get(), in_atlas, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(this, 0, 4, WIDTH, 30, 20, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::BUY));
  img_slot_ = texts::init_fitted(this, in_atlas, "shop/slot", 20, 38, WIDTH - 40, 34);
  price_ = ::vesk::contents::animal::animal_home::obj::price_tag::create(WIDTH - 60, 0xFFFFFF);
  price_->set_position(40, 40);
  add_child(price_);
  txt_stage_ = kit::init_text(this, -40, HEIGHT + 4, WIDTH + 80, 24, 16, 0xFF6666, texts::font(), "center", "center");
  // These parts lie over or next to the button, so their touch is switched off to keep them from
  // taking its taps. The null check allows for a part that was not created.
  for (auto* part : {static_cast<platform::display_object*>(txt_title_.get()),
                     static_cast<platform::display_object*>(img_slot_.get()),
                     static_cast<platform::display_object*>(txt_stage_.get())})
    if (part) part->set_touchable(false);
}

// The price goes first: if the tag rejects it, the method returns false and the stage notice stays
// as it was. A stage of 1 or more shows the notice with that number, while 0 or less hides it.
bool btn_buy::set_info(int32_t in_pay_type, double in_cost, int32_t in_stage) {
  if (!price_->set_info(in_pay_type, in_cost)) return false;
  kit::set_visible(txt_stage_.get(), in_stage >= 1);
  if (in_stage >= 1)
    kit::set_text(txt_stage_.get(), vesk::logic::lang::lang_manager::fill(
                                        texts::text(lang_enum::ANIMAL_BUY_ENABLE_STAGE), {std::to_string(in_stage)}));
  return true;
}

void btn_buy::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_title_ = kit::clear_text(txt_title_);
  img_slot_ = kit::clear_img(img_slot_);
  // The price tag is a node with its own dispose, so it is disposed before the reference is
  // dropped; the null check covers a tag that was never created.
  if (price_) price_->dispose();
  price_.reset();
  txt_stage_ = kit::clear_text(txt_stage_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::animal::animal_home::card::levelup::obj
