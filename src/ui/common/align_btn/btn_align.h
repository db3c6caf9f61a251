#pragma once
// The sort control's kind button: a button of the kind-button texture at (0, -15) with
// the current kind's caption; a tap sends "click". Owned by its control.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::common::align_btn {

class btn_align : public platform::display_object_container {
 public:
  // The size of a stand-in face (the art's).
  static constexpr int STAND_IN_W = 92;
  static constexpr int STAND_IN_H = 58;
  static constexpr const char* EVENT_CLICK = "click";

  static std::shared_ptr<btn_align> create(const std::shared_ptr<platform::texture>& in_texture);
  void set_caption(const std::string& in_text);
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& caption() const { return txt_; }
  void dispose() override;

 protected:
  btn_align() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_texture);
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::ui::common::align_btn
