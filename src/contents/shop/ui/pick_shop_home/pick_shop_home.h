#pragma once
// The entrance to the gacha (kind 33): a short description and two gates, equipment on
// the left and pets on the right; a gate opens the pick shop (kind 23) on its page, and the
// pick shop closes this home once it has finished appearing. Answers the equipment and
// pet-take tutorials by pointing at the gates. Owned by the popup manager; disposed after
// every hide.
#include <any>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::shop::ui::pick_shop_home {

class gate_abstract;

class pick_shop_home : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 1100;
  static constexpr double HEIGHT = 620;
  static constexpr int TUTORIAL_PET_TAKE_1 = 4;
  static constexpr int TUTORIAL_PET_TAKE_2 = 5;
  static constexpr int TUTORIAL_EQUIPMENT = 13;
  static constexpr int STATE_FIND_GATE_EQUIPMENT = 48;
  // The window a tap on either gate opens, on the gate's page.
  static constexpr unsigned GATE_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PICK_SHOP;

  pick_shop_home(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<gate_abstract>& equipment_gate() const { return gate_equipment_; }
  const std::shared_ptr<gate_abstract>& pet_gate() const { return gate_pet_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  void on_gate(int in_tab);
  void on_close();
  void on_tutorial_state(const platform::common_event& in_event);

  std::shared_ptr<platform::image> img_desc_bg_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_close_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<gate_abstract> gate_equipment_;
  std::shared_ptr<gate_abstract> gate_pet_;
  platform::listener_handle equipment_listener_;
  platform::listener_handle pet_listener_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::shop::ui::pick_shop_home
