#pragma once
// One built skeleton: its bones and slots posed by the animation it plays, and the
// display node that draws it. The armature is its own animation controller: play a
// named animation from its start, stop it, ask what played last. It moves on whatever
// advances it (a skeleton_world_clock, or any animation clock), scaled by its own time
// scale. Holders own it (shared_ptr); the display node belongs to the display tree.
//
// Events (on the armature): "complete" with the animation's name (std::string) after the
// last cycle of a finite animation; "frame_event" with an armature_frame_event when the
// play head passes a named event of the timeline.
//
// An armature built for a missing skeleton is a placeholder: it plays any animation it
// is asked for during a nominal second, sends "complete", and draws a figure whose pose
// follows the animation's name (see placeholder_figure).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/animatable.h"
#include "platform/display/geometry.h"
#include "platform/display/skeleton/skeleton_data.h"

namespace vesk::platform {

class armature_display;
class texture;
class skeleton_factory;

struct armature_frame_event {
  std::string name;       // the event's name in the timeline
  std::string animation;  // the animation it belongs to
};

// A bone as it stands now.
struct armature_bone {
  std::string name;
  int parent = -1;
  bool visible = true;
  skeleton_transform pose;  // local, after the animation
  matrix2d world;           // bone space to armature space
};

class armature : public animatable, public event_dispatcher, public std::enable_shared_from_this<armature> {
 public:
  static constexpr const char* EVENT_COMPLETE = "complete";
  static constexpr const char* EVENT_FRAME = "frame_event";
  // Length of every animation a placeholder plays.
  static constexpr double kPlaceholderSeconds = 1.0;

  // Pictures per slot and display, resolved by the factory (null: not found).
  using slot_textures = std::vector<std::vector<std::shared_ptr<texture>>>;

  static std::shared_ptr<armature> create(std::shared_ptr<const skeleton_armature_data> in_data,
                                          slot_textures in_textures);
  static std::shared_ptr<armature> create_placeholder(const std::string& in_name, float in_width = 60,
                                                      float in_height = 100);
  ~armature() override;

  const std::string& name() const { return name_; }
  bool is_placeholder() const { return placeholder_; }
  // Size of a placeholder's figure (feet on the origin); nothing changes for a real one.
  void set_placeholder_size(float in_width, float in_height);

  // A tint 0xRRGGBB over everything it draws (white: as is). A placeholder's figure takes
  // it as its body colour; white leaves the colour its name gives.
  uint32_t color() const { return color_; }
  void set_color(uint32_t in_rgb);
  // The node that draws this armature (add it to the tree).
  const std::shared_ptr<armature_display>& display() const { return display_; }

  // Names in package order (empty for a placeholder, which accepts any name).
  std::vector<std::string> animation_names() const;
  bool has_animation(const std::string& in_name) const;
  // Plays from its start; "" plays the first animation. False (nothing changes) for a
  // name the armature lacks.
  bool play(const std::string& in_name = {});
  // Stops where it is; the pose stays.
  void stop();
  bool is_playing() const { return playing_; }
  // The animation played last ("" before the first play), also after it completed.
  const std::string& last_animation_name() const { return last_animation_; }
  // Seconds into the current cycle.
  double current_time() const { return time_; }
  double time_scale() const { return time_scale_; }
  void set_time_scale(double in_scale) { time_scale_ = in_scale > 0 ? in_scale : 0; }

  bool has_slot(const std::string& in_name) const { return find_slot(in_name) >= 0; }
  // Null for an unknown bone.
  const armature_bone* get_bone(const std::string& in_name) const;
  // Hides or shows the pictures of the bone and of every bone below it.
  bool set_bone_visible(const std::string& in_bone, bool in_visible);
  // Shows in_texture in place of the pictures of a slot (by slot name) or of every slot
  // on a bone (by bone name). Null brings the package's pictures back. False when no
  // slot or bone has that name.
  bool set_texture(const std::string& in_slot_or_bone, std::shared_ptr<texture> in_texture);
  // The picture a slot or bone shows now (null when none).
  std::shared_ptr<texture> current_texture(const std::string& in_slot_or_bone) const;

  // Moves the play head (scaled by the time scale), poses the bones and sends events.
  void advance_time(double in_seconds) override;
  // Bounds of what it draws, in the display node's space.
  rectangle bounds() const;

  // Drops the display node (out of its parent, disposed), listeners and pictures.
  void dispose();
  bool is_disposed() const { return disposed_; }

 private:
  friend class armature_display;

  struct slot_state {
    int display = -1;
    uint32_t color = 0xFFFFFFFF;
    std::shared_ptr<texture> override_texture;
  };
  // What the display node draws for one slot.
  struct draw_item {
    const texture* tex = nullptr;
    matrix2d m;          // picture pixels to armature space
    float w = 0, h = 0;  // picture size
    uint32_t color = 0xFFFFFFFF;
  };

  armature() = default;
  void reset_pose();
  void apply_animation(double in_time);
  void update_world();
  void fire_events(double in_from, double in_to, bool in_include_from);
  const std::vector<draw_item>& draw_list();
  int find_slot(const std::string& in_name) const;
  int find_bone(const std::string& in_name) const;
  bool bone_shown(int in_bone) const;

  std::string name_;
  bool placeholder_ = false;
  bool disposed_ = false;
  std::shared_ptr<const skeleton_armature_data> data_;
  slot_textures textures_;
  std::vector<armature_bone> bones_;
  std::vector<slot_state> slots_;
  std::vector<int> draw_order_;
  std::shared_ptr<armature_display> display_;
  float placeholder_width_ = 60, placeholder_height_ = 100;
  uint32_t color_ = 0xFFFFFF;

  const skeleton_animation_data* current_ = nullptr;
  std::string last_animation_;
  double time_ = 0;
  double time_scale_ = 1;
  int cycles_done_ = 0;
  bool playing_ = false;
  bool fresh_start_ = false;
  bool world_dirty_ = true;
  uint64_t play_id_ = 0;
  std::vector<draw_item> draw_items_;
};

}  // namespace vesk::platform
