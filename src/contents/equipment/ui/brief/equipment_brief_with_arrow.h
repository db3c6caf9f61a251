#pragma once
// Popup kind 68: the unowned item card browsing the drawable records of one equipment
// type and pick kind (highest grade first) with a left and a right arrow, each labelled
// with the 1-based position it leads to. Kind 75 builds on it with a given list.
#include <any>
#include <cstdint>

#include "contents/equipment/ui/brief/equipment_brief_not_have.h"
#include "contents/equipment/ui/brief/util/util_show_type.h"

namespace vesk::contents::equipment::ui::brief {

class equipment_brief_with_arrow : public browse_brief<equipment_brief_not_have, util::util_show_type> {
 public:
  // The argument: a json record {"equipment_index" (-1: the first of the list),
  // "equipment_type", "grade_type"}.
  equipment_brief_with_arrow(int in_type, bool in_is_auto_remove);
  void dispose() override;

 protected:
  void store_arg(const std::any& in_arg) override;
  bool prepare_show() override;

 private:
  int32_t equipment_type_ = -1;
  int32_t grade_type_ = -1;
};

}  // namespace vesk::contents::equipment::ui::brief
