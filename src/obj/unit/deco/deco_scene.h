#pragma once
// The decoration scene of a unit: the stone some units wear (a skeletal decoration).
// Made by the unit in its init; takes no touches.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::obj::unit::deco {

class deco_scene : public platform::display_object_container {
 public:
  static constexpr const char* STONE_FILE = "skeleton/character/unit_stone";
  static constexpr const char* STONE_ARMATURE = "unit_stone";
  static constexpr double STONE_X = -140;
  static constexpr double STONE_Y = -220;

  static std::shared_ptr<deco_scene> create();
  // Only once.
  bool init_stone();
  // Clears the stone and releases its armature from the skeleton cache; false without one.
  bool clear_stone();
  const std::shared_ptr<::vesk::ui::gpu::decoration>& stone() const { return stone_; }
  void dispose() override;

 protected:
  deco_scene() = default;

 private:
  std::shared_ptr<::vesk::ui::gpu::decoration> stone_;
};

}  // namespace vesk::obj::unit::deco
