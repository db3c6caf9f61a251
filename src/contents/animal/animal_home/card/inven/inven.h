#pragma once
// The card's strip of animals: one entry per animal of the table, left to right in a
// 676 x 76 band, each with the animal's picture, dimmed while not owned. Selecting an
// entry marks it and tells the animal logic which animal to show ("select"). Owned by
// the card.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::animal::animal_home::card::inven {

class inven : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 676;
  static constexpr double HEIGHT = 76;
  static constexpr double ENTRY = 70;
  static constexpr int ANIMAL_COUNT = 8;

  static std::shared_ptr<inven> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Builds the band once.
  void init_etc();
  // Rebuilds the entries and selects animal 0.
  void reset();
  void select_item(int in_index);
  int selected() const { return selected_; }

  struct entry {
    int index = -1;
    std::shared_ptr<vesk::ui::common::pic::pic> pic;
    std::shared_ptr<platform::image> img_touch;
    std::shared_ptr<platform::image> img_mark;
    std::shared_ptr<platform::image> img_tile;
    platform::listener_handle touch;
  };
  const std::vector<entry>& entries() const { return entries_; }

  void dispose() override;

 protected:
  inven() = default;

 private:
  void clear_entries();
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::display_object_container> band_;
  std::vector<entry> entries_;
  int selected_ = -1;
};

}  // namespace vesk::contents::animal::animal_home::card::inven
