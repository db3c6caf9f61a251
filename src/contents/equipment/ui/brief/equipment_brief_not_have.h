#pragma once
// Popup kind 39: one equipment record in the unowned item card, with its set effect
// button (SET records, while the set effect popup is not shown) and a close button.
// The browsing popups 68 and 75 build on it. Made by the popup manager on first use,
// disposed after hiding.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/brief/card_brief.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::equipment::ui::brief {

class equipment_brief_not_have : public unowned_brief<contents::equipment_content_not_have> {
 public:
  // The argument: the equipment index (int32_t, or a json number), kept when given.
  equipment_brief_not_have(int in_type, bool in_is_auto_remove);
  void dispose() override;

  int32_t equipment_index() const { return index_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_set() const { return btn_set_; }

 protected:
  std::shared_ptr<contents::equipment_content_not_have> make_view() override;
  void init_foot() override;
  bool refresh() override;

 private:
  void on_set_effect();
  void refresh_set_btn();

  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_set_;
};

}  // namespace vesk::contents::equipment::ui::brief
