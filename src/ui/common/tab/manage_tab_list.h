#pragma once
// The tab bar of a feature home's manage panel: its manage tabs left to right from a table
// of types and captions, each followed by the folder's "tab_line" separator. The panels
// that use it have the same tabs: the owned ones, the shop and the reset.
#include <memory>
#include <string>
#include <vector>

#include "ui/common/tab/manage_tab.h"
#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::ui::common::tab {

class manage_tab_list : public tab_list_abstract {
 public:
  static constexpr int TAB_HAVE = 0;
  static constexpr int TAB_SHOP = 1;
  static constexpr int TAB_RESET = 3;
  struct entry {
    int type;
    std::string caption;
  };
  struct layout {
    manage_tab::style tab;
    // A tab's separator stands line_gap to the right of the tab; the next tab, step
    // further on than the tab before.
    double line_gap = 0;
    double step = 0;
    // Whether the separators take taps.
    bool touchable_lines = true;
  };

  static std::shared_ptr<manage_tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 layout in_layout, std::vector<entry> in_tabs);

 protected:
  manage_tab_list(layout in_layout, std::vector<entry> in_tabs)
      : layout_(std::move(in_layout)), tabs_(std::move(in_tabs)) {}
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  layout layout_;
  std::vector<entry> tabs_;
  std::vector<std::shared_ptr<platform::image>> lines_;
};

}  // namespace vesk::ui::common::tab
