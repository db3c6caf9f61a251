#pragma once
// One button of the generic message box: index 0 the yes button, 1 the no button, 2 the
// confirm button; the callback (may be empty) runs once after the box hides; a non-empty
// caption replaces the default one of the text table.
#include <functional>
#include <string>

namespace vesk::ui::popup::gpu {

struct common_popup_btn_data {
  static constexpr unsigned INDEX_YES = 0;
  static constexpr unsigned INDEX_NO = 1;
  static constexpr unsigned INDEX_CONFIRM = 2;

  unsigned index = 0;
  std::function<void()> callback;
  std::string caption;
};

}  // namespace vesk::ui::popup::gpu
