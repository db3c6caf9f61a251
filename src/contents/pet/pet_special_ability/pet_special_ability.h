#pragma once
// The special abilities of one pet (kind 113), opened with the pet index: the abilities
// that switch on at a pet level, then those that switch on at a reinforcement level, each
// line coloured and checked once the owned pet has reached it (never for a pet not
// owned). It shows the levels as they were when it opened. A pet without a record or base
// stat closes it at once. Made on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::ui::common::special_ability {
class ability_group;
}

namespace vesk::contents::pet::pet_special_ability {

class pet_special_ability : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 660;
  static constexpr double HEIGHT = 520;
  static constexpr double ABILITY_POS_Y = 170;
  static constexpr uint32_t COLOR_LEVEL = 0xFFCC33;
  static constexpr uint32_t COLOR_REINFORCEMENT = 0x33CCCC;

  pet_special_ability(int in_type, bool in_is_auto_remove);
  ~pet_special_ability() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void on_close();
  void dispose() override;

  int32_t pet_index() const { return pet_index_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<::vesk::ui::common::special_ability::ability_group>& level_group() const {
    return level_group_;
  }
  const std::shared_ptr<::vesk::ui::common::special_ability::ability_group>& reinforcement_group() const {
    return reinforcement_group_;
  }

 protected:
  void init() override;
  void init_contents() override;

 private:
  int32_t pet_index_ = -1;
  std::shared_ptr<platform::image> img_symbol_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<::vesk::ui::common::special_ability::ability_group> level_group_;
  std::shared_ptr<::vesk::ui::common::special_ability::ability_group> reinforcement_group_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::pet::pet_special_ability
