/*
 * Poses a skeleton from its animation's timelines, turns the pose into a cached list of pictures
 * with matrices, and sends events as time passes. advance_time moves the play head,
 * apply_animation writes local poses and slot states, then fire_events tells listeners. World
 * matrices wait until draw_list is asked for, by drawing, bounds or get_bone, so whatever alters
 * the look must set world_dirty_. Listeners run in the middle of a step and may call play, stop or
 * dispose, so the step checks play_id_ and the flags after dispatching.
 */
#include "platform/display/skeleton/armature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/display_object_container.h"
#include "platform/display/placeholder_palette.h"
#include "platform/display/placeholder_sheet.h"
#include "platform/display/skeleton/armature_display.h"
#include "platform/display/skeleton/placeholder_figure.h"
#include "platform/display/texture.h"

namespace vesk::platform {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Cycles a looping animation may run through in one step before the rest is skipped.
constexpr int kMaxCyclesPerStep = 1000;

// Scales first, then rotates, then moves. With rotation 90 and scale_x 2 the point (1, 0) lands at
// (x, y + 2), which is clockwise on screen with y pointing down.
matrix2d local_matrix(const skeleton_transform& in_t) {
  float r = in_t.rotation * kDegToRad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * in_t.scale_x, sn * in_t.scale_x, -sn * in_t.scale_y, cs * in_t.scale_y, in_t.x, in_t.y};
}

float lerp(float in_a, float in_b, float in_t) { return in_a + (in_b - in_a) * in_t; }

uint32_t lerp_color(uint32_t in_a, uint32_t in_b, float in_t) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 24; shift += 8) {
    float a = static_cast<float>((in_a >> shift) & 0xFF), b = static_cast<float>((in_b >> shift) & 0xFF);
    auto c = static_cast<uint32_t>(std::clamp(std::lround(lerp(a, b, in_t)), 0L, 255L));
    out |= c << shift;
  }
  return out;
}

// Index of the last key at or before in_time (0 before the first); keys are in time order.
template <class K>
size_t key_at(const std::vector<K>& in_keys, double in_time) {
  // upper_bound finds the first key later than in_time, so the one before it is wanted. For keys
  // at 0, 1 and 2 and time 1 it finds index 2 and the result is 1; of several keys at the same
  // time the last counts.
  auto it = std::upper_bound(in_keys.begin(), in_keys.end(), in_time, [](double t, const K& k) { return t < k.time; });
  return it == in_keys.begin() ? 0 : static_cast<size_t>(it - in_keys.begin()) - 1;
}

// Share of the way from key i to key i+1 at in_time (0 when there is no next key).
template <class K>
float share(const std::vector<K>& in_keys, size_t in_i, double in_time) {
  if (in_i + 1 >= in_keys.size()) return 0;
  double t0 = in_keys[in_i].time, t1 = in_keys[in_i + 1].time;
  // Before the first key nothing is blended, and two keys at the same time would divide by zero.
  // Keys at 1 and 3 give 0.25 at time 1.5.
  if (in_time <= t0 || t1 <= t0) return 0;
  return static_cast<float>(std::min(1.0, (in_time - t0) / (t1 - t0)));
}

}  // namespace

std::shared_ptr<armature> armature::create(std::shared_ptr<const skeleton_armature_data> in_data,
                                           slot_textures in_textures) {
  if (!in_data) return nullptr;
  auto a = std::shared_ptr<armature>(new armature());
  a->name_ = in_data->name;
  a->data_ = std::move(in_data);
  a->textures_ = std::move(in_textures);
  // Brings the pictures to the shape of the data, with null for those not given, so that a display
  // index checked against the slot's displays also fits textures_.
  a->textures_.resize(a->data_->slots.size());
  for (size_t i = 0; i < a->data_->slots.size(); ++i) a->textures_[i].resize(a->data_->slots[i].displays.size());
  a->bones_.resize(a->data_->bones.size());
  for (size_t i = 0; i < a->bones_.size(); ++i) {
    a->bones_[i].name = a->data_->bones[i].name;
    a->bones_[i].parent = a->data_->bones[i].parent;
  }
  a->slots_.resize(a->data_->slots.size());
  a->draw_order_.resize(a->slots_.size());
  for (size_t i = 0; i < a->draw_order_.size(); ++i) a->draw_order_[i] = static_cast<int>(i);
  std::stable_sort(a->draw_order_.begin(), a->draw_order_.end(),
                   [&](int l, int r) { return a->data_->slots[l].draw_order < a->data_->slots[r].draw_order; });
  a->display_ = armature_display::create(a.get());
  a->display_->set_name(a->name_);
  a->reset_pose();
  return a;
}

