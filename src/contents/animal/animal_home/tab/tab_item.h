#pragma once
// A tab of the animal home (and of its card): a transparent button drawn by its caption
// and check mark, yellow when selected and grey otherwise. Owned by its tab bar.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::animal::animal_home::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 125;
  static constexpr double HEIGHT = 50;
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFFF00, 0xCCCCCC) {}
  void init_text(const std::string& in_caption) override;
  void init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::animal::animal_home::tab
