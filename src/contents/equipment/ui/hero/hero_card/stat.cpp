/*
 * Builds a panel of pictures and text rows once, then only rewrites the texts. create makes the
 * node and runs build, which lays out the background, the level line, one row for each id in ROWS
 * and the close button. set_info recomputes the stats and fills those texts, whether or not the
 * panel is visible. show and hide change visibility and then send the game-wide position event, so
 * listeners measure the new state.
 */
#include "contents/equipment/ui/hero/hero_card/stat.h"

#include "common_lib/image/image_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::hero::hero_card {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::obj::unit::stat::stat_enum;
using ::vesk::ui::popups::popups_util;

constexpr double ROW_HEIGHT = 34;
constexpr double ROWS_Y = 90;
constexpr double BLOCK_GAP = 20;
// Rows stand in groups of this size, with BLOCK_GAP added between groups; the thirteen ids in ROWS
// give groups of 5, 5 and 3.
constexpr std::size_t BLOCK = 5;

std::shared_ptr<platform::image> img(platform::display_object_container* in_parent,
                                     const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                     const std::string& in_name, double in_x, double in_y, double in_w, double in_h) {
  // A missing atlas and a missing picture end the same way: a placeholder of the wanted size, its
  // width and height cut to whole pixels.
  auto tex = in_atlas ? in_atlas->get_texture(in_name) : nullptr;
  if (!tex) tex = platform::placeholder::make_texture(in_name, static_cast<int>(in_w), static_cast<int>(in_h));
  auto out = kit::init_img_using_texture(in_parent, tex, in_x, in_y);
  popups_util::fit_placeholder(out.get(), in_atlas, in_w, in_h);
  return out;
}

}  // namespace

// Building is a separate step after make_node because build calls shared_from_this, which works
// only once a shared_ptr owns the node.
std::shared_ptr<stat> stat::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto made = platform::make_node<stat>();
  made->build(in_atlas);
  return made;
}

void stat::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The background takes taps so that they do not reach what lies behind.
  imgs_.push_back(img(this, in_atlas, "stat/bg", 0, 0, WIDTH, HEIGHT));
  imgs_.back()->set_touchable(true);
  const auto font = popups_util::font();
  txt_level_ = kit::init_text(this, 24, 24, WIDTH - 90, 40, 22, 0x00FF00, font, "left", "center");
  txt_level_->set_touchable(false);
  imgs_.push_back(img(this, in_atlas, "stat/line", 20, 76, WIDTH - 40, 2));
  for (std::size_t i = 0; i < std::size(ROWS); ++i) {
    // The integer division i / BLOCK counts the gaps above a row. Row 4 gives 90 + 136 + 0 = 226,
    // row 5 gives 90 + 170 + 20 = 280, and row 12 gives 90 + 408 + 40 = 538, so the last row ends
    // at 572, above the lower line at 640.
    const double y = ROWS_Y + ROW_HEIGHT * static_cast<double>(i) + BLOCK_GAP * static_cast<double>(i / BLOCK);
    auto row = kit::init_text(this, 24, y, WIDTH - 48, ROW_HEIGHT, 18, 0xFFFFFF, font, "left", "center");
    row->set_touchable(false);
    // Pushed in the order of ROWS, so rows_[i] belongs to ROWS[i]; set_info relies on this
    // pairing.
    rows_.push_back(row);
  }
  imgs_.push_back(img(this, in_atlas, "stat/line", 20, HEIGHT - 60, WIDTH - 40, 2));
  auto close = ::vesk::common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      ::vesk::common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close6_24");
  if (!close) close = platform::placeholder::make_texture("X", 56, 56);
  // The panel owns the button and the button's handler refers back to the panel, so a strong
  // pointer here would keep both alive for good.
  std::weak_ptr<stat> weak = std::static_pointer_cast<stat>(shared_from_this());
  btn_close_ = kit::init_btn_using_texture(this, close, nullptr,
                                           platform::weak_call(weak,
                                                               [](stat& in_self, const platform::common_event&) {
                                                                 popups_util::play_click();
                                                                 in_self.hide();
                                                               }),
                                           WIDTH - 62, 6, true);
}

bool stat::set_info(const ::vesk::obj::hero::logic::data::hero_data* in_data,
                    ::vesk::obj::hero::logic::info::hero_info* in_info, int32_t in_set_index) {
  // After dispose the text fields have been cleared, so a late call stops here before using them.
  if (!in_data || !in_info || is_disposed()) return false;
  (void)in_info->refresh_stat(false, -1, 1, in_set_index);
  auto& stats = ::vesk::obj::unit::stat::stat_manager::getInstance();
  // Below level 1 the line is hidden and its old text stays unwritten until a later call finds a
  // level.
  txt_level_->set_visible(in_info->level() >= 1);
  if (in_info->level() >= 1)
    kit::set_text(txt_level_.get(),
                  stats.str_level(in_info->level()) + " / " + stats.str_reinforcement(in_info->reinforcement_lv()));
  // Read after refresh_stat, so the rows show the values for the requested loadout.
  const auto* sheet = in_info->stat();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int32_t id = ROWS[i];
    // Without a stat sheet each row still gets its text, formatted with the value 0.
    double value = 0;
    if (sheet)
      value = id == stat_enum::INDEX_DPS                  ? sheet->dps()
              : id == stat_enum::INDEX_NORMAL_ATTACK_TYPE ? sheet->normal_attack_type()
                                                          : sheet->get_stat_value_int(id);
    kit::set_text(rows_[i].get(), stats.str_stat(id, value, true, false));
  }
  return true;
}

void stat::show() {
  // Visibility changes before the event goes out, because a popup listening for it reads visible()
  // to work out its width.
  set_visible(true);
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event_with(
      ::vesk::logic::game::game_enum::EVENT_REFRESH_POS);
}

void stat::hide() {
  set_visible(false);
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event_with(
      ::vesk::logic::game::game_enum::EVENT_REFRESH_POS);
}

std::vector<std::string> stat::row_texts() const {
  std::vector<std::string> out;
  // A null row gives an empty string rather than being skipped, so positions keep matching ROWS.
  for (const auto& row : rows_) out.push_back(row ? row->text() : std::string());
  return out;
}

// The panel's own children are cleared before the base class disposes the container; a second call
// does nothing.
void stat::dispose() {
  if (is_disposed()) return;
  for (auto& i : imgs_) i = kit::clear_img(i, false);
  imgs_.clear();
  txt_level_ = kit::clear_text(txt_level_);
  for (auto& row : rows_) row = kit::clear_text(row);
  rows_.clear();
  btn_close_ = kit::clear_btn(btn_close_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::hero::hero_card
