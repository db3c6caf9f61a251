#pragma once
// The drop list of a sort control: one entry per registered kind, opening downwards (the
// first 30 below the control's origin, each further one 55 lower). Choosing an entry
// sends "click" with its kind and closes the list. Owned by its control.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
}

namespace vesk::ui::common::align_btn {

class align_list_btn;

class align_list : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double FIRST_Y = 30;
  static constexpr double STEP_Y = 55;

  static std::shared_ptr<align_list> create(std::shared_ptr<platform::texture> in_selected,
                                            std::shared_ptr<platform::texture> in_normal);
  // Rebuilds the entries (in kind order) and shows the list.
  void open(const std::map<int, std::string>& in_types, int in_current);
  void close() { set_visible(false); }
  const std::vector<std::shared_ptr<align_list_btn>>& entries() const { return entries_; }
  void dispose() override;

 protected:
  align_list(std::shared_ptr<platform::texture> in_selected, std::shared_ptr<platform::texture> in_normal);

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  void clear_entries();
  std::vector<std::shared_ptr<align_list_btn>> entries_;
  std::shared_ptr<platform::texture> tex_selected_;
  std::shared_ptr<platform::texture> tex_normal_;
  double direction_ = 1;
};

}  // namespace vesk::ui::common::align_btn
