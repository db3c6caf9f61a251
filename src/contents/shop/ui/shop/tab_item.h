#pragma once
// One tab of the shop's bar: "tab", or "tab_on" while selected, with a white caption
// centred in the normal font at size 20. Owned by tab_list.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::shop::ui::shop {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 146;
  static constexpr double HEIGHT = 50;

  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFFFFF, 0xFFFFFF) {}
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::shop::ui::shop
