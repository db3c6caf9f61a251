#pragma once
// A tab bar of the pet panels: its tabs, and the separator pictures between them, which
// go with the bar. The kind's init adds its tabs (add_item) and separators (add_line);
// make builds the kind.
#include <memory>
#include <vector>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::pet::contents::tab {

class pet_tab_bar : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  void dispose() override;

 protected:
  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto out = platform::make_node<T>();
    out->construct(in_atlas);
    return out;
  }
  // The separator in_name of the atlas at in_x, in_y (2 x in_height without the art);
  // null when the atlas has none.
  std::shared_ptr<platform::image> add_line(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                            const char* in_name, double in_x, double in_y, double in_height);

  std::vector<std::shared_ptr<platform::image>> lines_;
};

}  // namespace vesk::contents::pet::contents::tab
