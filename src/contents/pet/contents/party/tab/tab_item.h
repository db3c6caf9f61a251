#pragma once
// One party tab of the party panel ("card/tab_team_h10" in both states), captioned with
// the party's number; cyan while selected, grey otherwise. Owned by tab_list.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::pet::contents::party::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 110;
  static constexpr double HEIGHT = 40;

  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0x00FFFF, 0x999999) {}
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::pet::contents::party::tab
