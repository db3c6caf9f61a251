#pragma once
// The disassembly popup (kind 48): one owned item, the ingredients its grade may give,
// and after the player disassembles it the ingredients received with a confirm button.
// Opened with the item's inventory index; closes at once without an item. While the
// equipment tutorial runs it points the tutorial at its disassemble and confirm buttons
// and reports the show, the disassembly and the confirm. Made on show, disposed after
// hiding.
#include <any>
#include <memory>

#include "contents/equipment/ui/disassemble/disassemble_popup.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::ui::common::pic {
class pic_equipment_with_bg;
}

namespace vesk::contents::equipment::ui::disassemble {

class equipment_disassemble : public disassemble_popup {
 public:
  static constexpr int TUTORIAL_TYPE_EQUIPMENT = 13;
  // The tutorial's requests this popup answers.
  static constexpr int STATE_FIND_CONFIRM_BTN = 39;
  static constexpr int STATE_FIND_DISASSEMBLE_BTN_IN_DISASSEMBLE_POPUP = 50;

  equipment_disassemble(int in_type, bool in_is_auto_remove);
  ~equipment_disassemble() override;

  // The argument: the inventory index (int or double).
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // False when the inventory has no such item or the item lacks its records.
  bool refresh() override;

  void on_disassemble() override;
  void on_confirm() override;

  const std::shared_ptr<common::lv_equipment_reinforcement>& lv_badge() const { return lv(); }

 protected:
  void init() override;
  void init_contents() override;
  void on_shown() override;

 private:
  void on_tutorial_state(int in_state);

  std::shared_ptr<vesk::ui::common::pic::pic_equipment_with_bg> pic_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::equipment::ui::disassemble
