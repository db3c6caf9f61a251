#pragma once
// A tab of the guide: an invisible button over the tab's width with its centred caption
// and a check mark, yellow when selected and light grey otherwise. Owned by the guide's
// tab bar.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::guide::ui::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double HEIGHT = 50;
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption, double in_width);

 protected:
  tab_item(unsigned in_type, double in_width) : tab_btn_abstract(in_type, 0xFFFF00, 0xCCCCCC), width_(in_width) {}
  void init_text(const std::string& in_caption) override;
  void init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  double width_;
};

}  // namespace vesk::contents::guide::ui::tab
