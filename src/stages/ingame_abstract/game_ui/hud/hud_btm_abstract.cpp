/*
 * Supplies the parts of a bottom bar; a derived class chooses among them by calling the init_
 * steps from its own init(). Construction only sets up a listener: being added to the stage
 * triggers build(), which runs init(), reset() and hide() once. join_button records each control
 * that has a node in buttons_, with the popup it opens or the value it changes and a way to read
 * that value. As a derived bar may leave controls out, the methods that pass calls on to them
 * check the pointer first.
 */
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/btn_control.h"
#include "stages/ingame_abstract/game_ui/hud/btn_convert_skill_and_levelup.h"
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_all.h"
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_auto.h"
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_lock.h"
#include "stages/ingame_abstract/game_ui/hud/btn_reward_box.h"
#include "stages/ingame_abstract/game_ui/hud/touch_reward_gold.h"
#include "stages/ingame_abstract/game_ui/hud/touch_reward_ss.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "ui/common/profile.h"
#include "ui/common/stand_in_caption.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

namespace {
using common_lib::popup::popup_enums;
// The tutorials the option button moves on.
constexpr int OPTION_TUTORIALS[] = {5, 8, 6, 10, 11, 12, 13, 7};
double screen_width() { return logic::enums::WIDTH; }
// Both coordinates share one T, so mixed types do not compile: beside the double from
// screen_width() the y is written 450.0, while 15 and 16 can both be ints.
template <class T>
void place(platform::display_object& io_obj, T in_x, T in_y) {
  io_obj.set_x(static_cast<float>(in_x));
  io_obj.set_y(static_cast<float>(in_y));
}
}  // namespace

hud_btm_abstract::hud_btm_abstract() {
  // Building has to wait: in a constructor the virtual init() would not reach the derived class,
  // and shared_from_this(), which several steps use, does not work yet.
  added_handle_ = platform::listen(*this, platform::display_events::ADDED_TO_STAGE,
                                   [this](const platform::common_event&) { build(); });
}

hud_btm_abstract::~hud_btm_abstract() = default;

void hud_btm_abstract::build() {
  added_handle_.reset();
  // A second adding to the stage must not build the controls twice, and a bar disposed before it
  // got there stays empty.
  if (built_ || is_disposed()) return;
  built_ = true;
  init();
  // Comes after init() because it works on the controls made there; being virtual, it also runs
  // what a derived bar adds.
  reset();
  // The bar starts hidden, so a later show() has to bring it in.
  hide(0, 0);
}

void hud_btm_abstract::init_profile() {
  profile_ = ui::common::profile::create();
  place(*profile_, 15, 16);
  add_child(profile_);
}

void hud_btm_abstract::init_touch_reward_gold() {
  touch_reward_gold_ = hud::touch_reward_gold::create();
  place(*touch_reward_gold_, screen_width() - 143, 450.0);
  add_child(touch_reward_gold_);
}

void hud_btm_abstract::init_touch_reward_star_stone() {
  touch_reward_star_stone_ = hud::touch_reward_ss::create();
  // The same spot as the gold reward, measured from the right edge of the screen.
  place(*touch_reward_star_stone_, screen_width() - 143, 450.0);
  add_child(touch_reward_star_stone_);
}

// Makes a button straight from an atlas picture, without a btn_abstract around it, and ties its
// tap to a method of this bar. Without a texture it returns null, which join_button then leaves
// out, so the bar is built without that button.
std::shared_ptr<platform::button> hud_btm_abstract::make_plain_btn(const std::string& in_picture, double in_x,
                                                                   double in_y, void (hud_btm_abstract::*in_on_tap)(),
                                                                   const char* in_caption_key) {
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, in_picture);
  if (!tex) return nullptr;
  // The option and back buttons stand 80 px apart: scaled by 1.3, a stand-in face keeps
  // clear of its neighbour only below 62 px.
  if (tex->is_placeholder()) tex = platform::placeholder::make_texture(tex->name(), PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
  auto btn = platform::button::create(tex);
  btn->set_scale(BTN_SCALE);
  place(*btn, in_x, in_y);
  add_child(btn);
  ui::common::stand_in_caption::add(btn.get(),
                                    logic::lang::lang_manager::getInstance().get_text_using_str(in_caption_key));
  // The bar keeps this listener in tap_listeners_, so a strong pointer in the callback would make
  // the bar own itself and never be freed. The lock also keeps the bar alive while the tap method
  // runs.
  std::weak_ptr<hud_btm_abstract> weak = std::static_pointer_cast<hud_btm_abstract>(shared_from_this());
  tap_listeners_.push_back(
      platform::listen(*btn, platform::display_events::TRIGGERED, [weak, in_on_tap](const platform::common_event&) {
        if (auto self = weak.lock()) ((*self).*in_on_tap)();
      }));
  return btn;
}

