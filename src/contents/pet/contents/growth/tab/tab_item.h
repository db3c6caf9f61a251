#pragma once
// One tab of the pet growth panel: "level_up/tab", or "level_up/tab_on" while selected,
// with a centred caption. A tap also moves the pet reinforcement tutorial on. Owned by
// tab_list.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::pet::contents::growth::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 112;
  static constexpr double HEIGHT = 46;

  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFFFFF, 0xBBBBBB) {}
  void init_text(const std::string& in_caption) override;
  void onClick() override;
};

}  // namespace vesk::contents::pet::contents::growth::tab
