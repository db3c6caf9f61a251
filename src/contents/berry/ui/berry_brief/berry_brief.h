#pragma once
// The berry window (popup kind 64), opened with a berry's inventory index from the berry
// box of the dungeon selection: the berry's icon, name and what it raises, and the button
// that eats it after a confirmation. An index without a berry closes the window at once.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popups/slot_brief/slot_brief.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::berry::ui::berry_brief {

class berry_brief : public ::vesk::ui::popups::slot_brief::slot_brief {
 public:
  static constexpr double WIDTH = 480;
  static constexpr double HEIGHT = 360;

  berry_brief(int in_type, bool in_is_auto_remove);
  ~berry_brief() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_take();

  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_take() const { return btn_take_; }

 protected:
  void init_contents() override;
  bool refresh() override;

 private:
  void take();

  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_take_;
};

}  // namespace vesk::contents::berry::ui::berry_brief
