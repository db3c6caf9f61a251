#pragma once
// Popup kind 39: one equipment record in the unowned item card, with its set effect
// button (SET records, while the set effect popup is not shown) and a close button.
// The browsing popups 68 and 75 build on it. Made by the popup manager on first use,
// disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::ui::contents {
class equipment_content_not_have;
}

namespace vesk::contents::equipment::ui::brief {

class equipment_brief_not_have : public ::vesk::ui::popup::gpu::popup {
 public:
  equipment_brief_not_have(int in_type, bool in_is_auto_remove);

  // The argument: the equipment index (int32_t, or a json number), kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t equipment_index() const { return equipment_index_; }
  const std::shared_ptr<contents::equipment_content_not_have>& view() const { return view_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_set() const { return btn_set_; }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  bool refresh() override;
  // Reads the kind's argument; false leaves the stored fields.
  virtual void store_arg(const std::any& in_arg);
  // The browsing kinds build their list here; false closes the popup at once.
  virtual bool prepare_show() { return true; }
  // The browsing kinds add their arrows here.
  virtual void init_extra() {}
  void on_close();

  int32_t equipment_index_ = -1;
  std::shared_ptr<contents::equipment_content_not_have> view_;

 private:
  void on_set_effect();
  void refresh_set_btn();

  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_set_;
};

}  // namespace vesk::contents::equipment::ui::brief
