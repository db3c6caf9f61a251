#pragma once
// The results a visual component's move answers (the names the list screens use).
#include "ui/gpu/visual_component.h"

namespace vesk::ui::gpu {

struct visual_component_enum {
  // Rows were brought in, then the end was met; the position was set back to the end.
  static constexpr unsigned MOVE_RESULT_FAIL = visual_component::RESULT_END_AFTER_MOVE;
  // The move stayed inside the content.
  static constexpr unsigned MOVE_RESULT_OK = visual_component::RESULT_MOVED;
  // Already at the end: nothing came in and the position was set back to the end.
  static constexpr unsigned MOVE_RESULT_FAIL_ALREADY_END = visual_component::RESULT_END;
};

}  // namespace vesk::ui::gpu
