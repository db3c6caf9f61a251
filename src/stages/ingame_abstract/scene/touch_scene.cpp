/*
 * Turns touches on a transparent full-screen image into game-wide tap events. A press goes through
 * on_touch() to attack(), which checks the battle state and the time since the last accepted tap;
 * a release sends the end event directly. With the automatic tap switch on, reset() also starts a
 * timer chain that calls attack() itself, so manual and automatic taps share one rate limit
 * through last_touch_time_.
 */
#include "stages/ingame_abstract/scene/touch_scene.h"

#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/touch.h"

namespace vesk::stages::ingame_abstract::scene {

namespace {
constexpr double AUTO_ATTACK_INTERVAL_MS = 100;
// The tap-dragon tutorial lights the dragon over this layer: a tap there goes on as a
// touch on its line does.
constexpr int TUTORIAL_TAP_DRAGON = 54;
}  // namespace

std::shared_ptr<touch_scene> touch_scene::create() { return platform::make_node<touch_scene>(); }

touch_scene::touch_scene() : timeout_obj_(std::make_unique<logic::util::timeout_obj>()) {
  // A texture of its own (not shared with the asset store): disposing the image frees it.
  img_touch_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
  img_touch_->set_local_size(static_cast<float>(logic::enums::WIDTH), static_cast<float>(logic::enums::HEIGHT));
  img_touch_->set_alpha(0);
  img_touch_->set_color(0);
  img_touch_->set_touchable(true);
  touch_handle_ = platform::listen(*img_touch_, platform::display_events::TOUCH,
                                   [this](const platform::common_event& in_event) { on_touch(in_event); });
  add_child(img_touch_);
}

touch_scene::~touch_scene() = default;

void touch_scene::on_touch(const platform::common_event& in_event) {
  const platform::touch* t = platform::get_touch(in_event, img_touch_.get());
  if (!t) return;
  if (t->phase == platform::touch_phase::began) {
    auto& tutorials = logic::services::tutorial();
    // Comes before the battle check, so the tutorial moves on even while battle is disabled.
    if (tutorials.is_playing(TUTORIAL_TAP_DRAGON)) tutorials.next_step(1, {});
    if (!logic::battle::battle_manager::getInstance().is_battle_enabled()) return;
    attack();
  } else if (t->phase == platform::touch_phase::ended) {
    // Sent without a battle check, so a press accepted earlier still gets its end if battle is
    // switched off in between.
    logic::game::game_manager::getInstance().dispatch(logic::battle::battle_manager::TAP_END);
  }
}

bool touch_scene::attack() {
  if (!logic::battle::battle_manager::getInstance().is_battle_enabled()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  const double now = hub.total_game_time();
  // A refused tap leaves last_touch_time_ alone. After one accepted at 12.00, a tap at 12.05 is
  // dropped and one at 12.15 passes, measured from 12.00.
  if (now - last_touch_time_ < DIFF_TIME_MIN) return false;
  last_touch_time_ = now;
  hub.dispatch_event(EVENT_TAP_START);
  return true;
}

bool touch_scene::reset() {
  logic::game::game_manager::getInstance().dispatch(logic::battle::battle_manager::TAP_END);
  // Needed when the game clock starts over: an old, larger time would make the difference negative
  // and block taps until the clock caught up.
  last_touch_time_ = 0;
  if (conf::is_tap_dragon_auto_attak()) start_auto_attack();
  return true;
}

void touch_scene::start_auto_attack() {
  if (!conf::is_tap_dragon_auto_attak() || !timeout_obj_) return;
  // The result is ignored on purpose of the chain: a tap refused by the battle state or the rate
  // limit still schedules the next try 100 ms later.
  attack();
  // The holder keeps one pending call, so a second reset restarts the chain.
  timeout_obj_->set_timeout([this] { start_auto_attack(); }, AUTO_ATTACK_INTERVAL_MS);
}

void touch_scene::dispose() {
  if (is_disposed()) return;
  touch_handle_.reset();
  if (img_touch_) {
    img_touch_->remove_from_parent(true);
    img_touch_.reset();
  }
  // Cancels a pending automatic tap.
  timeout_obj_.reset();
  last_touch_time_ = 0;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
