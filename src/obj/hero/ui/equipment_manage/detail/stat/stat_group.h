#pragma once
// The rolled stats of an owned stat item (equipment or ring pet) as up to ten rows in
// one column, each compared with the same stat (by stat index) of the item worn in its
// place. The rows can be hidden and revealed one every 300 ms; the end of the reveal
// is reported with "show_ani_complete". Owned by the view that shows the item.
#include <memory>
#include <optional>
#include <vector>

#include "logic/util/timeout_obj.h"
#include "obj/unit/stat/stat_data.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::hero::ui::equipment_manage::detail::stat {

class stat_item;

class stat_group : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_SHOW_ANI_COMPLETE = "show_ani_complete";
  static constexpr int ROW_COUNT = 10;
  static constexpr double STEP_MS = 300;
  static constexpr double DEFAULT_SPACING = 28;

  using stat_vec = std::vector<unit::stat::stat_data>;

  static std::shared_ptr<stat_group> create(double in_row_spacing = DEFAULT_SPACING, double in_text_size = 18);

  // False (rows unchanged) for a missing list; false with every row hidden for an empty
  // one; otherwise the first ten stats, each paired with the first worn stat of its index.
  bool set_info(const std::optional<stat_vec>* in_stats, const std::optional<stat_vec>* in_worn, bool in_is_show_diff);
  bool hidden_for_ani();
  bool hidden_value();
  // Starts the reveal from the first row; a reveal under way restarts.
  bool show_ani();

  // Bottom of the last visible row; 0 when none is visible.
  double text_height() const;
  int visible_count() const;
  const std::vector<std::shared_ptr<stat_item>>& rows() const { return rows_; }

  void dispose() override;

 protected:
  stat_group() = default;

 private:
  void build(double in_row_spacing, double in_text_size);
  void step();

  std::vector<std::shared_ptr<stat_item>> rows_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  int next_ = -1;
};

}  // namespace vesk::obj::hero::ui::equipment_manage::detail::stat
