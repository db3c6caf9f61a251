#pragma once
// One tab of the pet management panel ("manage/tab" in both states), captioned with its
// text; gold while selected, grey otherwise. Owned by tab_list.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::pet::contents::manage::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 150;
  static constexpr double HEIGHT = 44;

  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFE08A, 0x999999) {}
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::pet::contents::manage::tab
