#pragma once
// Popup kind 68: the unowned item card browsing the drawable records of one equipment
// type and pick kind (highest grade first) with a left and a right arrow, each labelled
// with the 1-based position it leads to. Kind 75 builds on it with a given list.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/brief/equipment_brief_not_have.h"
#include "contents/equipment/ui/brief/util/util_show_type.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::ui::common {
class page_arrow;
}

namespace vesk::contents::equipment::ui::brief {

class equipment_brief_with_arrow : public equipment_brief_not_have {
 public:
  equipment_brief_with_arrow(int in_type, bool in_is_auto_remove);

  // The argument: a json record {"equipment_index" (-1: the first of the list),
  // "equipment_type", "grade_type"}.
  void dispose() override;

  const std::shared_ptr<::vesk::ui::common::page_arrow>& arrows() const { return page_arrow_; }
  const util::util_show_type& list() const { return list_; }

 protected:
  void store_arg(const std::any& in_arg) override;
  bool prepare_show() override;
  bool refresh() override;
  void init_extra() override;

  util::util_show_type list_;

 private:
  void refresh_arrows();
  void on_arrow(int in_position);

  int32_t equipment_type_ = -1;
  int32_t grade_type_ = -1;
  std::shared_ptr<::vesk::ui::common::page_arrow> page_arrow_;
  platform::listener_handle arrow_listener_;
};

}  // namespace vesk::contents::equipment::ui::brief
