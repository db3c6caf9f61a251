#pragma once
// One entry of a sort control's drop list: a button with its kind's caption; the entry of
// the current kind is disabled (the selected texture at full alpha, caption dimmed). A
// press sends "click" with the kind. Owned by its list.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::common::align_btn {

class align_list_btn : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr float CURRENT_CAPTION_ALPHA = 0.3f;

  static std::shared_ptr<align_list_btn> create(int in_type, const std::string& in_caption,
                                                const std::shared_ptr<platform::texture>& in_normal,
                                                const std::shared_ptr<platform::texture>& in_selected,
                                                bool in_is_current);
  int type() const { return type_; }
  bool is_current() const { return is_current_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& caption() const { return txt_; }
  void dispose() override;

 protected:
  explicit align_list_btn(int in_type) : type_(in_type) {}

 private:
  void build(const std::string& in_caption, const std::shared_ptr<platform::texture>& in_normal,
             const std::shared_ptr<platform::texture>& in_selected, bool in_is_current);
  int type_;
  bool is_current_ = false;
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::ui::common::align_btn
