#pragma once
// Fixed artifact numbers: the tutorial's artifact, the picture size and text colours.
#include <cstdint>

namespace vesk::contents::artifact::logic {

struct artifact_enum {
  static constexpr int INDEX_FOR_TUTO = 0;
  static constexpr int INDEX_CARIB = 60;
  static constexpr int PIC_WIDTH = 98;
  static constexpr int PIC_HEIGHT = 98;
  static constexpr uint32_t TXT_COLOR_NORMAL = 0xCC00FF;
  static constexpr uint32_t TXT_COLOR_SPECIAL = 0xFFFFFF;
  // The artifact tutorial, which buys INDEX_FOR_TUTO for free.
  static constexpr int TUTORIAL_TYPE = 12;
};

}  // namespace vesk::contents::artifact::logic
