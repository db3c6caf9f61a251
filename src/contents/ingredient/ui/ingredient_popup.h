#pragma once
// Base of the ingredient windows: loads the window's own atlas behind the loading
// circle, builds its frame with a title line and the close button of the common atlas,
// and closes once per show with the click sound. Owned by the popup manager; disposed
// after hiding.
#include <memory>
#include <string>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::ingredient::ui {

class ingredient_popup : public ::vesk::ui::popup::gpu::popup {
 public:
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  void close();
  void dispose() override;

 protected:
  ingredient_popup(int in_type, bool in_is_auto_remove, std::string in_atlas_file, std::string in_atlas_folder);
  void init() override;
  // The frame "bg" at the given size, the title line and the close button.
  void build_frame(double in_width, double in_height, const std::string& in_title);

 private:
  std::string atlas_file_;
  std::string atlas_folder_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::ingredient::ui
