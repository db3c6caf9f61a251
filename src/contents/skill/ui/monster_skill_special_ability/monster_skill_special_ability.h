#pragma once
// The special abilities of a monster skill's monster (kind 124): one line per ability
// with the skill level that unlocks it, those reached at the learned level in gold with
// a check mark. Opened with the skill index; made on show, disposed after hiding.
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

namespace vesk::contents::skill::ui::monster_skill_special_ability {

class monster_skill_special_ability : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 620;
  static constexpr double HEIGHT = 420;
  static constexpr int LINES = 5;
  static constexpr uint32_t COLOR_REACHED = 0xFFCC33;
  static constexpr uint32_t COLOR_LOCKED = 0x999999;
  monster_skill_special_ability(int in_type, bool in_is_auto_remove);
  ~monster_skill_special_ability() override;
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_close();

  int32_t skill_index() const { return skill_index_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& line(int in_i) const;
  const std::shared_ptr<platform::image>& check(int in_i) const;

 protected:
  void init() override;
  void init_contents() override;

 private:
  bool fill();

  int32_t skill_index_ = -1;
  std::shared_ptr<platform::image> img_symbol_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<::vesk::ui::common::special_ability::ability_group> lines_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::skill::ui::monster_skill_special_ability
