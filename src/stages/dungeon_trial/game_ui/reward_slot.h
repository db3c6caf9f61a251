#pragma once
// The trial HUD's ring-pet material slot: a 60 x 60 frame with the material's picture and
// the run's count (0 at start). add_count grows the count for index 0 only and values of
// 1 or more; reset puts it back to 0. Fades in with the HUD, hides with it.
#include <cstdint>
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::stages::dungeon_trial::game_ui {

class reward_slot : public ui::common::ui_sprite {
 public:
  static constexpr double SIZE = 60;
  static constexpr int32_t REWARD_TYPE = 19;
  static constexpr int32_t REWARD_INDEX = 0;

  static std::shared_ptr<reward_slot> create();
  bool add_count(int32_t in_index, int32_t in_value);
  bool reset();
  int32_t count() const { return count_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  void dispose() override;

 protected:
  reward_slot() = default;

 private:
  void build();
  void refresh_text();
  int32_t count_ = 0;
  std::shared_ptr<platform::image> img_frame_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_count_;
};

}  // namespace vesk::stages::dungeon_trial::game_ui
