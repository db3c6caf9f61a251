#pragma once
// The disassembly popup (kind 48): one owned item, the ingredients its grade may give,
// and after the player disassembles it the ingredients received with a confirm button.
// Opened with the item's inventory index; closes at once without an item. While the
// equipment tutorial runs it points the tutorial at its disassemble and confirm buttons
// and reports the show, the disassembly and the confirm. Made on show, disposed after
// hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::common::pic {
class pic_equipment_with_bg;
}
namespace vesk::contents::equipment::ui::common {
class lv_equipment_reinforcement;
}

namespace vesk::contents::equipment::ui::disassemble {

namespace ingredient {
class ingredient_group;
}

class equipment_disassemble : public vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 460;
  static constexpr double HEIGHT = 470;
  static constexpr int TUTORIAL_TYPE_EQUIPMENT = 13;
  // The tutorial's requests this popup answers.
  static constexpr int STATE_FIND_CONFIRM_BTN = 39;
  static constexpr int STATE_FIND_DISASSEMBLE_BTN_IN_DISASSEMBLE_POPUP = 50;

  equipment_disassemble(int in_type, bool in_is_auto_remove);
  ~equipment_disassemble() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // False when the inventory has no such item or the item lacks its records.
  bool refresh() override;

  void on_disassemble();
  void on_confirm();
  void on_close();

  int32_t inventory_index() const { return inventory_index_; }
  const std::shared_ptr<ingredient::ingredient_group>& row() const { return row_; }
  const std::shared_ptr<common::lv_equipment_reinforcement>& lv_badge() const { return lv_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_caption() const { return txt_caption_; }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_disassemble() const { return btn_disassemble_; }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_tutorial_state(int in_state);

  int32_t inventory_index_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<vesk::ui::common::pic::pic_equipment_with_bg> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<ingredient::ingredient_group> row_;
  std::shared_ptr<common::lv_equipment_reinforcement> lv_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_disassemble_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_confirm_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::equipment::ui::disassemble
