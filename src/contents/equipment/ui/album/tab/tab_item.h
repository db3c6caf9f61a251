#pragma once
// One tab of the equipment album's tab bar (and of the developer catalogue's): a button
// of two atlas pictures with a centred caption, the caption in one colour when selected
// and another otherwise. Owned by its tab bar.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::equipment::ui::album::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 180;
  static constexpr double HEIGHT = 50;
  // The album's tab: "tab/tab" and "tab/tab_on", white when selected, light grey otherwise.
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption, const std::string& in_texture,
                                          const std::string& in_texture_on, uint32_t in_color_select,
                                          uint32_t in_color_normal);

 protected:
  tab_item(unsigned in_type, uint32_t in_color_select, uint32_t in_color_normal)
      : tab_btn_abstract(in_type, in_color_select, in_color_normal) {}
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::equipment::ui::album::tab
