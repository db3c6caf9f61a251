#pragma once
// One tab of the pick shop's bar: "tab", or "tab_on" while selected, with one caption
// colour in both states and an optional outline. Owned by tab_list.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::shop::ui::pick_shop {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 156;
  static constexpr double HEIGHT = 50;

  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption, uint32_t in_color, bool in_outline);

 protected:
  tab_item(unsigned in_type, uint32_t in_color, bool in_outline)
      : tab_btn_abstract(in_type, in_color, in_color), outline_(in_outline) {}
  void init_text(const std::string& in_caption) override;

 private:
  bool outline_;
};

}  // namespace vesk::contents::shop::ui::pick_shop
