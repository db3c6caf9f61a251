/*
 * Layers a background, an icon and a symbol as child pictures, and fades the last two in once two
 * conditions hold: the icon is in place and the owner has asked for the reveal. The two may come
 * in either order, because the icon's load event and show_ani both end in try_reveal, which tests
 * both flags. An owner that wants a visible fade calls hidden_for_ani first, since the tweens only
 * bring alpha to 1 from wherever it stands. The end of the fade is announced by an event on this
 * object.
 */
#include "ui/common/pic/pic_ring_pet_with_bg.h"

#include "common_lib/image/image_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::pic {

using kit = util::gpu::util;

std::shared_ptr<pic_ring_pet_with_bg> pic_ring_pet_with_bg::create() {
  auto p = platform::make_node<pic_ring_pet_with_bg>();
  p->build();
  return p;
}

std::shared_ptr<platform::texture> pic_ring_pet_with_bg::get_icon_tex(int in_grade, int in_level) {
  return logic::services::ring_pets().get_icon_tex(in_grade, in_level);
}

void pic_ring_pet_with_bg::build() {
  bg_ = pic::create();
  bg_->set_pic_width(WIDTH);
  bg_->set_pic_height(HEIGHT);
  add_child(bg_);
  // The equipment model's item frame.
  bg_->set_pic_using_texture(logic::services::equipment().get_pic_bg_tex());

  icon_ = pic::create();
  icon_->set_pic_width(70);
  icon_->set_pic_height(70);
  icon_->set_position(9, 17);
  add_child(icon_);
  // The handler uses this, so it is bound to a weak reference; a shared one would let the object
  // keep itself alive through its own child's listener.
  std::weak_ptr<display_object> weak = weak_from_this();
  child_listeners_.push_back(
      platform::listen(*icon_, pic::EVENT_LOAD_COMPLETE,
                       platform::weak_call(weak, [this](auto&, const platform::common_event&) { on_icon_loaded(); })));

  symbol_ = pic::create();
  add_child(symbol_);
}

// Picks the icon by grade and by one of two levels, 5 with the ability enabled and 0 without it.
// The result is true even when no icon is found.
bool pic_ring_pet_with_bg::set_info(int in_ring_pet_index, int in_grade, bool in_is_enable_ability) {
  ring_pet_index_ = in_ring_pet_index;
  if (auto tex = get_icon_tex(in_grade, in_is_enable_ability ? ABILITY_LEVEL : 0)) {
    // Cleared before the texture is handed over, so that a load event raised inside that call is
    // not overwritten afterwards.
    is_loaded_ = false;
    // Has to be read before the new texture is set, or the comparison could no longer tell a
    // change from a repeat.
    const bool already_shown = icon_->img_pic() && icon_->img_pic()->get_texture() == tex;
    icon_->set_pic_using_texture(tex);
    // Accepting the texture it already shows sends no event: the icon is in place anyway.
    if (already_shown) on_icon_loaded();
  } else {
    // No icon to wait for (an atlas without it): nothing will report loading, so the
    // reveal must not wait for it and its owners still hear of its end.
    is_loaded_ = true;
  }
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas("common");
  // Any grade but 1, or a missing atlas or region, gives null and hides the symbol, so an object
  // reused for another grade does not keep it.
  auto symbol_tex = in_grade == GRADE_UNIQUE && atlas ? atlas->get_texture("ring_pet/symbol/unique") : nullptr;
  if (symbol_tex) {
    symbol_->set_pic_using_texture(symbol_tex);
    symbol_->set_position(59, 0);
    symbol_->show();
  } else {
    symbol_->hide();
  }
  return true;
}

void pic_ring_pet_with_bg::on_icon_loaded() {
  is_loaded_ = true;
  try_reveal();
}

void pic_ring_pet_with_bg::hidden_for_ani() {
  icon_->set_alpha(0);
  symbol_->set_alpha(0);
}

void pic_ring_pet_with_bg::show_ani() {
  is_ani_asked_ = true;
  try_reveal();
}

void pic_ring_pet_with_bg::try_reveal() {
  if (!is_ani_asked_ || !is_loaded_) return;
  auto& clock = platform::juggler::main();
  // A request made during a running fade replaces its tweens, so two of them never drive the same
  // alpha.
  clock.remove_tweens(icon_);
  clock.remove_tweens(symbol_);
  std::weak_ptr<display_object> weak = weak_from_this();
  clock.tween_to(icon_, SHOW_ANI_TIME, platform::transition::linear)
      ->fade_to(1)
      .on_complete(platform::weak_call(weak, [this](auto&) {
        // Until this point the request stands, so an icon that loads in mid-fade starts the fade
        // afresh. Clearing it before the event lets a listener ask for the next reveal from its
        // handler.
        is_ani_asked_ = false;
        dispatch_event_with(EVENT_SHOW_ANI_COMPLETE);
      }));
  clock.tween_to(symbol_, SHOW_ANI_TIME, platform::transition::linear)->fade_to(1);
}

void pic_ring_pet_with_bg::set_touchable(bool in_v) {
  display_object::set_touchable(in_v);
  if (bg_) bg_->set_touchable(in_v);
}

void pic_ring_pet_with_bg::dispose() {
  if (is_disposed()) return;
  // Tweens are looked up by their target, so they go while icon_ and symbol_ still point to the
  // parts.
  auto& clock = platform::juggler::main();
  if (icon_) clock.remove_tweens(icon_);
  if (symbol_) clock.remove_tweens(symbol_);
  bg_ = kit::clear_sprite(bg_);
  icon_ = kit::clear_sprite(icon_);
  symbol_ = kit::clear_sprite(symbol_);
  is_ani_asked_ = is_loaded_ = false;
  ring_pet_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::pic
