#pragma once
// Popup kind 81: a ring pet of the table on the unowned card with its description lines
// and a close button; a tap outside closes it. Kind 84 builds on it with a browse list.
// Made by the popup manager on first use, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
}
namespace vesk::contents::equipment::ui::ring_pet::contents {
class ring_pet_content_not_have;
}

namespace vesk::contents::equipment::ui::ring_pet::brief {

class ring_pet_brief_not_have : public ::vesk::ui::popup::gpu::popup {
 public:
  ring_pet_brief_not_have(int in_type, bool in_is_auto_remove);

  // The argument: the ring pet table index (int32_t or a json number), kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t ring_pet_index() const { return ring_pet_index_; }
  const std::shared_ptr<contents::ring_pet_content_not_have>& view() const { return view_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  bool refresh() override;
  virtual void store_arg(const std::any& in_arg);
  virtual void prepare_show() {}
  virtual void init_extra() {}
  // Whether the card carries its description lines.
  virtual bool is_show_desc() const { return true; }
  void on_close();

  int32_t ring_pet_index_ = -1;
  std::shared_ptr<contents::ring_pet_content_not_have> view_;

 private:
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