std::shared_ptr<armature> armature::create_placeholder(const std::string& in_name, float in_width, float in_height) {
  auto a = std::shared_ptr<armature>(new armature());
  a->name_ = in_name;
  a->placeholder_ = true;
  a->set_placeholder_size(in_width, in_height);
  a->display_ = armature_display::create(a.get());
  a->display_->set_name(in_name);
  return a;
}

armature::~armature() {
  if (display_) display_->owner_ = nullptr;
}

void armature::dispose() {
  if (disposed_) return;
  // Set before anything is torn down, so that a nested call returns at once and a step in progress
  // stops after its current event.
  disposed_ = true;
  playing_ = false;
  remove_event_listeners();
  if (display_) {
    display_->owner_ = nullptr;
    display_->dispose();
  }
  textures_.clear();
  slots_.clear();
  draw_items_.clear();
}

void armature::set_placeholder_size(float in_width, float in_height) {
  placeholder_width_ = std::max(1.0f, in_width);
  placeholder_height_ = std::max(1.0f, in_height);
  world_dirty_ = true;
}

void armature::set_color(uint32_t in_rgb) {
  color_ = in_rgb & 0xFFFFFF;
  world_dirty_ = true;
}

std::vector<std::string> armature::animation_names() const {
  std::vector<std::string> names;
  if (data_)
    for (const auto& an : data_->animations) names.push_back(an.name);
  return names;
}

bool armature::has_animation(const std::string& in_name) const {
  if (placeholder_) return true;
  if (!data_) return false;
  if (in_name.empty()) return !data_->animations.empty();
  return std::any_of(data_->animations.begin(), data_->animations.end(),
                     [&](const skeleton_animation_data& a) { return a.name == in_name; });
}

bool armature::play(const std::string& in_name) {
  if (disposed_) return false;
  if (placeholder_) {
    current_ = nullptr;
    last_animation_ = in_name;
  } else {
    if (!data_ || data_->animations.empty()) return false;
    const skeleton_animation_data* found = nullptr;
    if (in_name.empty()) {
      found = &data_->animations.front();
    } else {
      for (const auto& an : data_->animations)
        if (an.name == in_name) found = &an;
    }
    if (!found) return false;
    current_ = found;
    last_animation_ = found->name;
  }
  time_ = 0;
  cycles_done_ = 0;
  playing_ = true;
  // Lets the first advance_time include events at time 0, which play itself does not send.
  fresh_start_ = true;
  // Tells a step in progress that a listener has started something else, even the same animation
  // again.
  ++play_id_;
  apply_animation(0);
  return true;
}

void armature::stop() { playing_ = false; }

int armature::find_slot(const std::string& in_name) const {
  if (!data_) return -1;
  for (size_t i = 0; i < data_->slots.size(); ++i)
    if (data_->slots[i].name == in_name) return static_cast<int>(i);
  return -1;
}

int armature::find_bone(const std::string& in_name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == in_name) return static_cast<int>(i);
  return -1;
}

const armature_bone* armature::get_bone(const std::string& in_name) const {
  int i = find_bone(in_name);
  if (i < 0) return nullptr;
  // Brings the world matrices up to date with the pose.
  const_cast<armature*>(this)->draw_list();
  return &bones_[i];
}

bool armature::set_bone_visible(const std::string& in_bone, bool in_visible) {
  int i = find_bone(in_bone);
  if (i < 0) return false;
  bones_[i].visible = in_visible;
  world_dirty_ = true;
  return true;
}

bool armature::bone_shown(int in_bone) const {
  for (int b = in_bone; b >= 0; b = bones_[b].parent)
    if (!bones_[b].visible) return false;
  return true;
}

bool armature::set_texture(const std::string& in_slot_or_bone, std::shared_ptr<texture> in_texture) {
  if (disposed_) return false;
  int s = find_slot(in_slot_or_bone);
  if (s >= 0) {
    slots_[s].override_texture = std::move(in_texture);
    // draw_items_ holds plain pointers to pictures, and the old one may just have been released,
    // so the list has to be rebuilt before its next use.
    world_dirty_ = true;
    return true;
  }
  int b = find_bone(in_slot_or_bone);
  if (b < 0) return false;
  for (size_t i = 0; i < slots_.size(); ++i)
    if (data_->slots[i].bone == b) slots_[i].override_texture = in_texture;
  world_dirty_ = true;
  return true;
}

