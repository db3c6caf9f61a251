/*
 * Runs two timed sequences on one showcase window, the idle loop and the draw, as chains of short
 * steps that each schedule the next through later(). Idle starts in start_idle and goes through
 * the virtual refresh and change_step1, from which a subclass calls show_candidate and
 * hide_candidate, and change_step2 moves to the next candidate. A draw starts in ani_pick, which
 * stops the idle loop first, and its last step enters the loop again through change_step2. Both
 * share the single pending timeout, the candidate list and its index, so the two sequences cannot
 * run side by side.
 */
#include "contents/shop/ui/pick_shop/obj/window_abstract.h"

#include "logic/enums.h"
#include "logic/util/timeout_obj.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "platform/core/clock.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/effect/effect_bright.h"
#include "ui/gpu/decoration.h"
#include "ui/gpu/particle_obj.h"
#include "ui/util/skeleton/util.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

namespace {
// The sparkle effect of the effect registry.
constexpr int32_t EFFECT_PICK_LIGHT = 26;
platform::juggler& clock() { return platform::juggler::real_time(); }
}  // namespace

window_abstract::window_abstract() : timeout_obj_(std::make_unique<vesk::logic::util::timeout_obj>()) {}

window_abstract::~window_abstract() = default;

// The timer holds a weak handle, so a pending step does not keep the window alive and is dropped
// once it is gone. The step's result is discarded, which lets bool and void steps share this
// function. The template's body lives in this source file, so subclasses elsewhere schedule
// through show_candidate and hide_candidate.
template <class F>
void window_abstract::later(double in_ms, F in_step) {
  if (!timeout_obj_) return;
  std::weak_ptr<window_abstract> weak = std::static_pointer_cast<window_abstract>(shared_from_this());
  timeout_obj_->set_timeout(
      platform::weak_call(weak, [in_step](window_abstract& in_self) { (void)(in_self.*in_step)(); }), in_ms);
}

// Takes shared_from_this, so the window must already be owned by a shared pointer; a constructor
// cannot call it.
void window_abstract::init_common(const std::string& in_deco_file, const std::string& in_armature, double in_deco_x,
                                  double in_deco_y) {
  std::weak_ptr<window_abstract> weak = std::static_pointer_cast<window_abstract>(shared_from_this());
  deco_ = vesk::ui::util::skeleton::util::init_deco(this, in_deco_file, in_armature, in_deco_x, in_deco_y, false);
  if (deco_) {
    // A decoration that has already loaded is started here, because waiting for its loaded event
    // could leave it without the idle animation.
    if (deco_->is_loaded()) {
      onCompleteLoadDeco();
    } else {
      deco_listener_ = platform::listen(
          *deco_, vesk::ui::gpu::decoration::EVENT_LOADED,
          platform::weak_call(
              weak, [](window_abstract& in_self, const platform::common_event&) { in_self.onCompleteLoadDeco(); }));
    }
  }
  auto base = std::dynamic_pointer_cast<vesk::obj::effect::logic::info::particle::effect_base_info_particle>(
      vesk::obj::effect::logic::effect_info_manager::getInstance().get_base_item(EFFECT_PICK_LIGHT));
  // The cast gives null when the registry's entry is absent or is not a particle effect; the
  // window then simply has no sparkles, which is why later code tests particle_.
  if (base) {
    particle_ = vesk::ui::gpu::particle_obj::create(base->path(), base->filename());
    particle_->set_touchable(false);
    particle_listener_ =
        platform::listen(*particle_, vesk::ui::gpu::particle_obj::EVENT_LOADED,
                         platform::weak_call(weak, [](window_abstract& in_self, const platform::common_event&) {
                           in_self.particle_listener_.reset();
                           auto& p = in_self.particle_;
                           if (!p) return;
                           p->set_emitter_x(20);
                           p->set_emitter_x_variance(300);
                           p->set_emitter_y(100);
                           p->set_emitter_y_variance(380);
                           p->show();
                         }));
    add_child(particle_);
  }
  init_effect();
}

void window_abstract::onCompleteLoadDeco() {
  deco_listener_.reset();
  play_deco(DECO_ANI_NORMAL);
}

void window_abstract::play_deco(const std::string& in_name) {
  if (deco_) deco_->start_ani(in_name, true);
}

void window_abstract::init_effect() {
  if (!effect_) effect_ = std::make_unique<vesk::ui::effect::effect_bright>(shared_from_this());
}

void window_abstract::reset_bright() {
  if (effect_) effect_->reset(0);
}

double window_abstract::brightness() const { return effect_ ? effect_->value() : 0; }

// The range test also covers an empty list and the index -1 that dispose leaves behind.
int32_t window_abstract::get_obj_index(int32_t in_position) const {
  if (in_position < 0 || in_position >= static_cast<int32_t>(obj_index_vec_.size())) return -1;
  return obj_index_vec_[static_cast<size_t>(in_position)];
}

