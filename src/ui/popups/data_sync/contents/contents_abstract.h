#pragma once
// Base of the device-link wizard's pages: a title line, an optional back arrow, and the
// "event_show" event (payload: the next page type) that asks the wizard for a page.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::data_sync::contents {

class contents_abstract : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 560;

  // A page of type 3, 5 or 6; null for any other type.
  static std::shared_ptr<contents_abstract> make(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);

  int type() const { return type_; }
  const std::shared_ptr<platform::button>& btn_back() const { return btn_back_; }
  const std::shared_ptr<util::gpu::text_button>& btn_main() const { return btn_main_; }
  void dispatch_show(int in_type);
  void dispose() override;

 protected:
  explicit contents_abstract(int in_type) : type_(in_type) {}
  virtual void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_btn_back(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  virtual void onClickBack() {}
  void add_text(double in_y, double in_h, const std::string& in_text, const std::string& in_align = "center");
  // The page's one main button: asks for in_next (or runs in_action when in_next < 0).
  void init_main_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_texture,
                     const std::string& in_caption, double in_y, int in_next);

  std::shared_ptr<platform::text_field> txt_title_;
  std::vector<std::shared_ptr<platform::text_field>> txt_vec_;
  std::shared_ptr<platform::button> btn_back_;
  std::shared_ptr<util::gpu::text_button> btn_main_;

 private:
  int type_;
};

}  // namespace vesk::ui::popups::data_sync::contents
