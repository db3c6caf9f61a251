#pragma once
// Popup kind 85: one owned ring pet and the range of ingredients it may yield; one tap
// on the action button breaks it down at once (no confirmation), then the popup shows
// the ingredients gained and a button that closes it. Opened with the inventory index;
// built on each show and disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_ring_pet_with_bg;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::ui::common {
class lv_equipment_reinforcement;
}

namespace vesk::contents::equipment::ui::ring_pet::disassemble {

class ring_pet_ingredient_group;

class ring_pet_disassemble : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 460;
  static constexpr double HEIGHT = 470;

  ring_pet_disassemble(int in_type, bool in_is_auto_remove);

  // The argument: the inventory index (int32_t), kept when given.
  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;

  int32_t inventory_index() const { return inventory_index_; }
  const std::shared_ptr<ring_pet_ingredient_group>& row() const { return row_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_caption() const { return txt_caption_; }
  const std::shared_ptr<common::lv_equipment_reinforcement>& lv() const { return lv_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_disassemble() const { return btn_disassemble_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_disassemble();
  void on_close();

  int32_t inventory_index_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<::vesk::ui::common::pic::pic_ring_pet_with_bg> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<common::lv_equipment_reinforcement> lv_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<ring_pet_ingredient_group> row_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_disassemble_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::disassemble
