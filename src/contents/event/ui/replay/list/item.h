#pragma once
// One row of the story replay list: the event rows' title and view button, with an empty
// slot frame before the title and a check mark, shown once the story was seen (the row is
// enabled), before the button. Made by the replay list; recycled as it scrolls.
#include <memory>

#include "contents/event/ui/event_home/rows/row_item.h"

namespace vesk::contents::event::ui::replay::list {

class item : public event_home::rows::row_item {
 public:
  static constexpr double SLOT_SIZE = 48;
  static constexpr double CHECK_SIZE = 36;

  using row_item::row_item;
  bool refresh() override;
  bool clear() override;
  const std::shared_ptr<platform::image>& img_slot() const { return img_slot_; }
  const std::shared_ptr<platform::image>& img_check() const { return img_check_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_check_;
};

}  // namespace vesk::contents::event::ui::replay::list
