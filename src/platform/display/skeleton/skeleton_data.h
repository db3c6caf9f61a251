#pragma once
// The parsed content of a skeleton package (".skpk", layout in docs/formats.md): the
// package's own texture atlas and one or more armatures, each a bone tree, slots that
// show pictures on bones, and animations of bone and slot timelines with named events.
// Plain values, shared read-only by every armature built from them.
#include <cstdint>
#include <string>
#include <vector>

namespace vesk::platform {

// Local placement: translate, rotate (degrees, clockwise on screen), scale.
struct skeleton_transform {
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  bool operator==(const skeleton_transform&) const = default;
};

struct skeleton_bone_data {
  std::string name;
  int parent = -1;  // index of an earlier bone, -1 for a root
  skeleton_transform transform;
  bool operator==(const skeleton_bone_data&) const = default;
};

// A picture a slot can show: a region of the package atlas by name, placed in the bone's
// space; the pivot (shares 0..1 of the picture's size) sits at the transform's origin.
struct skeleton_display_data {
  std::string texture_name;
  skeleton_transform transform;
  float pivot_x = 0.5f, pivot_y = 0.5f;
  bool operator==(const skeleton_display_data&) const = default;
};

struct skeleton_slot_data {
  std::string name;
  int bone = 0;
  int default_display = 0;      // -1: shows nothing
  uint32_t color = 0xFFFFFFFF;  // 0xRRGGBBAA multiplied into the picture
  int draw_order = 0;           // lower draws first (further back)
  std::vector<skeleton_display_data> displays;
  bool operator==(const skeleton_slot_data&) const = default;
};

// Bone keys are offsets from the bone's own transform: translate adds (a = x, b = y),
// rotate adds degrees (a), scale multiplies (a = x, b = y). Linear between keys.
enum class bone_timeline_kind : uint8_t { translate = 0, rotate = 1, scale = 2 };
struct skeleton_bone_key {
  float time = 0, a = 0, b = 0;
  bool operator==(const skeleton_bone_key&) const = default;
};
struct skeleton_bone_timeline {
  int bone = 0;
  bone_timeline_kind kind = bone_timeline_kind::translate;
  std::vector<skeleton_bone_key> keys;
  bool operator==(const skeleton_bone_timeline&) const = default;
};

// Slot keys: the display index shown from the key on (display), or a colour reached
// linearly by channel (colour).
enum class slot_timeline_kind : uint8_t { display = 0, color = 1 };
struct skeleton_slot_key {
  float time = 0;
  int display = 0;
  uint32_t color = 0xFFFFFFFF;
  bool operator==(const skeleton_slot_key&) const = default;
};
struct skeleton_slot_timeline {
  int slot = 0;
  slot_timeline_kind kind = slot_timeline_kind::display;
  std::vector<skeleton_slot_key> keys;
  bool operator==(const skeleton_slot_timeline&) const = default;
};

struct skeleton_event_key {
  float time = 0;
  std::string name;
  bool operator==(const skeleton_event_key&) const = default;
};

struct skeleton_animation_data {
  std::string name;
  float duration = 0;  // seconds
  int play_times = 1;  // cycles per play; 0 loops until stopped (and never completes)
  std::vector<skeleton_bone_timeline> bone_timelines;
  std::vector<skeleton_slot_timeline> slot_timelines;
  std::vector<skeleton_event_key> events;  // in time order
  bool operator==(const skeleton_animation_data&) const = default;
};

struct skeleton_armature_data {
  std::string name;
  std::vector<skeleton_bone_data> bones;
  std::vector<skeleton_slot_data> slots;
  std::vector<skeleton_animation_data> animations;
  bool operator==(const skeleton_armature_data&) const = default;
};

struct skeleton_package {
  // The package's own atlas: TextureAtlas XML and the PNG it describes (both empty: none).
  std::string atlas_xml;
  std::vector<uint8_t> atlas_png;
  std::vector<skeleton_armature_data> armatures;
  bool operator==(const skeleton_package&) const = default;
};

}  // namespace vesk::platform
