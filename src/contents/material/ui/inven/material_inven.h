#pragma once
// The developer material catalogue (popup kind 1001, no opener): every boss material
// with its count; in a test build a tap adds one. Taps outside do not close it.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::material::ui::inven {

namespace list {
class list;
}

class material_inven : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 860;
  static constexpr double HEIGHT = 600;

  material_inven(int in_type, bool in_is_auto_remove);
  ~material_inven() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_close();
  std::shared_ptr<list::list> grid() const;
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::material::ui::inven
