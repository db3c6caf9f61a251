/*
 * Draws one compose action and carries its tap through the confirmation and back. The button's
 * click reaches on_click, which climbs the parents to the compose panel, records there which
 * action was tapped and opens the join for its place. The confirmation gets its argument from
 * confirm_arg, and the go-ahead inside it makes this action send "do_action". The subclasses
 * supply only constructor values, so they share all the drawing and routing here.
 */
#include "contents/pet/contents/compose/obj/action_abstract.h"

#include <algorithm>
#include <string>

#include "contents/pet/contents/compose/compose.h"
#include "contents/pet/contents/compose/compose_events.h"
#include "contents/pet/contents/compose/obj/btn_compose.h"
#include "contents/pet/pet_compose_confirm/compose_confirm_data.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::compose::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

// Runs from make once the node is held by a shared_ptr, because shared_from_this below needs an
// owner; the constructor would be too early.
void action_abstract::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "compose/bg_action");
  auto& lang = lang_manager::getInstance();
  const std::string ticket = ::vesk::obj::pet::logic::pet_manager::getInstance().str_pick_type(pick_type_);
  txt_title_ = kit::init_text(this, 14, 8, WIDTH - 200, 28, 19, 0xFFE08A, texts::font(), "left", "center");
  kit::set_text(txt_title_.get(), lang_manager::fill(lang.get_text_using_str("PET_COMPOSE_ACTION"), {ticket}));
  txt_desc_ = kit::init_text(this, 14, 38, WIDTH - 200, HEIGHT - 44, 14, 0xDDDDDD, texts::font(), "left", "top");
  btn_ = btn_compose::create(in_atlas ? in_atlas->get_texture("compose/btn_action") : nullptr);
  // Puts the button at x = 560 - 170 - 12 = 378 and y = (120 - 70) / 2 = 25. The texts start at 14
  // and are 360 wide, so they end at 374, just short of it; a wider button needs narrower texts.
  btn_->set_position(static_cast<float>(WIDTH - btn_compose::WIDTH - 12),
                     static_cast<float>((HEIGHT - btn_compose::HEIGHT) / 2));
  btn_->set_info(cost_);
  add_child(btn_);
  auto self = std::static_pointer_cast<action_abstract>(shared_from_this());
  click_listener_ = platform::listen(
      *btn_, btn_compose::EVENT_CLICK,
      platform::weak_call(self, [](action_abstract& in_self, const platform::common_event&) { in_self.on_click(); }));
  // Needs txt_desc_ to exist, and gives the description its text for zero filled slots.
  set_info(0);
}

// The argument order is fixed by the language text: lowest star, highest star, cards missing,
// progress, cost. With 12 cards the normal to normal action passes 1, 3, 18, "(12/30)" in white
// and 300. The missing count is held at 0 should more than 30 be passed.
void action_abstract::set_info(int in_card_count) {
  auto& lang = lang_manager::getInstance();
  const int total = compose_events::CARD_COUNT;
  const std::string progress = kit::str_html_text(
      lang_manager::fill("({0}/{1})", {std::to_string(in_card_count), std::to_string(total)}), "FFFFFF");
  kit::set_text(txt_desc_.get(), lang_manager::fill(lang.get_text_using_str("PET_COMPOSE_ACTION_DESC"),
                                                    {std::to_string(need_star_min_), std::to_string(need_star_max_),
                                                     std::to_string(std::max(0, total - in_card_count)), progress,
                                                     texts::thousands(static_cast<long long>(cost_))}));
}

// The search goes by type through the parents, so the action may sit at any depth below the panel;
// outside a panel a tap does nothing.
void action_abstract::on_click() {
  // The compose panel keeps the tapped action, whose confirmation the window's join of the
  // action's place shows (the panel's even actions sit upper, the odd ones lower).
  for (auto* node = parent(); node; node = node->parent()) {
    auto* panel = dynamic_cast<::vesk::contents::pet::contents::compose::compose*>(node);
    if (!panel) continue;
    for (int i = 0; i < 4; ++i) {
      if (panel->action(i).get() != this) continue;
      // Recorded before the join opens, since the place alone is ambiguous: actions 0 and 2 both
      // use the upper join, 1 and 3 the lower, and only the stored index tells them apart.
      panel->set_tapped_action(i);
      (void)::vesk::ui::popup::gpu::open_joined(*this, i % 2 == 0 ? UPPER_JOIN : LOWER_JOIN);
    }
    return;
  }
}

std::any action_abstract::confirm_arg() {
  // The go-ahead holds the action weakly, so an open confirmation doesn't keep it alive, and a yes
  // given after the action is gone does nothing.
  std::weak_ptr<action_abstract> weak = std::static_pointer_cast<action_abstract>(shared_from_this());
  return std::any(pet_compose_confirm::compose_confirm_data{pick_type_, [weak] {
                                                              if (auto self = weak.lock())
                                                                self->dispatch_event(
                                                                    platform::common_event(EVENT_DO_ACTION));
                                                            }});
}

std::shared_ptr<action_normal_to_normal> action_normal_to_normal::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<action_normal_to_normal>(in_atlas);
}
std::shared_ptr<action_normal_to_premium> action_normal_to_premium::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<action_normal_to_premium>(in_atlas);
}
std::shared_ptr<action_premium_to_normal> action_premium_to_normal::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<action_premium_to_normal>(in_atlas);
}
std::shared_ptr<action_premium_to_premium> action_premium_to_premium::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<action_premium_to_premium>(in_atlas);
}

// Drops the click listener first so that no tap arrives while the parts are being cleared; a
// second call returns at once.
void action_abstract::dispose() {
  if (is_disposed()) return;
  click_listener_ = {};
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  if (btn_) btn_->dispose();
  btn_ = kit::clear_sprite(btn_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::compose::obj
