#pragma once
// The show argument of the confirm box (kind 3): title, the caption of its one action
// button, the text, and what the action button runs.
#include <functional>
#include <string>

namespace vesk::ui::popup::gpu {

struct common_confirm_data {
  std::string title;
  std::string btn_str;
  std::string desc;
  std::function<void()> callback;
};

}  // namespace vesk::ui::popup::gpu
