#pragma once
// A tab of the arena help: one picture in both states and a white caption; the check
// mark tells the selected tab. Owned by the help's tab row.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::pvp::ui::pvp_help::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 180;
  static constexpr double HEIGHT = 50;
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);
  const std::shared_ptr<platform::image>& img_check() const { return img_check_; }

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type) {}
  void init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_help::tab