std::shared_ptr<texture> armature::current_texture(const std::string& in_slot_or_bone) const {
  int s = find_slot(in_slot_or_bone);
  if (s < 0) {
    int b = find_bone(in_slot_or_bone);
    if (b < 0) return nullptr;
    for (size_t i = 0; i < slots_.size() && s < 0; ++i)
      if (data_->slots[i].bone == b) s = static_cast<int>(i);
    if (s < 0) return nullptr;
  }
  const auto& st = slots_[s];
  if (st.override_texture) return st.override_texture;
  if (st.display < 0 || st.display >= static_cast<int>(textures_[s].size())) return nullptr;
  return textures_[s][st.display];
}

// Restores the rest pose, displays and colours. Override pictures and bone visibility survive,
// since they are set by callers and not by timelines.
void armature::reset_pose() {
  if (!data_) return;
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i].pose = data_->bones[i].transform;
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].display = data_->slots[i].default_display;
    slots_[i].color = data_->slots[i].color;
  }
  world_dirty_ = true;
}

void armature::apply_animation(double in_time) {
  if (placeholder_) world_dirty_ = true;  // the figure follows the play head
  if (!data_ || !current_) return;
  // Keys are offsets from the rest pose, so each call starts from it; otherwise they would pile up
  // step after step. A rest rotation of 10 with keys 0 and 40 gives 30 halfway.
  reset_pose();
  for (const auto& tl : current_->bone_timelines) {
    if (tl.keys.empty()) continue;
    size_t i = key_at(tl.keys, in_time);
    float t = share(tl.keys, i, in_time);
    const auto& k0 = tl.keys[i];
    const auto& k1 = tl.keys[std::min(i + 1, tl.keys.size() - 1)];
    float a = lerp(k0.a, k1.a, t), b = lerp(k0.b, k1.b, t);
    auto& pose = bones_[tl.bone].pose;
    switch (tl.kind) {
      case bone_timeline_kind::translate:
        pose.x += a;
        pose.y += b;
        break;
      case bone_timeline_kind::rotate:
        pose.rotation += a;
        break;
      case bone_timeline_kind::scale:
        pose.scale_x *= a;
        pose.scale_y *= b;
        break;
    }
  }
  for (const auto& tl : current_->slot_timelines) {
    if (tl.keys.empty()) continue;
    size_t i = key_at(tl.keys, in_time);
    if (tl.kind == slot_timeline_kind::display) {
      slots_[tl.slot].display = tl.keys[i].display;
    } else {
      float t = share(tl.keys, i, in_time);
      slots_[tl.slot].color = lerp_color(tl.keys[i].color, tl.keys[std::min(i + 1, tl.keys.size() - 1)].color, t);
    }
  }
}

void armature::update_world() {
  // One pass is enough as long as parents stand before their children in bones_; a child met first
  // would use its parent's matrix from the previous update.
  for (auto& b : bones_) {
    matrix2d local = local_matrix(b.pose);
    b.world = b.parent >= 0 ? bones_[b.parent].world * local : local;
  }
}

const std::vector<armature::draw_item>& armature::draw_list() {
  if (!world_dirty_) return draw_items_;
  world_dirty_ = false;
  draw_items_.clear();
  if (placeholder_) {
    auto& sheet = placeholder_sheet::getInstance();
    const texture* box = sheet.white().get();
    const texture* disc = sheet.disc().get();
    if (!box || !disc) return draw_items_;
    uint32_t body = color_ != 0xFFFFFF ? color_ : placeholder_palette::of_name(name_);
    float share = static_cast<float>(time_ / kPlaceholderSeconds);
    for (const auto& p : placeholder_figure::parts(placeholder_figure::pose_of(last_animation_), share,
                                                   placeholder_width_, placeholder_height_, body)) {
      const texture* t = p.round ? disc : box;
      float w = t->width(), h = t->height();
      // The figure's matrices place a unit square, so picture pixels are first divided by the
      // picture's size: in a picture 64 pixels wide, pixel 32 becomes 0.5.
      draw_items_.push_back({t, p.m * matrix2d{1 / w, 0, 0, 1 / h, 0, 0}, w, h, p.rgba});
    }
    return draw_items_;
  }
  if (!data_) return draw_items_;
  update_world();
  for (int s : draw_order_) {
    const auto& sd = data_->slots[s];
    const auto& st = slots_[s];
    if (!bone_shown(sd.bone)) continue;
    const skeleton_display_data* dd = nullptr;
    const texture* tex = nullptr;
    // A valid index picks a display. An index out of range hides a slot that has displays, while a
    // slot with none goes on, so that an override picture can still show there.
    if (st.display >= 0 && st.display < static_cast<int>(sd.displays.size())) {
      dd = &sd.displays[st.display];
      tex = textures_[s][st.display].get();
    } else if (!sd.displays.empty()) {
      continue;  // the timeline hides this slot
    }
    if (st.override_texture) tex = st.override_texture.get();
    if (!tex || tex->is_disposed()) continue;
    uint32_t rgba = st.color;
    // A missing picture shows as a box in the colour of its name.
    if (tex->is_placeholder())
      rgba = (placeholder_palette::multiply(rgba >> 8, placeholder_palette::of_name(tex->name())) << 8) | (rgba & 0xFF);
    if (color_ != 0xFFFFFF) rgba = (placeholder_palette::multiply(rgba >> 8, color_) << 8) | (rgba & 0xFF);
    float w = tex->width(), h = tex->height();
    float px = dd ? dd->pivot_x : 0.5f, py = dd ? dd->pivot_y : 0.5f;
    // The pivot is a share of the picture's size: 0.5 of 80 pixels shifts it by -40. Without a
    // display the centre sits on the bone.
    matrix2d pivot{1, 0, 0, 1, -px * w, -py * h};
    // Reads from right to left: pivot shift, the display's own transform, then the bone.
    matrix2d m = bones_[sd.bone].world * (dd ? local_matrix(dd->transform) : matrix2d{}) * pivot;
    draw_items_.push_back({tex, m, w, h, rgba});
  }
  return draw_items_;
}

