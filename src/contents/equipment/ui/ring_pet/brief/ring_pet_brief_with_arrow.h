#pragma once
// Popup kind 84: the unowned ring pet card browsing the normal ring pet and the unique
// ring pets of a draw pool with a left and a right arrow (wrapping, each labelled with
// the 1-based position it leads to).
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"
#include "contents/equipment/ui/ring_pet/brief/util_show_type.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::ui::common {
class page_arrow;
}

namespace vesk::contents::equipment::ui::ring_pet::brief {

class ring_pet_brief_with_arrow : public ring_pet_brief_not_have {
 public:
  ring_pet_brief_with_arrow(int in_type, bool in_is_auto_remove);

  // The argument: a json record {"ring_pet_index" (-1: the head of the list),
  // "composition_type"}.
  void dispose() override;

  const std::shared_ptr<::vesk::ui::common::page_arrow>& arrows() const { return page_arrow_; }
  const util_show_type& list() const { return list_; }

 protected:
  void store_arg(const std::any& in_arg) override;
  void prepare_show() override;
  bool refresh() override;
  void init_extra() override;

 private:
  void refresh_arrows();
  void on_arrow(int in_position);

  util_show_type list_;
  int32_t composition_type_ = -1;
  std::shared_ptr<::vesk::ui::common::page_arrow> page_arrow_;
  platform::listener_handle arrow_listener_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
