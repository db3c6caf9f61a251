#pragma once
// The small badge button: exclamation mark, question mark, big question mark, or a plain
// badge with a short caption; pictures from the shared "common" atlas. Without a
// callback it cannot be tapped.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::ui::common {

class alarm : public platform::display_object_container {
 public:
  static constexpr int TYPE_EXCLAMATION = 0;
  static constexpr int TYPE_QUESTION = 1;
  static constexpr int TYPE_QUESTION_BIG = 2;

  static std::shared_ptr<alarm> create(const std::string& in_caption, std::function<void()> in_callback,
                                       int in_type = -1);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  alarm() = default;

 private:
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_;
  std::function<void()> callback_;
};

}  // namespace vesk::ui::common
