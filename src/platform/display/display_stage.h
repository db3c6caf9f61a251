#pragma once
// The root of the display tree. It has a size in logical pixels, a layer scale (device
// pixels per logical pixel; touches are divided by it), a background colour, and it
// turns raw pointer input into "touch" events and runs the per-frame broadcast.
// The application owns one; tests make their own.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"
#include "platform/display/touch.h"

namespace vesk::platform {

class display_stage : public display_object_container {
 public:
  static std::shared_ptr<display_stage> create(float in_width, float in_height);

  float stage_width() const { return stage_width_; }
  float stage_height() const { return stage_height_; }
  void set_stage_size(float in_width, float in_height);
  float layer_scale() const { return layer_scale_; }
  void set_layer_scale(float in_scale) { layer_scale_ = in_scale > 0 ? in_scale : 1; }
  uint32_t color() const { return color_; }
  void set_color(uint32_t in_rgb) { color_ = in_rgb; }

  // Pointer input in stage pixels. in_id 0 is the mouse. A press hits the tree and the
  // touch stays with that target until release; moving with no press is hover.
  void on_pointer_down(int in_id, float in_x, float in_y);
  void on_pointer_move(int in_id, float in_x, float in_y);
  void on_pointer_up(int in_id, float in_x, float in_y);
  // Forgets every touch in progress (window lost focus).
  void cancel_touches();

  // Sends "enter_frame" (the passed seconds) to every node of the tree that listens, in
  // tree order (parents before children, children in order), the stage itself last (the
  // root frame event), then frees disposed nodes. The listeners are the ones on the
  // stage when the frame starts: a node that leaves the stage or is disposed before its
  // turn is skipped, one that starts listening or arrives during the frame waits for
  // the next.
  void advance_frame(double in_seconds);

  // The node under a stage point, or null.
  display_object* hit_test_stage(point in_stage_point);

 protected:
  display_stage();

 private:
  friend class display_object;

  // Appends the frame listeners below in_node in tree order, skipping subtrees that have none.
  static void collect_frame_listeners(display_object_container& in_node, std::vector<display_object*>& out);
  void send_touch(touch& in_touch, const std::shared_ptr<display_object>& in_target);
  std::shared_ptr<display_object> hit_shared(point in_stage_point);

  float stage_width_ = 0;
  float stage_height_ = 0;
  float layer_scale_ = 1;
  uint32_t color_ = 0x000000;
  struct active_touch {
    touch data;
    std::weak_ptr<display_object> target;
  };
  std::map<int, active_touch> touches_;
  std::weak_ptr<display_object> hover_target_;
  // The frame listeners of the tree in tree order, rebuilt at the start of a frame once
  // stale: a listener came or went, or a subtree holding one arrived, left or moved.
  // Entries are only read while not stale, when each is still on the stage.
  std::vector<display_object*> frame_nodes_;
  bool frame_nodes_stale_ = true;
};

}  // namespace vesk::platform
