/*
 * Turns raw pointer input into bubbling touch events and sends the frame event to listening nodes.
 * A press hit-tests the tree and stores the touch with a weak target under its pointer id; later
 * moves and the release look that entry up instead of hit-testing again. Frame dispatch works from
 * a cached listener list, rebuilt once marked stale.
 */
#include "platform/display/display_stage.h"

#include <vector>

#include "platform/core/clock.h"
#include "platform/display/display_events.h"

namespace vesk::platform {

display_stage::display_stage() { is_stage_ = true; }

// in_node itself is never appended, so advance_frame sends the stage its event separately. The
// count in frame_listeners_ must include a child's own listening as well as its descendants',
// because zero skips the child before either is looked at.
void display_stage::collect_frame_listeners(display_object_container& in_node, std::vector<display_object*>& out) {
  for (auto& child : in_node.children()) {
    if (child->frame_listeners_ == 0) continue;
    if (child->listens_for_frame_) out.push_back(child.get());
    if (auto* c = child->as_container()) collect_frame_listeners(*c, out);
  }
}

std::shared_ptr<display_stage> display_stage::create(float in_width, float in_height) {
  auto s = make_node<display_stage>();
  s->set_stage_size(in_width, in_height);
  return s;
}

void display_stage::set_stage_size(float in_width, float in_height) {
  stage_width_ = in_width;
  stage_height_ = in_height;
}

display_object* display_stage::hit_test_stage(point in_stage_point) {
  if (!visible() || !touchable()) return nullptr;
  if (display_object* hit = display_object_container::hit_test(in_stage_point)) return hit;
  // The stage itself answers for its empty area.
  rectangle area{0, 0, stage_width_, stage_height_};
  return area.contains(in_stage_point) ? this : nullptr;
}

std::shared_ptr<display_object> display_stage::hit_shared(point in_stage_point) {
  display_object* hit = hit_test_stage(in_stage_point);
  return hit ? hit->weak_from_this().lock() : nullptr;
}

// A target that expired, was disposed or was never hit gets no event, and in_touch.target then
// stays as it was.
void display_stage::send_touch(touch& in_touch, const std::shared_ptr<display_object>& in_target) {
  if (!in_target || in_target->is_disposed()) return;
  in_touch.target = in_target;
  in_target->dispatch_bubbling_event(common_event(display_events::TOUCH, in_touch));
}

void display_stage::on_pointer_down(int in_id, float in_x, float in_y) {
  touch t;
  t.id = in_id;
  t.phase = touch_phase::began;
  t.layer_scale = layer_scale_;
  // With a layer scale of 2, a press at 300 gives a global of 150, while the hit test below takes
  // the undivided 300. Equal previous and current values make the press carry no movement.
  t.global_x = t.previous_global_x = in_x / layer_scale_;
  t.global_y = t.previous_global_y = in_y / layer_scale_;
  t.timestamp = current_clock().now_ms() / 1000.0;
  auto target = hit_shared({in_x, in_y});
  // Stored even when nothing was hit, so later moves of this id are not taken for hover.
  touches_[in_id] = active_touch{t, target};
  send_touch(t, target);
}

void display_stage::on_pointer_move(int in_id, float in_x, float in_y) {
  auto it = touches_.find(in_id);
  if (it != touches_.end()) {
    touch& t = it->second.data;
    t.previous_global_x = t.global_x;
    t.previous_global_y = t.global_y;
    t.global_x = in_x / layer_scale_;
    t.global_y = in_y / layer_scale_;
    t.phase = touch_phase::moved;
    t.timestamp = current_clock().now_ms() / 1000.0;
    // A listener may call cancel_touches, which destroys the map entry t refers to, so the
    // dispatch uses a copy.
    touch copy = t;
    auto target = it->second.target.lock();  // a moved touch stays with the node it began on
    send_touch(copy, target);
    return;
  }
  if (in_id != 0) return;  // fingers do not hover
  touch t;
  t.phase = touch_phase::hover;
  t.layer_scale = layer_scale_;
  t.global_x = t.previous_global_x = in_x / layer_scale_;
  t.global_y = t.previous_global_y = in_y / layer_scale_;
  t.timestamp = current_clock().now_ms() / 1000.0;
  auto target = hit_shared({in_x, in_y});
  auto old = hover_target_.lock();
  hover_target_ = target;
  send_touch(t, target);
  // The node the pointer left hears the same hover, whose target is no longer inside it.
  if (old && old != target && !old->is_disposed()) {
    // Set here because send_touch leaves the target alone when the pointer is now over nothing.
    t.target = target;
    old->dispatch_bubbling_event(common_event(display_events::TOUCH, t));
  }
}

void display_stage::on_pointer_up(int in_id, float in_x, float in_y) {
  auto it = touches_.find(in_id);
  if (it == touches_.end()) return;
  touch t = it->second.data;
  auto target = it->second.target.lock();
  // The data and target are taken out first, since erasing ends the entry; listeners then find the
  // touch already gone.
  touches_.erase(it);
  t.previous_global_x = t.global_x;
  t.previous_global_y = t.global_y;
  t.global_x = in_x / layer_scale_;
  t.global_y = in_y / layer_scale_;
  t.phase = touch_phase::ended;
  t.timestamp = current_clock().now_ms() / 1000.0;
  send_touch(t, target);
}

// No ended event is sent. A later release of a forgotten id is ignored, and a move of id 0 becomes
// hover.
void display_stage::cancel_touches() {
  touches_.clear();
  hover_target_.reset();
}

void display_stage::advance_frame(double in_seconds) {
  static const event_key frame(display_events::ENTER_FRAME);
  if (frame_nodes_stale_) {
    frame_nodes_.clear();
    collect_frame_listeners(*this, frame_nodes_);
    // Cleared before any listener runs, so a change made during dispatch can mark the list stale
    // for the next frame.
    frame_nodes_stale_ = false;
  }
  // Held for the frame: an earlier listener may take a later one off the stage.
  std::vector<std::shared_ptr<display_object>> nodes;
  nodes.reserve(frame_nodes_.size());
  for (display_object* n : frame_nodes_)
    if (auto held = n->weak_from_this().lock()) nodes.push_back(std::move(held));
  for (auto& n : nodes) {
    // A node disposed or taken off the stage by an earlier listener leaves at once.
    if (n->is_disposed() || n->stage() != this) continue;
    n->dispatch_bubbling_event(common_event(frame, in_seconds), false);
  }
  if (!is_disposed()) dispatch_bubbling_event(common_event(frame, in_seconds), false);
  collect_disposed();
}

}  // namespace vesk::platform
