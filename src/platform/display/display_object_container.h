#pragma once
// A node with ordered children (later children draw above earlier ones) and an optional
// rectangular clip mask in its own space. Child-list edits during a walk (render, touch,
// frame broadcast) are safe: walks go over a snapshot and skip nodes that left.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"

namespace vesk::platform {

class display_object_container : public display_object {
 public:
  static std::shared_ptr<display_object_container> create();
  ~display_object_container() override;

  // Appends in_child (taken from its old parent first, without dispose). Returns it.
  std::shared_ptr<display_object> add_child(std::shared_ptr<display_object> in_child);
  // Inserts at in_index (clamped to 0..num_children).
  std::shared_ptr<display_object> add_child_at(std::shared_ptr<display_object> in_child, int in_index);
  // Takes in_child out (kept intact unless in_dispose). Null when it is not a child.
  std::shared_ptr<display_object> remove_child(display_object* in_child, bool in_dispose = false);
  std::shared_ptr<display_object> remove_child_at(int in_index, bool in_dispose = false);
  void remove_children(bool in_dispose = false);
  void set_child_index(display_object* in_child, int in_index);
  void swap_children(display_object* in_a, display_object* in_b);

  int num_children() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<display_object> get_child_at(int in_index) const;
  std::shared_ptr<display_object> get_child_by_name(const std::string& in_name) const;
  int get_child_index(const display_object* in_child) const;
  // True for this node and everything below it.
  bool contains(const display_object* in_node) const;
  const std::vector<std::shared_ptr<display_object>>& children() const { return children_; }

  // Clip mask in the container's own space; nothing outside it is drawn or hit.
  const std::optional<rectangle>& clip_rect() const { return clip_rect_; }
  void set_clip_rect(std::optional<rectangle> in_rect) { clip_rect_ = in_rect; }

  display_object_container* as_container() override { return this; }
  rectangle get_bounds(const display_object* in_target_space) const override;
  display_object* hit_test(point in_local) override;
  void render(render_support& in_support) override;
  void dispose() override;

 protected:
  display_object_container() = default;

 private:
  std::vector<std::shared_ptr<display_object>> children_;
  std::optional<rectangle> clip_rect_;
};

// The usual name of a plain container.
using sprite = display_object_container;

}  // namespace vesk::platform
