#pragma once
// The mission window's completed page (tab 2): the grid of received mission levels and
// their count over all levels. It fills itself at its first showing within an opening
// and follows no event afterwards. Owned by the mission window.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::mission::ui::mission_home::mission_complete {

namespace obj {
class progress;
}

class mission_complete : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 2;
  static constexpr double LIST_WIDTH = 655;
  static constexpr double LIST_HEIGHT = 475;
  // The grid stands centred in the page's 673 units, under the counter.
  static constexpr double GRID_X = 9;
  static constexpr double COUNTER_HEIGHT = 50;

  static std::shared_ptr<mission_complete> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  bool refresh() override;
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }
  const std::shared_ptr<obj::progress>& progress() const { return progress_; }
  void dispose() override;

 protected:
  explicit mission_complete(std::shared_ptr<platform::texture_atlas> in_atlas)
      : part_abstract(TYPE, std::move(in_atlas)) {}
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<obj::progress> progress_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete
