#pragma once
// Base of the event window's list pages (events, notices, message box): a 1096 by 470
// scrolling list of rows. A page builds its rows on its first show and when the window
// refreshes it. Owned by the event window.
#include <memory>
#include <vector>

#include "contents/event/ui/event_home/rows/row_item.h"
#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::event::ui::event_home::rows {

class row_list;

class rows_page : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 1096;
  static constexpr double LIST_HEIGHT = 470;
  void init_etc() override;
  std::shared_ptr<row_list> list() const;
  const std::vector<row_info>& rows() const;
  void dispose() override;

 protected:
  rows_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_row_height);
  bool add_event() override;
  bool remove_event() override;
  // Shows these rows (the list keeps its scroll offset).
  void make_rows(const std::vector<row_info>& in_rows);

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;

 private:
  double row_height_;
};

}  // namespace vesk::contents::event::ui::event_home::rows
