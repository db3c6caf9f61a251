#pragma once
// A tab of the ranking popup: "tab/tab", "tab/tab_on" while selected, a centred white
// caption. Owned by the tab row.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::ranking::ui::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 180;
  static constexpr double HEIGHT = 50;
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type) {}
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::ranking::ui::tab
