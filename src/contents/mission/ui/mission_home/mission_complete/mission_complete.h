#pragma once
// The mission window's completed page (tab 2): the grid of received mission levels and
// their count over all levels. It fills itself at its first showing within an opening
// and follows no event afterwards. Owned by the mission window.
#include <memory>

#include "contents/mission/ui/mission_home/obj/list_page.h"

namespace vesk::contents::mission::ui::mission_home::mission_complete {

namespace obj {
class progress;
}

class mission_complete : public ::vesk::contents::mission::ui::mission_home::obj::list_page {
 public:
  static constexpr int TYPE = 2;
  static constexpr double LIST_WIDTH = 655;
  static constexpr double LIST_HEIGHT = 475;
  // The grid stands centred in the page's 673 units, under the counter.
  static constexpr double GRID_X = 9;
  static constexpr double COUNTER_HEIGHT = 50;

  static std::shared_ptr<mission_complete> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;
  const std::shared_ptr<obj::progress>& progress() const { return progress_; }
  void dispose() override;

 protected:
  explicit mission_complete(std::shared_ptr<platform::texture_atlas> in_atlas)
      : list_page(TYPE, std::move(in_atlas), GRID_X, COUNTER_HEIGHT, LIST_WIDTH, LIST_HEIGHT) {}
  void init() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      ::vesk::ui::common::list_obj* in_holder,
      std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  std::shared_ptr<obj::progress> progress_;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete
