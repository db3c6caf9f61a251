#include "platform/display/display_object.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/never_destroyed.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_stage.h"

namespace vesk::platform {

namespace {
// Disposed nodes wait here until the end of the frame, so walks and dispatches that
// still hold a raw pointer to one never touch freed memory.
// Never destroyed: nodes held by other static objects are disposed while those are torn
// down at exit, which may come after this list would have been destroyed.
std::vector<std::shared_ptr<display_object>>& pending_free() {
  static never_destroyed<std::vector<std::shared_ptr<display_object>>> list;
  return list.get();
}

// Local-to-root-parent matrix: the product of every local matrix up to the root.
matrix2d matrix_to_top(const display_object* in_node) {
  matrix2d m = in_node->transformation_matrix();
  for (const display_object* p = in_node->parent(); p; p = p->parent()) m = p->transformation_matrix() * m;
  return m;
}
}  // namespace

display_object::display_object() = default;
display_object::~display_object() = default;

matrix2d display_object::transformation_matrix() const {
  float cs = 1, sn = 0;
  if (rotation_ != 0) {
    cs = std::cos(rotation_);
    sn = std::sin(rotation_);
  }
  matrix2d m;
  m.a = cs * scale_x_;
  m.b = sn * scale_x_;
  m.c = -sn * scale_y_;
  m.d = cs * scale_y_;
  m.tx = x_ - (m.a * pivot_x_ + m.c * pivot_y_);
  m.ty = y_ - (m.b * pivot_x_ + m.d * pivot_y_);
  return m;
}

matrix2d display_object::get_transformation_matrix(const display_object* in_target_space) const {
  if (in_target_space == this) return {};
  if (in_target_space && in_target_space == parent_) return transformation_matrix();
  matrix2d mine = matrix_to_top(this);
  if (!in_target_space) return mine;
  // An ancestor: multiply only the steps in between.
  matrix2d m = transformation_matrix();
  for (const display_object* p = parent_; p; p = p->parent()) {
    if (p == in_target_space) return m;
    m = p->transformation_matrix() * m;
  }
  return matrix_to_top(in_target_space).inverted() * mine;
}

point display_object::local_to_global(point in_local) const { return matrix_to_top(this).apply(in_local); }

point display_object::global_to_local(point in_global) const { return matrix_to_top(this).inverted().apply(in_global); }

float display_object::width() const { return get_bounds(parent_).width; }
float display_object::height() const { return get_bounds(parent_).height; }

void display_object::set_width(float in_v) {
  if (scale_x_ == 0 || std::isnan(scale_x_)) scale_x_ = 1;
  float unscaled = std::fabs(width() / scale_x_);
  if (unscaled <= 0) return;
  // Keep the sign: a mirrored node stays mirrored.
  scale_x_ = std::copysign(in_v / unscaled, scale_x_);
}

void display_object::set_height(float in_v) {
  if (scale_y_ == 0 || std::isnan(scale_y_)) scale_y_ = 1;
  float unscaled = std::fabs(height() / scale_y_);
  if (unscaled <= 0) return;
  scale_y_ = std::copysign(in_v / unscaled, scale_y_);
}

display_object* display_object::hit_test(point in_local) {
  if (!visible_ || !touchable_) return nullptr;
  return get_bounds(this).contains(in_local) ? this : nullptr;
}

const display_object* display_object::root() const {
  const display_object* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

display_object* display_object::root() {
  display_object* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

display_stage* display_object::stage() const {
  const display_object* r = root();
  return r->is_stage_ ? static_cast<display_stage*>(const_cast<display_object*>(r)) : nullptr;
}

void display_object::listeners_changed(event_key in_type) {
  static const event_key frame(display_events::ENTER_FRAME);
  if (in_type != frame) return;
  const bool listens = has_event_listener(frame);
  if (listens == listens_for_frame_) return;
  listens_for_frame_ = listens;
  add_frame_listeners(listens ? 1 : -1);
}

void display_object::add_frame_listeners(int in_delta) {
  for (display_object* n = this; n; n = n->parent_) {
    n->frame_listeners_ += in_delta;
    if (n->is_stage_) static_cast<display_stage*>(n)->frame_nodes_stale_ = true;
  }
}

void display_object::frame_listeners_moved() {
  for (display_object* n = this; n; n = n->parent_)
    if (n->is_stage_) static_cast<display_stage*>(n)->frame_nodes_stale_ = true;
}

void display_object::remove_from_parent(bool in_dispose) {
  if (parent_) {
    parent_->remove_child(this, in_dispose);
  } else if (in_dispose) {
    dispose();
  }
}

void display_object::dispose() {
  if (disposed_) return;
  if (auto self = weak_from_this().lock()) pending_free().push_back(std::move(self));
  // Leaving the stage first lets the subtree's listeners clean up.
  if (parent_) parent_->remove_child(this, false);
  disposed_ = true;
  remove_event_listeners();
  filter_.reset();
}

void display_object::collect_disposed() {
  // Freeing one batch may dispose more (owners in destructors); loop until quiet.
  for (int guard = 0; guard < 16 && !pending_free().empty(); ++guard) {
    std::vector<std::shared_ptr<display_object>> batch;
    batch.swap(pending_free());
  }
}

bool display_object::dispatch_bubbling_event(common_event in_event, bool in_bubbles) {
  if (disposed_) return false;
  in_event.target_ = this;
  if (!in_bubbles) {
    // Held for the walk over the listeners, which may drop the last owner.
    auto self = weak_from_this().lock();
    if (!self) return false;
    in_event.current_target_ = this;
    return invoke_listeners(in_event);
  }
  // The chain is fixed before any listener runs; holding it keeps every node alive.
  std::vector<std::shared_ptr<display_object>> chain;
  chain.push_back(weak_from_this().lock());
  for (display_object* p = parent_; p; p = p->parent_) chain.push_back(p->weak_from_this().lock());
  bool heard = false;
  for (auto& node : chain) {
    if (!node) continue;
    if (node->disposed_) break;
    in_event.current_target_ = node.get();
    heard = node->invoke_listeners(in_event) || heard;
  }
  return heard;
}

rectangle display_object::local_rect_bounds(const rectangle& in_local, const display_object* in_target_space) const {
  if (in_target_space == this) return in_local;
  return get_transformation_matrix(in_target_space).apply_bounds(in_local);
}

}  // namespace vesk::platform