rectangle armature::bounds() const {
  auto& self = const_cast<armature&>(*this);
  const auto& items = self.draw_list();
  if (items.empty()) return {};
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  for (const auto& it : items) {
    // A rotated picture can reach furthest with any corner, so all four count. The first one
    // starts the box; starting from zero would stretch it to the origin.
    point c[4] = {it.m.apply({0, 0}), it.m.apply({it.w, 0}), it.m.apply({0, it.h}), it.m.apply({it.w, it.h})};
    for (const auto& p : c) {
      if (first) {
        x0 = x1 = p.x, y0 = y1 = p.y;
        first = false;
      }
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void armature::fire_events(double in_from, double in_to, bool in_include_from) {
  if (!current_ || current_->events.empty()) return;
  const uint64_t id = play_id_;
  std::string animation = current_->name;
  // Copy the range first: a listener may start another animation.
  std::vector<std::string> due;
  for (const auto& e : current_->events) {
    // The start is left out because the previous step has sent it: steps 0.4 to 0.8 and 0.8 to 1.2
    // send an event at 0.8 once. A new play or a new cycle includes it.
    bool after_from = in_include_from ? e.time >= in_from : e.time > in_from;
    if (after_from && e.time <= in_to) due.push_back(e.name);
  }
  for (auto& name : due) {
    dispatch_event_with(EVENT_FRAME, armature_frame_event{std::move(name), animation});
    // Names still waiting are dropped once a listener has stopped, restarted or disposed the
    // armature.
    if (disposed_ || id != play_id_ || !playing_) return;
  }
}

void armature::advance_time(double in_seconds) {
  if (!playing_ || disposed_ || in_seconds < 0) return;
  // Listeners may drop the last outside reference; stay alive until the step ends.
  auto self = shared_from_this();
  const uint64_t id = play_id_;
  const double duration = placeholder_ ? kPlaceholderSeconds : current_->duration;
  const int play_times = placeholder_ ? 1 : current_->play_times;
  double from = time_;
  double to = time_ + in_seconds * time_scale_;
  bool include_from = fresh_start_;
  // Cleared before any listener runs, so that a play called from one can set it again.
  fresh_start_ = false;
  for (int cycle = 0;; ++cycle) {
    // Landing exactly on the end counts as a finished cycle. The pose is applied before the events
    // go out, so listeners see the new one.
    if (to < duration) {
      time_ = to;
      apply_animation(time_);
      fire_events(from, to, include_from);
      return;
    }
    time_ = duration;
    apply_animation(duration);
    fire_events(from, duration, include_from);
    if (disposed_ || id != play_id_ || !playing_) return;
    ++cycles_done_;
    if (play_times != 0 && cycles_done_ >= play_times) {
      // Cleared before the dispatch, so that a listener may start the next animation; time beyond
      // the end is dropped.
      playing_ = false;
      dispatch_event_with(EVENT_COMPLETE, last_animation_);
      return;
    }
    // Another cycle: a zero-length loop takes one per step, a long step skips whole
    // cycles past the ceiling.
    if (duration <= 0) {
      time_ = 0;
      return;
    }
    // Carries the rest over: at 0.9 of a 1-second loop, a step of 0.5 makes to 1.4, sends events
    // up to 1, then goes on from 0 to 0.4.
    to -= duration;
    // The remainder is below the duration, so the next pass ends the loop; the skipped cycles send
    // no events and are not counted in cycles_done_.
    if (cycle >= kMaxCyclesPerStep) to = std::fmod(to, duration);
    from = 0;
    include_from = true;
  }
}

}  // namespace vesk::platform
