#pragma once
// The boss material's detail (popup kind 62), opened with the material index: picture,
// name, owned count, which boss drops it and where that boss is met. An index without a
// record closes the popup at once.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popups/slot_brief/slot_brief.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::material::ui::material_brief {

class material_brief : public ::vesk::ui::popups::slot_brief::slot_brief {
 public:
  static constexpr double WIDTH = 540;
  static constexpr double HEIGHT = 480;

  material_brief(int in_type, bool in_is_auto_remove);
  ~material_brief() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<platform::text_field>& txt_take_way() const { return txt_take_way_; }
  const std::shared_ptr<platform::text_field>& txt_take_path() const { return txt_take_path_; }

 protected:
  void init_contents() override;
  bool refresh() override;

 private:
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<platform::text_field> txt_take_way_title_;
  std::shared_ptr<platform::text_field> txt_take_way_;
  std::shared_ptr<platform::text_field> txt_take_path_title_;
  std::shared_ptr<platform::text_field> txt_take_path_;
};

}  // namespace vesk::contents::material::ui::material_brief
