/*
 * Builds the stack of sublayers the fighters stand in and answers three hub events: dim or
 * brighten the scenery, sort the fighters, and bring one unit to the front. Dim requests are
 * counted, so overlapping ones keep the overlay dark until the last is withdrawn or a forced
 * brighten clears the count. One fade runs at a time, held in tween_, and a new fade stops the
 * former before it starts. dispose() drops the listeners before the nodes they use, then hands
 * over to the base class.
 */
#include "stages/ingame_abstract/character/character_layer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/image.h"

namespace vesk::stages::ingame_abstract::character {

namespace {
constexpr const char* TAG = "character layer";
constexpr double SHOW_DURATION = 0.3;
constexpr double HIDE_DURATION = 1;

// Durations are divided by the game speed once; the tween then runs on the unscaled
// clock.
double speed_divided(double in_seconds) {
  // The speed is read once, when a fade starts, so a later speed change does not alter a running
  // fade. At speed 2 the 0.3 s show fade takes 0.15 s; a speed of 0 or less leaves the duration
  // undivided.
  const double speed = logic::game::save_data::getInstance().game_speed();
  return speed > 0 ? in_seconds / speed : in_seconds;
}

// Heroine in front of every other fighter at equal y, monsters behind every other.
int depth_rank(int in_unit_type) {
  // A higher rank sorts later and so is drawn on top.
  if (in_unit_type == obj::unit::unit_enum::UNIT_TYPE_HERO) return 2;
  if (in_unit_type == obj::unit::unit_enum::UNIT_TYPE_MONSTER) return 0;
  return 1;
}
}  // namespace

std::shared_ptr<character_layer> character_layer::create() { return platform::make_node<character_layer>(); }

character_layer::character_layer() {
  set_touchable(false);
  img_dark_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white"));
  img_dark_->set_local_size(static_cast<float>(logic::enums::WIDTH * 1.2), static_cast<float>(logic::enums::HEIGHT));
  img_dark_->set_color(0);
  img_dark_->set_alpha(0);
  img_dark_->set_touchable(false);
  img_dark_->set_visible(false);
  add_child(img_dark_);
  auto make_layer = [this] {
    auto layer = platform::sprite::create();
    add_child(layer);
    return layer;
  };
  // Each call appends a child, so the order of these lines is the drawing order from back to
  // front. Swapping two of them changes which sublayer covers the other.
  layer_monster_big_obj_btm_ = make_layer();
  layer_ground_ = make_layer();
  effect_scene_ = make_layer();
  layer_monster_big_obj_ = make_layer();
  layer_sky_ = make_layer();

  auto& hub = logic::game::game_manager::getInstance();
  using logic::game::game_enum;
  dark_handle_ = platform::listen(hub, game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE,
                                  [this](const platform::common_event& in_event) {
                                    // A payload that is not an object or has no boolean "visible"
                                    // is dropped whole, so it cannot disturb the count. A missing
                                    // or non-boolean "force" counts as false.
                                    const auto* data = common_lib::event::event_data_as<nlohmann::json>(in_event);
                                    if (!data || !data->is_object()) return;
                                    const auto v = data->find("visible");
                                    if (v == data->end() || !v->is_boolean()) return;
                                    const auto f = data->find("force");
                                    const bool force = f != data->end() && f->is_boolean() && f->get<bool>();
                                    set_dark_visible(v->get<bool>(), force);
                                  });
  // The ground type sorts only the ground, 1 sorts only the sky, and any other number sorts both.
  sort_all_handle_ = hub.listen(logic::battle::battle_manager::CHARACTER_SORT_ALL, [this](int in_pos_type) {
    if (in_pos_type == obj::unit::unit_enum::POS_TYPE_GROUND) {
      if (layer_ground_) sort_layer(*layer_ground_);
    } else if (in_pos_type == 1) {
      if (layer_sky_) sort_layer(*layer_sky_);
    } else {
      if (layer_sky_) sort_layer(*layer_sky_);
      if (layer_ground_) sort_layer(*layer_ground_);
    }
  });
  sort_last_handle_ = hub.listen(logic::battle::battle_manager::CHARACTER_SORT_LAST,
                                 [](const std::shared_ptr<obj::unit::unit>& in_unit) {
                                   // The unit goes to the last index of whatever parent holds it,
                                   // above all its siblings, and stays there until the next sort
                                   // moves it back by y.
                                   auto* parent = in_unit ? in_unit->parent() : nullptr;
                                   if (parent) parent->set_child_index(in_unit.get(), parent->num_children() - 1);
                                 });
  did_add_event_ = true;
}

character_layer::~character_layer() = default;

void character_layer::sort_layer(platform::display_object_container& in_layer) {
  if (in_layer.num_children() == 0) return;
  std::vector<obj::unit::unit*> units;
  // The units are gathered into their own list first, because set_child_index() below reorders the
  // very children this loop walks.
  for (const auto& child : in_layer.children())
    if (auto* u = dynamic_cast<obj::unit::unit*>(child.get())) units.push_back(u);
  if (units.empty()) return;
  // Rounding makes near-equal heights tie: 99.6 and 100.4 both become 100, and then the rank
  // decides. The stable sort keeps the present order of units equal in both, so repeated sorts do
  // not make them swap places.
  std::stable_sort(units.begin(), units.end(), [](const obj::unit::unit* a, const obj::unit::unit* b) {
    const double ya = std::round(a->y());
    const double yb = std::round(b->y());
    if (ya != yb) return ya < yb;
    return depth_rank(a->unit_type()) < depth_rank(b->unit_type());
  });
  // Filling the indexes upwards leaves the units already placed where they are and pushes children
  // that are not units behind them in the list.
  for (int i = 0; i < static_cast<int>(units.size()); ++i) in_layer.set_child_index(units[i], i);
}

void character_layer::set_dark_visible(bool in_visible, bool in_force) {
  if (!img_dark_) return;
  if (in_visible) {
    ++show_dark_call_count_;
    if (conf::is_debug()) platform::trace(TAG, "dark layer show. count : " + std::to_string(show_dark_call_count_));
    show_dark();
    return;
  }
  // Two shows followed by one hide leave the count at 1 and the overlay dark; the second hide
  // reaches 0 and fades it out. A hide without a show gives -1, which is set back to 0 below so
  // that the next show starts from a clean count.
  if (!in_force) {
    --show_dark_call_count_;
    if (conf::is_debug()) platform::trace(TAG, "dark layer hide. count : " + std::to_string(show_dark_call_count_));
    if (show_dark_call_count_ > 0) return;
  }
  show_dark_call_count_ = 0;
  hide_dark();
}

void character_layer::show_dark() {
  // The check on tween_ matters when a hide fade has just begun: alpha may still be at its
  // maximum, but the overlay is on its way out and must be faded back in.
  if (img_dark_->visible() && img_dark_->alpha() >= DARK_ALPHA_MAX && !tween_) return;
  stop_tween();
  img_dark_->set_visible(true);
  tween_ = platform::juggler::real_time().tween_to(img_dark_, speed_divided(SHOW_DURATION));
  tween_->fade_to(DARK_ALPHA_MAX);
  // The callback holds its own tween weakly, since a strong pointer would make the tween keep
  // itself alive. Comparing it with tween_ stops an old fade from clearing the handle of a newer
  // one.
  std::weak_ptr<platform::tween> weak = tween_;
  std::weak_ptr<platform::display_object> self = weak_from_this();
  // The layer may be gone when the fade ends.
  tween_->on_complete(platform::weak_call(self, [this, weak](auto&) {
    if (weak.lock() == tween_) tween_.reset();
  }));
}

void character_layer::hide_dark() {
  if (!img_dark_->visible()) return;
  stop_tween();
  tween_ = platform::juggler::real_time().tween_to(img_dark_, speed_divided(HIDE_DURATION));
  tween_->fade_to(0);
  std::weak_ptr<platform::tween> weak = tween_;
  std::weak_ptr<platform::image> img = img_dark_;
  std::weak_ptr<platform::display_object> self = weak_from_this();
  // Hiding the image needs only the image, so it is held apart from the layer; the layer's part of
  // the callback just clears the handle.
  tween_->on_complete([img, on_layer = platform::weak_call(self, [this, weak](auto&) {
                              if (weak.lock() == tween_) tween_.reset();
                            })]() {
    if (auto i = img.lock()) i->set_visible(false);
    on_layer();
  });
}

void character_layer::stop_tween() {
  // Both go together: show_dark() takes a set tween_ to mean that a fade is running.
  if (img_dark_) platform::juggler::real_time().remove_tweens(img_dark_);
  tween_.reset();
}

// Unlike a forced brighten, this skips the fade and takes effect at once.
bool character_layer::reset() {
  if (!img_dark_) return false;
  stop_tween();
  img_dark_->set_alpha(0);
  img_dark_->set_visible(false);
  show_dark_call_count_ = 0;
  return true;
}

void character_layer::dispose() {
  if (is_disposed()) return;
  dark_handle_.reset();
  sort_all_handle_.reset();
  sort_last_handle_.reset();
  did_add_event_ = false;
  // Must run while img_dark_ is still set, because the tweens are found by their target.
  stop_tween();
  for (auto* layer : {&img_dark_}) {
    if (*layer) (*layer)->remove_from_parent(true);
    layer->reset();
  }
  for (auto* layer :
       {&layer_monster_big_obj_btm_, &layer_ground_, &effect_scene_, &layer_monster_big_obj_, &layer_sky_}) {
    if (*layer) (*layer)->remove_from_parent(true);
    layer->reset();
  }
  show_dark_call_count_ = 0;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::character
