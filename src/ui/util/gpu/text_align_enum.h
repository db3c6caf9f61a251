#pragma once
// The alignment names every text maker of the display kit accepts.
namespace vesk::ui::util::gpu {

struct text_align_enum {
  static constexpr const char* LEFT = "left";
  static constexpr const char* CENTER = "center";
  static constexpr const char* RIGHT = "right";
  static constexpr const char* TOP = "top";
  static constexpr const char* BOTTOM = "bottom";
};

}  // namespace vesk::ui::util::gpu
