#pragma once
// The row of shared free-entry marks: one mark per possible entry, 38 px apart, the last
// at the row's origin and the others to its left; the first `count` from the left are
// full. Rebuilt from the shared counter on every refresh. Owned by free_count.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count {

class free_count_list : public platform::display_object_container {
 public:
  static constexpr double GAP = 38;

  static std::shared_ptr<free_count_list> create(std::shared_ptr<platform::texture_atlas> in_atlas);
  bool refresh();
  // Marks from left to right: true for a full one.
  const std::vector<bool>& marks() const { return marks_; }
  void dispose() override;

 protected:
  explicit free_count_list(std::shared_ptr<platform::texture_atlas> in_atlas) : atlas_(std::move(in_atlas)) {}

 private:
  void clear_marks();

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::vector<std::shared_ptr<platform::image>> imgs_;
  std::vector<bool> marks_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count
