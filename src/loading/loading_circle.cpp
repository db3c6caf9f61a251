/*
 * Shows the busy spinner in one of two forms, skeleton art or a ring of dots, and blocks touches
 * on the GPU root meanwhile. create() builds the children hidden; show() picks the form through
 * show_spinner(), and hide() fades the whole container, undoing the rest only when the tween
 * completes. The art may load late, so its callback runs show_spinner() again if spinning_ is
 * still set. Running tweens are kept in fade_ and ring_turn_ so that they can be taken off the
 * main juggler.
 */
#include "loading/loading_circle.h"

#include <cmath>
#include <numbers>

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/quad.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/text_field.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/armature_set.h"
#include "ui/util/skeleton/util.h"

namespace vesk::loading {

namespace {
// A plain switch, not a count: one completed hide turns touches back on however many shows came
// before it. Without a GPU root it does nothing.
void set_root_touchable(bool in_on) {
  if (auto root = logic::game::game_manager::getInstance().gpu_root()) root->set_touchable(in_on);
}
}  // namespace

// build() runs only after make_node has returned, because it calls weak_from_this(), which is
// empty until a shared_ptr owns the object.
std::shared_ptr<loading_circle> loading_circle::create() {
  auto c = platform::make_node<loading_circle>();
  c->build();
  return c;
}

void loading_circle::build() {
  using deco_util = ui::util::skeleton::util;
  const auto width = static_cast<float>(logic::enums::WIDTH);
  const auto height = static_cast<float>(logic::enums::HEIGHT);
  // The wait's dim and line sit beneath the spinner; both stay hidden until a wait asks.
  wait_dim_ = platform::quad::create(width, height * 1.2f, 0x000000);
  wait_dim_->set_alpha(WAIT_DIM_ALPHA);
  wait_dim_->set_visible(false);
  add_child(wait_dim_);
  // A darker band under the line keeps it clear of what the windows beneath say.
  wait_band_ = platform::quad::create(width, 120, 0x000000);
  // The band is 120 high, so starting 60 above the middle centres it; the text below uses the same
  // box.
  wait_band_->set_position(0, height * 0.5f - 60);
  wait_band_->set_alpha(WAIT_DIM_ALPHA);
  wait_band_->set_visible(false);
  add_child(wait_band_);
  wait_text_ =
      ui::util::gpu::util::init_text(this, 0, height * 0.5 - 60, width, 120, 28, 0xFFFFFF,
                                     common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  if (wait_text_) wait_text_->set_visible(false);
  build_ring();
  // The circle owns the decoration, so a strong pointer kept in the decoration's callback would
  // form a cycle.
  std::weak_ptr<display_object> weak = weak_from_this();
  // The art may come after the circle was shown: the ring gives way to it then, or stays.
  deco_ = deco_util::init_deco(this, "skeleton/loading/loading", "loading", 0, 0, false, 1, 1, "", "",
                               [weak](const platform::common_event&) {
                                 auto c = std::static_pointer_cast<loading_circle>(weak.lock());
                                 // Art that arrives after the circle was hidden must not start
                                 // playing, hence the check; during the fade-out spinning_ is
                                 // still true.
                                 if (c && c->spinning_) c->show_spinner();
                               });
  if (!deco_) return;
  deco_util::hide_deco(deco_.get());
  // The art's centre lands at three quarters of the height, where the ring's centre is too; trunc
  // keeps both on whole pixels.
  deco_->set_position(std::trunc((width - DECO_WIDTH) * 0.5f), std::trunc(height * 0.75f - DECO_HEIGHT * 0.5f));
}

void loading_circle::build_ring() {
  ring_ = platform::make_node<platform::display_object_container>();
  ring_->set_position(std::trunc(static_cast<float>(logic::enums::WIDTH) * 0.5f),
                      std::trunc(static_cast<float>(logic::enums::HEIGHT) * 0.75f));
  ring_->set_touchable(false);
  constexpr float dot = 8;
  for (int i = 0; i < RING_DOTS; ++i) {
    // Eight dots stand 45 degrees apart around the container's origin, so that rotating the
    // container spins them in place. Dot 2 is at 90 degrees: its centre is (0, 20) and its corner,
    // half a dot back, (-4, 16).
    const double angle = 2 * std::numbers::pi * i / RING_DOTS;
    auto q = platform::quad::create(dot, dot, 0xFFFFFF);
    q->set_position(static_cast<float>(std::cos(angle) * RING_RADIUS) - dot / 2,
                    static_cast<float>(std::sin(angle) * RING_RADIUS) - dot / 2);
    // A fading tail shows which way it turns.
    q->set_alpha(0.2f + 0.8f * static_cast<float>(i + 1) / RING_DOTS);
    // Alpha climbs from 0.3 for the first dot (0.2 + 0.8 / 8) to 1 for the last.
    ring_->add_child(q);
  }
  ring_->set_visible(false);
  add_child(ring_);
}

// A placeholder armature counts as no art, which sends show_spinner() to the ring instead.
bool loading_circle::has_art() const {
  if (!deco_ || !deco_->armature_set()) return false;
  const auto& a = deco_->armature_set()->armature();
  return a && !a->is_placeholder();
}

// May be called again while already spinning: the late-art callback uses it to swap the ring for
// the art.
void loading_circle::show_spinner() {
  using deco_util = ui::util::skeleton::util;
  if (has_art()) {
    // Dropping the pointer alone would leave the tween on the juggler, still turning a hidden
    // ring.
    if (ring_turn_) platform::juggler::main().remove(ring_turn_.get());
    ring_turn_.reset();
    if (ring_) ring_->set_visible(false);
    deco_util::show_deco(deco_.get());
    return;
  }
  deco_util::hide_deco(deco_.get());
  if (!ring_) return;
  ring_->set_visible(true);
  // A ring already turning keeps its tween; a second one would compete for the same rotation.
  if (ring_turn_) return;
  ring_->set_rotation(0);
  ring_turn_ = platform::juggler::main().tween_to(ring_, RING_TURN_SECONDS, platform::transition::linear);
  // A full linear turn ends at the angle where it began, so the laps join without a jump.
  ring_turn_->rotate_to(2 * std::numbers::pi).set_repeat_count(0);
}

void loading_circle::hide_spinner() {
  ui::util::skeleton::util::hide_deco(deco_.get());
  if (ring_turn_) platform::juggler::main().remove(ring_turn_.get());
  ring_turn_.reset();
  if (ring_) ring_->set_visible(false);
}

// An empty line hides the dim, band and text together, and also clears the old words.
void loading_circle::set_wait_line(const std::string& in_line) {
  const bool on = !in_line.empty();
  if (wait_dim_) wait_dim_->set_visible(on);
  if (wait_band_) wait_band_->set_visible(on);
  if (wait_text_) {
    wait_text_->set_text(in_line);
    wait_text_->set_visible(on);
  }
}

void loading_circle::stop_fade() {
  if (fade_) platform::juggler::main().remove(fade_.get());
  fade_.reset();
}

// The fade is stopped first, or its completion would hide the circle just shown. Alpha goes back
// to 1 because a fade cut short leaves it lower.
void loading_circle::show() {
  stop_fade();
  spinning_ = true;
  show_spinner();
  set_root_touchable(false);
  set_alpha(1);
  set_visible(true);
}

// Touches stay blocked until the fade completes. A second call during the fade drops the first
// tween and starts again from the current alpha.
void loading_circle::hide() {
  stop_fade();
  auto self = std::static_pointer_cast<loading_circle>(shared_from_this());
  std::weak_ptr<loading_circle> weak = self;
  fade_ = platform::juggler::main().tween_to(self, HIDE_DURATION, platform::transition::linear);
  fade_->fade_to(0).on_complete([weak] {
    auto c = weak.lock();
    if (!c) return;
    c->fade_.reset();
    c->spinning_ = false;
    c->hide_spinner();
    set_root_touchable(true);
    c->set_visible(false);
  });
}

}  // namespace vesk::loading
