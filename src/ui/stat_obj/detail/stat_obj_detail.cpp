/*
 * Builds the shared frame of an item detail panel and switches it on and off. build lets the kind
 * make its content and then adds the buttons, whose clicks go to the virtual onClick handlers that
 * the kinds override. show and hide pair the listener guard with the visibility and then tell the
 * hub that positions must be worked out anew. The equip and lock buttons start without a caption
 * and get one from refresh_equip_btn and refresh_lock_btn.
 */
#include "ui/stat_obj/detail/stat_obj_detail.h"

#include "common_lib/image/image_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::stat_obj::detail {

using kit = util::gpu::util;
using logic::lang::lang_enum;

namespace {
std::string text(uint32_t in_key) { return logic::lang::lang_manager::getInstance().get_text(in_key); }
}  // namespace

// Call it from a create function, not from a constructor: init_content and init_btn are virtual,
// and the buttons need shared_from_this, which works only once a shared_ptr owns the panel.
// Without an atlas the buttons stay null and the two refresh methods return false.
void stat_obj_detail::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (!in_atlas) return;
  init_content(in_atlas);
  init_btn(in_atlas);
}

std::shared_ptr<util::gpu::text_button> stat_obj_detail::make_btn(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_name, const std::string& in_caption,
    void (stat_obj_detail::*in_click)(const platform::common_event&), double in_x, double in_y) {
  auto tex = in_atlas ? in_atlas->get_texture(in_name) : nullptr;
  if (!tex) return nullptr;
  // Without the art the stand-in takes the button's own size, so that the caption fits.
  if (in_atlas->is_placeholder()) tex = platform::placeholder::make_texture(in_name, BTN_W, BTN_H);
  // The click handler holds the panel weakly, so a button does not keep its own parent alive and a
  // click after the panel is gone does nothing.
  std::weak_ptr<stat_obj_detail> weak = std::static_pointer_cast<stat_obj_detail>(shared_from_this());
  auto out = kit::init_text_btn(
      this, tex, nullptr, true,
      platform::weak_call(weak, [in_click](stat_obj_detail& in_self,
                                           const platform::common_event& in_event) { (in_self.*in_click)(in_event); }),
      in_caption, in_x, in_y, 0, 0, tex->width(), tex->height(), 18, 0xFFFFFF);
  // The caption stands in the middle of the button's height.
  if (out) out->set_text_valign("center");
  return out;
}

void stat_obj_detail::init_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // This picture comes from the common atlas, not from in_atlas, so the close button does not
  // depend on the panel's own art.
  auto close_tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close6_24");
  if (close_tex) {
    std::weak_ptr<stat_obj_detail> weak = std::static_pointer_cast<stat_obj_detail>(shared_from_this());
    btn_close_ = kit::init_btn_using_texture(
        this, close_tex, nullptr,
        platform::weak_call(weak,
                            [](stat_obj_detail& in_self, const platform::common_event&) {
                              sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
                              in_self.hide();
                            }),
        WIDTH - close_tex->width() - 8, 8, true);
  }
  // Both take the same picture and an empty caption, because their words depend on the item's
  // state. They stand at x 370, at y 60 and 60 + 52 = 112.
  btn_equip_ = make_btn(in_atlas, frame_folder() + "btn_equip", "", &stat_obj_detail::onClickEquip, BTN_X, btn_y(0));
  btn_lock_ = make_btn(in_atlas, frame_folder() + "btn_equip", "", &stat_obj_detail::onClickLock, BTN_X, btn_y(1));
  // The actions on the item stand in one row under the content.
  btn_reinforcement_ = make_btn(in_atlas, frame_folder() + "btn_reinforcement", text(lang_enum::REINFORCEMENT_S),
                                &stat_obj_detail::onClickReinforcement, row_x(0), ROW_Y);
  btn_sell_ = make_btn(in_atlas, frame_folder() + "btn_action", text(lang_enum::SELL), &stat_obj_detail::onClickSell,
                       row_x(1), ROW_Y);
  btn_disassemble_ = make_btn(in_atlas, frame_folder() + "btn_action", text(lang_enum::DISASSEMBLE),
                              &stat_obj_detail::onClickDisassemble, row_x(2), ROW_Y);
}

// The base only flips the flag. An override should call this first and add its own listeners only
// when it returns true, or repeated show calls would add them again.
bool stat_obj_detail::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

bool stat_obj_detail::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  return true;
}

// The base knows no kind of item, so it shows nothing and leaves inventory_index_ alone.
bool stat_obj_detail::set_info(int32_t, int32_t, int32_t, int32_t) { return false; }

// The event is sent last, so that whoever lays out the panel in response finds it already visible.
// It is sent on every call, even when the panel was shown before.
void stat_obj_detail::show() {
  add_event();
  set_visible(true);
  logic::game::game_manager::getInstance().dispatch_event_with(logic::game::game_enum::EVENT_REFRESH_POS);
}

// Mirrors show: the listeners go before the panel disappears, and the event follows once it is
// invisible.
void stat_obj_detail::hide() {
  remove_event();
  set_visible(false);
  logic::game::game_manager::getInstance().dispatch_event_with(logic::game::game_enum::EVENT_REFRESH_POS);
}

bool stat_obj_detail::refresh_equip_btn(bool in_is_equipped) {
  if (!btn_equip_) return false;
  btn_equip_->set_text(text(in_is_equipped ? lang_enum::UNEQUIP : lang_enum::EQUIP));
  return true;
}

bool stat_obj_detail::refresh_lock_btn(bool in_is_lock) {
  if (!btn_lock_) return false;
  btn_lock_->set_text(text(in_is_lock ? lang_enum::UNLOCK : lang_enum::LOCK));
  return true;
}

// Sends no refresh event, unlike hide. remove_event runs before the buttons are cleared, so an
// override can still reach them, and the base dispose closes the sequence.
void stat_obj_detail::dispose() {
  if (is_disposed()) return;
  remove_event();
  btn_close_ = kit::clear_btn(btn_close_);
  btn_equip_ = kit::clear_text_btn(btn_equip_);
  btn_lock_ = kit::clear_text_btn(btn_lock_);
  btn_reinforcement_ = kit::clear_text_btn(btn_reinforcement_);
  btn_disassemble_ = kit::clear_text_btn(btn_disassemble_);
  btn_sell_ = kit::clear_text_btn(btn_sell_);
  inventory_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::ui::stat_obj::detail
