#pragma once
// The figure a placeholder armature draws: a small body (head, torso, arm, legs and a
// shadow) standing on the origin and facing +x, posed by the animation it plays so that
// a fight on placeholders can be followed: idle bobs, walk swings its legs, attack
// lunges, hit recoils with a flash, dead falls and fades. A plain value: the armature
// asks it for its parts each time the play head moves.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace vesk::platform {

class placeholder_figure {
 public:
  enum class pose { idle, walk, attack, hit, dead };

  // Which pose an animation name stands for ("normal", "walk", "attack", "damaged",
  // "disappear", ... and the plain names "idle", "move", "hurt", "die").
  static pose pose_of(const std::string& in_animation);

  struct part {
    bool round = false;  // a disc, else a box
    matrix2d m;          // the unit square (0..1, 0..1) to armature space
    uint32_t rgba = 0xFFFFFFFF;
  };
  // The figure of in_width x in_height at in_share (0..1) through the animation, in
  // in_body_rgb (0xRRGGBB).
  static std::vector<part> parts(pose in_pose, float in_share, float in_width, float in_height, uint32_t in_body_rgb);
};

}  // namespace vesk::platform
