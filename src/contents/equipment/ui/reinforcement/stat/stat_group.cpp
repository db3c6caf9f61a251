/*
 * Turns two stat lists, before and after a step, into rows for the stats that change. The group
 * creates a fixed number of rows up front and reuses them: set_info hides them all, matches the
 * lists by stat index and fills rows from the top. Each row formats its name and values through
 * the stat manager.
 */
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"

#include <string>

#include "logic/lang/lang_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_stat_icon.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reinforcement::stat {

namespace {

using kit = ::vesk::ui::util::gpu::util;

obj::unit::stat::stat_manager& stats() { return obj::unit::stat::stat_manager::getInstance(); }

}  // namespace

std::shared_ptr<stat_item> stat_item::create() {
  auto item = platform::make_node<stat_item>();
  item->build();
  return item;
}

// The columns follow one another: the title ends at HEIGHT + 156 where the value starts, and the
// change begins 6 after the value's end and takes the rest of WIDTH. The closing reset leaves a
// new row blank.
void stat_item::build() {
  icon_ = ::vesk::ui::common::pic::pic_stat_icon::create(HEIGHT / 2, HEIGHT / 2);
  add_child(icon_);
  const std::string font = ::vesk::ui::popups::popups_util::font();
  txt_title_ = kit::init_text(this, HEIGHT + 6, 0, 150, HEIGHT, 17, 0xE8DCC0, font, "left", "center");
  txt_value_ = kit::init_text(this, HEIGHT + 156, 0, 110, HEIGHT, 17, 0xFFFFFF, font, "right", "center");
  txt_diff_ =
      kit::init_text(this, HEIGHT + 272, 0, WIDTH - HEIGHT - 272, HEIGHT, 17, DIFF_COLOR_UP, font, "left", "center");
  (void)reset();
}

// The icon is shrunk to the row's height when larger and kept centred on the row's first
// square.
namespace {

void fit_icon(::vesk::ui::common::pic::pic_stat_icon& in_icon, double in_size) {
  const auto& img = in_icon.img();
  // Only the height is tested, so a wide but low icon keeps its size.
  if (!img || img->height() <= in_size) return;
  const double scale = in_size / img->height();
  in_icon.set_scale(static_cast<float>(scale));
  // Half of in_size plus 2 is the row's middle, as in_size is HEIGHT - 4. With in_size 30, an
  // image 60 high gets scale 0.5 and y = 17 - 15 = 2.
  in_icon.set_position(static_cast<float>(in_size / 2 + 2 - img->width() * scale / 2),
                       static_cast<float>(in_size / 2 + 2 - img->height() * scale / 2));
}

}  // namespace

// Name and formatting come from in_current's index alone, so both arguments must describe the same
// stat.
bool stat_item::set_info_using_data(const obj::unit::stat::stat_data* in_current,
                                    const obj::unit::stat::stat_data* in_next) {
  if (!in_current || !in_next) return false;
  const int32_t id = in_current->index();
  kit::set_text(txt_title_.get(), stats().str_name(id));
  txt_title_->set_visible(true);
  // The value column shows the stat after the step; the present value appears only through the
  // difference. Going from 100 to 120 shows 120 and a change of +20.
  kit::set_text(txt_value_.get(), stats().str_stat(id, in_next->value(), false, false));
  txt_value_->set_visible(true);
  const double diff = in_next->value() - in_current->value();
  if (diff == 0) {
    txt_diff_->set_visible(false);
  } else {
    // Only a rise gets a sign added here; for a fall the text is whatever str_stat gives for the
    // negative difference.
    kit::set_text(txt_diff_.get(), ::vesk::logic::lang::lang_manager::fill(
                                       "({0}{1})", {diff > 0 ? "+" : "", stats().str_stat(id, diff, false, false)}));
    txt_diff_->set_color(diff > 0 ? DIFF_COLOR_UP : DIFF_COLOR_DOWN);
    txt_diff_->set_visible(true);
  }
  (void)icon_->set_icon(id);
  fit_icon(*icon_, HEIGHT - 4);
  icon_->show();
  return true;
}

bool stat_item::reset() {
  txt_title_->set_visible(false);
  txt_value_->set_visible(false);
  txt_diff_->set_visible(false);
  icon_->hide();
  return true;
}

void stat_item::dispose() {
  if (is_disposed()) return;
  icon_ = kit::clear_sprite(icon_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_value_ = kit::clear_text(txt_value_);
  txt_diff_ = kit::clear_text(txt_diff_);
  display_object_container::dispose();
}

std::shared_ptr<stat_group> stat_group::create() {
  auto group = platform::make_node<stat_group>();
  for (int i = 0; i < ROW_COUNT; ++i) {
    auto item = stat_item::create();
    item->set_y(static_cast<float>(i * stat_item::HEIGHT));
    group->add_child(item);
    group->items_.push_back(item);
  }
  return group;
}

bool stat_group::set_info(const std::optional<stat_list>& in_current, const std::optional<stat_list>& in_next) {
  // Leaves before the rows are touched, so a missing current list keeps what was shown, while an
  // empty one clears it.
  if (!in_current) return false;
  for (const auto& item : items_) {
    (void)item->reset();
    item->hide();
  }
  if (items_.empty() || in_current->empty()) return false;
  std::size_t cursor = 0;
  for (const auto& now : *in_current) {
    if (cursor >= items_.size()) break;
    // With no next list nothing can be compared: the rows stay hidden, yet the result is true.
    if (!in_next) break;
    const obj::unit::stat::stat_data* partner = nullptr;
    for (const auto& next : *in_next) {
      if (next.index() == now.index()) {
        partner = &next;
        break;
      }
    }
    // A stat absent from the next list or unchanged takes no row, and the cursor stays put so that
    // no gap appears. Values 10, 5, 7 going to 10, 6, 9 fill two rows, with +1 and +2. Changes
    // beyond the last row are dropped.
    if (!partner || partner->value() == now.value()) continue;
    (void)items_[cursor]->set_info_using_data(&now, partner);
    items_[cursor]->show();
    ++cursor;
  }
  return true;
}

// Counts visible rows, which tells whether a step changes anything; set_info's true does not.
int stat_group::shown_count() const {
  int n = 0;
  for (const auto& item : items_)
    if (item->visible()) ++n;
  return n;
}

void stat_group::dispose() {
  if (is_disposed()) return;
  // Rows are cleared while the group is still intact, before the base class disposes the
  // container.
  for (auto& item : items_) item = kit::clear_sprite(item);
  items_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::reinforcement::stat
