#pragma once
// The base of every node of the display tree. A node is owned by its parent (shared_ptr)
// and knows the parent only by a plain pointer; taking it out of its parent keeps it
// intact. dispose() is idempotent, disposes the children, drops the listeners, detaches
// the node and keeps it alive until the end of the frame (collect_disposed()), so a walk
// or a dispatch in progress never sees freed memory.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/event_dispatcher.h"
#include "platform/display/geometry.h"

namespace vesk::platform {

class display_object_container;
class display_stage;
class color_matrix_filter;
class render_support;

enum class blend_mode { normal, none, add };

class display_object : public event_dispatcher, public std::enable_shared_from_this<display_object> {
 public:
  ~display_object() override;

  const std::string& name() const { return name_; }
  void set_name(std::string in_name) { name_ = std::move(in_name); }

  float x() const { return x_; }
  float y() const { return y_; }
  void set_x(float in_v) { x_ = in_v; }
  void set_y(float in_v) { y_ = in_v; }
  void set_position(float in_x, float in_y) {
    x_ = in_x;
    y_ = in_y;
  }
  // A negative scale mirrors the node on that axis.
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  void set_scale_x(float in_v) { scale_x_ = in_v; }
  void set_scale_y(float in_v) { scale_y_ = in_v; }
  void set_scale(float in_v) { scale_x_ = scale_y_ = in_v; }
  // Radians, clockwise on screen.
  float rotation() const { return rotation_; }
  void set_rotation(float in_radians) { rotation_ = in_radians; }
  // The point of the node's own space that sits at (x, y) and that it scales and turns around.
  float pivot_x() const { return pivot_x_; }
  float pivot_y() const { return pivot_y_; }
  void set_pivot_x(float in_v) { pivot_x_ = in_v; }
  void set_pivot_y(float in_v) { pivot_y_ = in_v; }
  void set_pivot(float in_x, float in_y) {
    pivot_x_ = in_x;
    pivot_y_ = in_y;
  }
  float alpha() const { return alpha_; }
  void set_alpha(float in_v) { alpha_ = in_v < 0 ? 0 : (in_v > 1 ? 1 : in_v); }
  bool visible() const { return visible_; }
  void set_visible(bool in_v) { visible_ = in_v; }
  // False: neither the node nor anything below it is hit by touches.
  bool touchable() const { return touchable_; }
  void set_touchable(bool in_v) { touchable_ = in_v; }
  platform::blend_mode blend_mode() const { return blend_mode_; }
  void set_blend_mode(platform::blend_mode in_m) { blend_mode_ = in_m; }

  // One colour-matrix filter per node (null: none); applies to the whole subtree.
  const std::shared_ptr<color_matrix_filter>& filter() const { return filter_; }
  void set_filter(std::shared_ptr<color_matrix_filter> in_filter) { filter_ = std::move(in_filter); }

  // Width and height of the bounds in the parent's space. Setting them scales the node
  // (a node with empty bounds ignores the call).
  float width() const;
  float height() const;
  virtual void set_width(float in_v);
  virtual void set_height(float in_v);

  // The node's rectangle in the space of in_target_space (an ancestor, the stage, or any
  // node of the same tree); null means the root's space (the stage for a node on one).
  virtual rectangle get_bounds(const display_object* in_target_space) const = 0;
  // The matrix from this node's space into in_target_space's (null: the root's space).
  matrix2d get_transformation_matrix(const display_object* in_target_space) const;
  // Local matrix: pivot, scale, rotation, position.
  matrix2d transformation_matrix() const;
  point local_to_global(point in_local) const;
  point global_to_local(point in_global) const;

  // The node hit at in_local (own space), honouring visible and touchable; null for none.
  virtual display_object* hit_test(point in_local);

  display_object_container* parent() const { return parent_; }
  // This node as a container, or null (cheaper than a dynamic_cast on hot walks).
  virtual display_object_container* as_container() { return nullptr; }
  // The topmost ancestor (this node when it has no parent).
  const display_object* root() const;
  display_object* root();
  // The stage this node hangs under, or null when it is not on a stage.
  display_stage* stage() const;
  void remove_from_parent(bool in_dispose = false);

  virtual void dispose();
  bool is_disposed() const { return disposed_; }

  // Sends in_event to this node, then (when in_bubbles) to each ancestor in turn; the
  // event's target_ stays this node. A node disposed during the walk stops it.
  bool dispatch_bubbling_event(common_event in_event, bool in_bubbles = true);

  // Draws the node (already known visible) with in_support's current matrix and alpha.
  virtual void render(render_support& in_support) = 0;

  // Frees the nodes disposed since the last call; the frame loop calls it once a frame.
  static void collect_disposed();

 protected:
  display_object();
  void listeners_changed(event_key in_type) override;
  // Bounds of a rectangle of the node's own space in in_target_space.
  rectangle local_rect_bounds(const rectangle& in_local, const display_object* in_target_space) const;

 private:
  friend class display_object_container;
  friend class display_stage;

  // Adds in_delta to the count of frame listeners of this node and its ancestors and
  // tells the stage above that its list of them is out of date.
  void add_frame_listeners(int in_delta);
  // Tells the stage above (if any) that its frame listeners may have changed order.
  void frame_listeners_moved();

  std::string name_;
  float x_ = 0, y_ = 0, scale_x_ = 1, scale_y_ = 1, rotation_ = 0, pivot_x_ = 0, pivot_y_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  bool disposed_ = false;
  bool is_stage_ = false;
  // This node has an "enter_frame" listener.
  bool listens_for_frame_ = false;
  // Nodes of this subtree (this one included) with an "enter_frame" listener: the stage
  // looks for its frame listeners only under nodes where it is not 0.
  int frame_listeners_ = 0;
  platform::blend_mode blend_mode_ = platform::blend_mode::normal;
  std::shared_ptr<color_matrix_filter> filter_;
  display_object_container* parent_ = nullptr;
};

namespace detail {
// Lets make_node reach the protected constructors of node classes.
template <class T>
struct node_maker final : T {
  template <class... A>
  explicit node_maker(A&&... in_args) : T(std::forward<A>(in_args)...) {}
};
}  // namespace detail

// Makes a node of a class whose constructors are protected (every node class).
template <class T, class... A>
std::shared_ptr<T> make_node(A&&... in_args) {
  return std::make_shared<detail::node_maker<T>>(std::forward<A>(in_args)...);
}

// `x = dispose(x);`: disposes the node (if any) and hands back an empty pointer.
template <class T>
std::shared_ptr<T> dispose(const std::shared_ptr<T>& in_node) {
  if (in_node) in_node->dispose();
  return nullptr;
}

}  // namespace vesk::platform