// Draws without replacement from its own copy of the pool, behind whatever the list already holds.
// With {7, 8, 9} and a random value of 0.5 each time, the positions are 1, 1 and 0, so 8, 9, 7 are
// appended.
void window_abstract::append_shuffled(std::vector<int32_t> in_pool) {
  while (!in_pool.empty()) {
    auto at = static_cast<size_t>(platform::random() * static_cast<double>(in_pool.size()));
    // Keeps the position valid should the random value be 1, where the product equals the pool's
    // size.
    if (at >= in_pool.size()) at = in_pool.size() - 1;
    obj_index_vec_.push_back(in_pool[at]);
    in_pool.erase(in_pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

void window_abstract::fade_candidate(double in_alpha) {
  auto* c = candidate();
  if (!c) return;
  auto target = std::static_pointer_cast<platform::display_object>(c->shared_from_this());
  // An unfinished fade would otherwise go on pulling the alpha against the new one.
  clock().remove_tweens(target);
  clock().tween_to(target, FADE_TIME)->fade_to(in_alpha);
}

void window_abstract::start_idle() {
  did_set_info_ = true;
  current_list_index_ = 0;
  // Alpha and visibility are put back because the draw steps fade the window out and hide it.
  set_alpha(1);
  set_visible(true);
  if (auto* c = candidate()) c->set_alpha(0);
  reset_bright();
  play_deco(DECO_ANI_NORMAL);
  // Sparkles still loading are left alone here; their loaded listener shows them once the emitter
  // is set.
  if (particle_ && particle_->is_loaded()) particle_->show();
  refresh();
}

// The idle loop ends here unless a subclass overrides this to put up the current candidate and go
// on.
bool window_abstract::refresh() { return false; }

bool window_abstract::change_step1() { return false; }

// Both windows: the candidate shown fades in, and the fade-out follows 3 s later.
bool window_abstract::show_candidate() {
  if (!timeout_obj_) return false;
  fade_candidate(1);
  // change_step1 is virtual, so the call through the member pointer reaches the subclass's
  // override.
  later(SHOW_STEP_MS, &window_abstract::change_step1);
  return true;
}

bool window_abstract::hide_candidate() {
  if (!timeout_obj_) return false;
  fade_candidate(0);
  // The delay equals the fade's 2 s, so the candidate is swapped when it is no longer visible.
  later(HIDE_STEP_MS, &window_abstract::change_step2);
  return true;
}

// Advances with wrap-around: with three candidates, index 2 becomes 3 and then 0. An empty list
// returns false and the loop stops.
bool window_abstract::change_step2() {
  if (obj_index_vec_.empty()) return false;
  // iOS builds keep showing the first candidate.
  if (!vesk::logic::enums::is_ios()) ++current_list_index_;
  if (current_list_index_ >= static_cast<int32_t>(obj_index_vec_.size())) current_list_index_ = 0;
  return refresh();
}

void window_abstract::stop_ani() {
  clock().remove_tweens(std::static_pointer_cast<platform::display_object>(shared_from_this()));
  if (timeout_obj_) timeout_obj_->clear_timeout();
  if (auto* c = candidate()) clock().remove_tweens(std::weak_ptr<void>(c->shared_from_this()));
  if (particle_) {
    particle_->stop(true);
    particle_->hide();
  }
}

// Timeline from the tap: brighten at 0 s, fade out from 0.5 s, hidden with the event at 1.0 s,
// back with the next candidate at 1.5 s and fully visible at 2.5 s.
bool window_abstract::ani_pick() {
  if (!deco_) return false;
  stop_ani();
  play_deco(DECO_ANI_PICK);
  ani_pick_step1();
  (void)vesk::sound::sound_manager::getInstance().play_effect(vesk::sound::sound_enum::SOUND_PICK);
  return true;
}

void window_abstract::ani_pick_step1() {
  // A draw started during an earlier fade-out would otherwise begin half transparent, since
  // stop_ani removes the tween but leaves the alpha where it was.
  set_alpha(1);
  if (effect_) effect_->play(1.5, 1, true, false);
  later(500, &window_abstract::ani_pick_step2);
}

void window_abstract::ani_pick_step2() {
  auto self = std::static_pointer_cast<platform::display_object>(shared_from_this());
  clock().remove_tweens(self);
  clock().tween_to(self, 0.5)->fade_to(0);
  later(500, &window_abstract::ani_pick_step3);
}

void window_abstract::ani_pick_step3() {
  set_visible(false);
  // Set before the event, so that a listener that draws again or disposes cancels it.
  later(500, &window_abstract::ani_pick_step4);
  dispatch_event_with(EVENT_ANI_PICK_COMPLETE);
}

void window_abstract::ani_pick_step4() {
  if (!deco_) return;
  // Alpha goes to 0 before the window is made visible, so the new candidate does not flash up
  // ahead of the fade-in.
  set_alpha(0);
  set_visible(true);
  reset_bright();
  play_deco(DECO_ANI_NORMAL);
  (void)change_step2();
  auto self = std::static_pointer_cast<platform::display_object>(shared_from_this());
  clock().tween_to(self, 1)->fade_to(1);
}

// Must run while a shared pointer still owns the window, as stop_ani takes shared_from_this; a
// destructor could not call it. stop_ani comes before the particle and the timer are released
// because it works on both.
void window_abstract::dispose() {
  if (is_disposed()) return;
  if (effect_) effect_->dispose();
  effect_.reset();
  stop_ani();
  deco_listener_.reset();
  particle_listener_.reset();
  deco_ = vesk::ui::util::skeleton::util::clear_deco(deco_);
  particle_ = platform::dispose(particle_);
  timeout_obj_.reset();
  obj_index_vec_.clear();
  current_list_index_ = -1;
  did_set_info_ = false;
  display_object_container::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::obj
