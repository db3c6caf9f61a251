#pragma once
// The mission window's page of mission lines (tab 1): every line not complete, those
// ready to be received first. It fills itself at its first showing and again on every
// "event_refresh" of the mission lines while shown, and hands the tutorial its first
// row's receive button. Owned by the mission window.
#include <memory>

#include "contents/mission/ui/mission_home/obj/list_page.h"

namespace vesk::contents::mission::ui::mission_home::mission {

namespace list {
class list;
}

class mission : public ::vesk::contents::mission::ui::mission_home::obj::list_page {
 public:
  static constexpr int TYPE = 1;
  static constexpr double LIST_WIDTH = 673;
  static constexpr double LIST_HEIGHT = 537;

  static std::shared_ptr<mission> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::shared_ptr<list::list> rows() const;
  void dispose() override;

 protected:
  explicit mission(std::shared_ptr<platform::texture_atlas> in_atlas)
      : list_page(TYPE, std::move(in_atlas), 0, 0, LIST_WIDTH, LIST_HEIGHT) {}
  bool add_event() override;
  bool remove_event() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      ::vesk::ui::common::list_obj* in_holder,
      std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  void on_tutorial_state(const platform::common_event& in_event);
  platform::listener_handle refresh_listener_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission
