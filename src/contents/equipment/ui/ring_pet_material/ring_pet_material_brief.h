#pragma once
// The ring pet material's detail (popup kind 88, no argument): its picture over the
// ingredient slot frame, its name, the owned count (read when shown), what it is for and
// where to get it. Opened by the reward detail of reward type 19.
#include <any>
#include <memory>

#include "contents/equipment/ui/screen_popup.h"

namespace vesk::platform {
class image;
}
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::equipment::ui::ring_pet_material {

class ring_pet_material_brief : public screen_popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 420;

  ring_pet_material_brief(int in_type, bool in_is_auto_remove);
  ~ring_pet_material_brief() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic>& picture() const { return pic_; }

 protected:
  void init_contents() override;
  bool refresh() override;

 private:
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_take_way_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet_material