void hud_btm_abstract::init_btn_option() {
  btn_pause_ = make_plain_btn("hud/option", screen_width() - 80, 13, &hud_btm_abstract::on_option, "HUD_CAPTION_PAUSE");
  join_button({.name = "option", .node = btn_pause_, .opens = popup_enums::POPUP_PAUSE});
}
void hud_btm_abstract::init_btn_back() {
  btn_back_ = make_plain_btn("hud/back", screen_width() - 160, 13, &hud_btm_abstract::on_back, "HUD_CAPTION_BACK");
  // The stage's controller hears the back event and asks whether to leave.
  join_button({.name = "back", .node = btn_back_, .opens = popup_enums::POPUP_COMMON});
}
void hud_btm_abstract::init_btn_sleep() {
  btn_sleep_ =
      make_plain_btn("hud/btn_sleep", screen_width() - 80, 107, &hud_btm_abstract::on_sleep, "HUD_CAPTION_SLEEP");
  join_button({.name = "sleep", .node = btn_sleep_, .opens = popup_enums::POPUP_SLEEP_DISPLAY});
}

void hud_btm_abstract::init_btn_control() {
  btn_control_ = btn_abstract::create<hud::btn_control>();
  place(*btn_control_, 15, 118);
  add_child(btn_control_);
  // Reads the stored type that a tap flips between 0 and 1. It comes from process-wide data, so no
  // pointer to the button is needed.
  join_button({.name = "control", .node = btn_control_->btn(), .changes = "control type", .reading = [] {
                 return logic::game::save_data::getInstance().control_type();
               }});
}
void hud_btm_abstract::init_btn_convert_skill_and_levelup() {
  btn_convert_skill_and_levelup_ = btn_abstract::create<hud::btn_convert_skill_and_levelup>();
  place(*btn_convert_skill_and_levelup_, 15, 296);
  add_child(btn_convert_skill_and_levelup_);
  // The reading is stored in buttons_ and may be copied out of it, so it must not keep the switch
  // alive. A switch that is gone reads as -1, the same value its mode has after dispose().
  std::weak_ptr<hud::btn_convert_skill_and_levelup> weak = btn_convert_skill_and_levelup_;
  join_button({.name = "skill_and_levelup",
               .node = btn_convert_skill_and_levelup_->btn(),
               .changes = "character bar mode",
               .reading = [weak] {
                 auto btn = weak.lock();
                 return btn ? btn->mode() : -1;
               }});
}
void hud_btm_abstract::init_btn_reward_box() {
  btn_reward_box_ = btn_abstract::create<hud::btn_reward_box>();
  place(*btn_reward_box_, 15, 407);
  add_child(btn_reward_box_);
  join_button({.name = "reward_box", .node = btn_reward_box_->btn(), .opens = popup_enums::POPUP_REWARD_BOX_INVEN});
}
void hud_btm_abstract::init_btn_lv_up_all() {
  btn_lv_up_all_ = btn_abstract::create<hud::btn_lv_up_all>();
  place(*btn_lv_up_all_, 15, 560);
  add_child(btn_lv_up_all_);
  // A completed round shows as a higher sum: 22 for levels 10, 5 and 7 becomes 25 once each has
  // gained one.
  join_button({.name = "lv_up_all", .node = btn_lv_up_all_->btn(), .changes = "fighting party's levels", .reading = [] {
                 return hud::btn_lv_up_all::party_levels();
               }});
}
void hud_btm_abstract::init_btn_lv_up_auto() {
  btn_lv_up_auto_ = btn_abstract::create<hud::btn_lv_up_auto>();
  place(*btn_lv_up_auto_, 15, 646);
  add_child(btn_lv_up_auto_);
  // Reads the stored flag alone, while the icon also depends on the tutorial: a stored 1 can go
  // with a dimmed icon.
  join_button({.name = "lv_up_auto", .node = btn_lv_up_auto_->btn(), .changes = "automatic level-up", .reading = [] {
                 return logic::game::save_data::getInstance().is_level_up_auto() ? 1 : 0;
               }});
}
void hud_btm_abstract::init_btn_lv_up_lock() {
  btn_lv_up_lock_ = btn_abstract::create<hud::btn_lv_up_lock>();
  place(*btn_lv_up_lock_, 16, 705);
  add_child(btn_lv_up_lock_);
  // The character bar beside the bar, in the battle UI scene, keeps the lock.
  std::weak_ptr<hud_btm_abstract> weak = std::static_pointer_cast<hud_btm_abstract>(shared_from_this());
  join_button(
      {.name = "lv_up_lock", .node = btn_lv_up_lock_->btn(), .changes = "character bar lock", .reading = [weak] {
         // The way from this bar through its parent scene to the character bar is walked at each
         // reading, so no pointer to either is kept. 1 means locked, 0 unlocked, and -1 that the
         // bar, the scene or the character bar was not found.
         auto self = weak.lock();
         auto* scene = self ? dynamic_cast<scene::ui_scene_abstract*>(self->parent()) : nullptr;
         auto* bar = scene ? scene->character_info() : nullptr;
         return bar ? (bar->is_lock_mode() ? 1 : 0) : -1;
       }});
}

