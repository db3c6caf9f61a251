/*
 * Shows what a level-up changes: one text row per raised stat, current value first and the coming
 * value in green. create builds the rows once, set_info rewrites their texts as often as the page
 * needs, and dispose empties them. STAT_ROWS ties it together, since row i always shows the stat
 * at position i.
 */
#include "obj/pet/ui/stat_lv_up/stat_group.h"

#include <cstdint>

#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::pet::ui::stat_lv_up {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using vesk::obj::unit::stat::stat_enum;

// The stats a level raises, in the order the rows show them.
constexpr int32_t STAT_ROWS[] = {stat_enum::INDEX_ATTACK, stat_enum::INDEX_DEFENCE, stat_enum::INDEX_SKILL_ATTACK,
                                 stat_enum::INDEX_SKILL_DEFENCE, stat_enum::INDEX_HP};

}  // namespace

std::shared_ptr<stat_group> stat_group::create() {
  auto made = platform::make_node<stat_group>();
  made->build();
  return made;
}

void stat_group::build() {
  const auto font = ::vesk::ui::popups::popups_util::font();
  // Row tops are 26 apart, so the five rows start at 0, 26, 52, 78 and 104.
  for (std::size_t i = 0; i < std::size(STAT_ROWS); ++i)
    rows_.push_back(kit::init_text(this, 0, ROW_HEIGHT * static_cast<double>(i), WIDTH, ROW_HEIGHT, 17, 0xFFFFFF, font,
                                   "left", "center", true));
}

void stat_group::set_info(const vesk::obj::unit::stat::unit_stat& in_now,
                          const vesk::obj::unit::stat::unit_stat& in_next) {
  auto& stats = vesk::obj::unit::stat::stat_manager::getInstance();
  // Loops over the built rows rather than the table: after dispose the list is empty and the call
  // does nothing.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int32_t id = STAT_ROWS[i];
    const auto now = ::vesk::ui::popups::popups_util::thousands(static_cast<long long>(in_now.get_stat_value_int(id)));
    const auto next =
        ::vesk::ui::popups::popups_util::thousands(static_cast<long long>(in_next.get_stat_value_int(id)));
    kit::set_text(rows_[i].get(), stats.str_name(id) + "  " + now + " -> " + kit::str_html_text(next, "00FF00"));
  }
}

std::vector<std::string> stat_group::row_texts() const {
  std::vector<std::string> out;
  for (const auto& row : rows_) out.push_back(row ? row->text() : std::string());
  return out;
}

void stat_group::dispose() {
  // A second dispose stops here, so the base clean-up isn't run twice from this class.
  if (is_disposed()) return;
  for (auto& row : rows_) row = kit::clear_text(row);
  rows_.clear();
  platform::display_object_container::dispose();
}

}  // namespace vesk::obj::pet::ui::stat_lv_up
