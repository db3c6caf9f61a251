#pragma once
// Base of the windows with a plain frame (the equipment album, set effect, choice and
// pick windows, the ingredient windows): loads the window's own atlas behind the loading
// circle, builds the frame with a title line and the close button of the common atlas,
// and closes once per show with the click sound. The popup manager owns each window; it
// is disposed after hiding.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::ui::common {

class framed_popup : public ::vesk::ui::popup::gpu::popup {
 public:
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  // The close press: click sound, then hide; ignored after the first until the next show.
  void close();
  void dispose() override;

 protected:
  framed_popup(int in_type, bool in_is_auto_remove, std::string in_atlas_file, std::string in_atlas_folder,
               bool in_use_base_url = false);
  void init() override;
  // The frame "bg" of the atlas at the given size, a title line across its top and the
  // close button at its top right; call first in init_contents, after init_group.
  void build_frame(double in_width, double in_height, const std::string& in_title);
  // A button of the window's atlas with a caption; the press runs in_fn on the live window.
  template <class T, class F>
  std::shared_ptr<platform::button> add_btn(const std::string& in_texture, const std::string& in_caption, double in_x,
                                            double in_y, double in_width, double in_height, F in_fn);
  std::shared_ptr<platform::button> make_btn(const std::string& in_texture, const std::string& in_caption, double in_x,
                                             double in_y, double in_width, double in_height,
                                             std::function<void()> in_fn);

  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<platform::text_field> txt_title_;

 private:
  std::string atlas_file_;
  std::string atlas_folder_;
  bool use_base_url_ = false;
};

template <class T, class F>
std::shared_ptr<platform::button> framed_popup::add_btn(const std::string& in_texture, const std::string& in_caption,
                                                        double in_x, double in_y, double in_width, double in_height,
                                                        F in_fn) {
  std::weak_ptr<T> weak = self<T>();
  return make_btn(in_texture, in_caption, in_x, in_y, in_width, in_height, [weak, in_fn] {
    if (auto s = weak.lock(); s && !s->is_disposed()) in_fn(*s);
  });
}

}  // namespace vesk::ui::common
