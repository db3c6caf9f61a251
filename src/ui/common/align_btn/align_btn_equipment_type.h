/*
 * Declares a control that reuses the sort button to pick one equipment type; the type arrives as
 * the kind in the "refresh" event.
 */
#pragma once
// The equipment type filter of the option reset screen: its kind is the type shown.
#include "ui/common/align_btn/align_btn_abstract.h"

namespace vesk::ui::common::align_btn {

class align_btn_equipment_type : public align_btn_abstract {
 public:
  // Ids must stay distinct: add_type() with an id already in use replaces the earlier caption.
  // Weapon, as 0, is what reset() selects by default.
  static constexpr int TYPE_WEAPON = 0;
  static constexpr int TYPE_SHIELD = 1;
  static constexpr int TYPE_RING = 2;
  static constexpr int TYPE_ARMOR = 3;
  static std::shared_ptr<align_btn_equipment_type> create(const std::shared_ptr<platform::texture>& in_align_tex,
                                                          const std::shared_ptr<platform::texture>& in_sort_tex,
                                                          const std::shared_ptr<platform::texture>& in_selected_tex,
                                                          const std::shared_ptr<platform::texture>& in_normal_tex);

 protected:
  // Protected so that objects come from create(), which also builds the parts.
  align_btn_equipment_type() = default;
  void init_types() override;
};

}  // namespace vesk::ui::common::align_btn