// Entries without a node are dropped, so users of buttons_ can count on a node that was set when
// the entry joined. The order is that of the init_ calls.
void hud_btm_abstract::join_button(hud_button in_button) {
  if (in_button.node) buttons_.push_back(std::move(in_button));
}

void hud_btm_abstract::on_option() {
  auto& tuto = logic::services::tutorial();
  // The list is searched in its written order, so 8 is asked before 6. The break keeps one tap to
  // one step: a tutorial that starts through next_step is not moved on by the same tap.
  for (int type : OPTION_TUTORIALS) {
    if (tuto.is_playing(type)) {
      tuto.next_step(0, {});
      break;
    }
  }
  sound::sound_manager::getInstance().play_effect(0);
  logic::services::popups().show(common_lib::popup::popup_enums::POPUP_PAUSE, nlohmann::json::object());
}

void hud_btm_abstract::on_back() {
  sound::sound_manager::getInstance().play_effect(0);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
}

void hud_btm_abstract::on_sleep() {
  sound::sound_manager::getInstance().play_effect(0);
  logic::services::popups().show(common_lib::popup::popup_enums::POPUP_SLEEP_DISPLAY, nlohmann::json::object());
}

// Brings the controls up to date for a new start and skips those this bar was built without.
// Refreshing the level-up-all button checks the gold again, as its enabled state may be out of
// date.
bool hud_btm_abstract::reset() {
  if (touch_reward_gold_) touch_reward_gold_->reset();
  if (touch_reward_star_stone_) touch_reward_star_stone_->reset();
  if (btn_lv_up_all_) btn_lv_up_all_->refresh();
  return true;
}

// The control button's tap handler stores the new type without redrawing, so this is the way in
// for a caller that has to bring the caption's opacity up to date. False when the bar has no such
// button.
bool hud_btm_abstract::refresh_control() { return btn_control_ && btn_control_->refresh(); }

// Goes straight to dispatch_event() rather than set_mode(), which would refuse an unchanged mode
// and send nothing.
bool hud_btm_abstract::dispatch_level_up_mode_event() {
  return btn_convert_skill_and_levelup_ && btn_convert_skill_and_levelup_->dispatch_event();
}

bool hud_btm_abstract::set_profile_text(const std::string& in_text) {
  if (!profile_) return false;
  profile_->set_text(in_text);
  return true;
}

bool hud_btm_abstract::set_profile_text_btm(const std::string& in_text) {
  if (!profile_) return false;
  profile_->set_text_btm(in_text);
  return true;
}

bool hud_btm_abstract::check_touch_rewrad_gold_apepar() {
  // While the bar is hidden the reward is not even asked, so it cannot appear through this call;
  // the star stone check below works the same way.
  if (!visible() || !touch_reward_gold_) return false;
  return touch_reward_gold_->check_appear();
}

bool hud_btm_abstract::check_touch_rewrad_star_stone_apepar() {
  if (!visible() || !touch_reward_star_stone_) return false;
  return touch_reward_star_stone_->check_appear();
}

// Refused while either intro tutorial is playing. Nothing remembers the refused request, so the
// caller has to ask again once the tutorial is over.
bool hud_btm_abstract::show(double in_duration) {
  auto& tuto = logic::services::tutorial();
  if (tuto.is_playing(TUTORIAL_INTRO) || tuto.is_playing(TUTORIAL_TRIAL_INTRO)) return false;
  return ui_sprite::show(in_duration);
}

// Listeners go first so that no tap or late adding to the stage reaches a bar that is half taken
// down. buttons_ is cleared next because its entries hold the button nodes too, and the base class
// comes last, after the controls.
void hud_btm_abstract::dispose() {
  added_handle_.reset();
  tap_listeners_.clear();
  buttons_.clear();
  profile_ = platform::dispose(profile_);
  touch_reward_gold_ = platform::dispose(touch_reward_gold_);
  touch_reward_star_stone_ = platform::dispose(touch_reward_star_stone_);
  btn_pause_ = platform::dispose(btn_pause_);
  btn_back_ = platform::dispose(btn_back_);
  btn_sleep_ = platform::dispose(btn_sleep_);
  btn_control_ = platform::dispose(btn_control_);
  btn_convert_skill_and_levelup_ = platform::dispose(btn_convert_skill_and_levelup_);
  btn_reward_box_ = platform::dispose(btn_reward_box_);
  // During a hold this still sends the end event and queues the saves, so other objects may be
  // called from here.
  btn_lv_up_all_ = platform::dispose(btn_lv_up_all_);
  btn_lv_up_auto_ = platform::dispose(btn_lv_up_auto_);
  btn_lv_up_lock_ = platform::dispose(btn_lv_up_lock_);
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
