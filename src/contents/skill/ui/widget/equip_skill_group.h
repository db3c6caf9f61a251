#pragma once
// The row of the four equipped skills of one skill set (passive slot first) on the skill
// cards, its cells, and the switch of the current normal skill set. A tap on a filled
// cell selects it and sends "show_skill_detail"; the selected cell offers to unequip.
// Owned by the card that shows them; the card wires the skill events to refresh().
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class texture_atlas;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_skill;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::skill::ui::widget {

class equip_skill : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 110;
  equip_skill(int32_t in_slot, const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_set_index);
  void build();
  bool refresh();
  bool reset();
  // False for an empty cell.
  bool select();
  bool unselect();
  // What a completed touch on the picture does.
  void on_tap();
  void on_unequip();
  int32_t slot() const { return slot_; }
  int32_t skill_index() const { return skill_index_; }
  bool is_selected() const { return is_selected_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic_skill>& pic() const { return pic_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_unequip() const { return btn_unequip_; }
  void dispose() override;

 private:
  int32_t slot_;
  int32_t set_index_;
  int32_t skill_index_ = -1;
  bool is_selected_ = false;
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<::vesk::ui::common::pic::pic_skill> pic_;
  std::shared_ptr<platform::text_field> txt_passive_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_unequip_;
  platform::listener_handle touch_;
};

class equip_skill_group : public platform::display_object_container {
 public:
  // Slots left to right: the passive slot first.
  static constexpr std::array<int32_t, 4> ORDER = {3, 0, 1, 2};
  equip_skill_group(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_set_index);
  void build();
  bool refresh();
  bool refresh_item(int32_t in_skill_index);
  bool refresh_item_using_slot(int32_t in_slot);
  bool unselect();
  // The cell of a slot, null for none.
  equip_skill* get_item_using_slot(int32_t in_slot) const;
  const std::array<std::shared_ptr<equip_skill>, 4>& items() const { return items_; }
  void dispose() override;

 private:
  void on_click(equip_skill* in_cell);

  std::shared_ptr<platform::texture_atlas> atlas_;
  int32_t set_index_;
  std::array<std::shared_ptr<equip_skill>, 4> items_;
  std::array<platform::listener_handle, 4> listeners_;
  equip_skill* selected_ = nullptr;
};

// The switch of the current normal skill set: left and right wrap between sets 1 and 3.
class set_change : public platform::display_object_container {
 public:
  static constexpr int32_t MAX_INDEX = 2;
  explicit set_change(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void build();
  void on_left();
  void on_right();
  int32_t set_index() const { return set_index_; }
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 private:
  void apply(int32_t in_index);

  std::shared_ptr<platform::texture_atlas> atlas_;
  int32_t set_index_ = 0;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_;
  std::shared_ptr<platform::button> btn_left_;
  std::shared_ptr<platform::button> btn_right_;
};

}  // namespace vesk::contents::skill::ui::widget
