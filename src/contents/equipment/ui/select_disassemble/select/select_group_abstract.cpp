/*
 * Builds a titled row of check boxes and reads or sets their ticks as a whole. The subclasses
 * differ only in what their init() adds: a caption, then one box per equipment type or grade. The
 * value given to a box comes back from select_index_vec() when it is ticked, so the loop counters
 * below are the very numbers the selector looks items up by.
 */
#include "contents/equipment/ui/select_disassemble/select/select_group_abstract.h"

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/select_disassemble/select/select_item.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::select_disassemble::select {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

namespace {
constexpr double TITLE_HEIGHT = 30;
constexpr double BOX_WIDTH = 110;
// Boxes 110 wide at a pitch of 118 stand 8 apart. Five of them take 4 * 118 + 110 = 582, which
// fits the 592 of the window's inner width.
constexpr double BOX_PITCH = 118;
}  // namespace

void select_group_abstract::init(const std::shared_ptr<platform::texture_atlas>&) {}

// Clears an earlier title first, so a second call replaces it instead of stacking another on top.
void select_group_abstract::init_text(const std::string& in_caption) {
  txt_title_ = kit::clear_text(txt_title_);
  txt_title_ = kit::init_text(this, 0, 0, 400, TITLE_HEIGHT, 19, 0xFFE08A, texts::font(), "left", "center");
  kit::set_text(txt_title_.get(), in_caption);
}

void select_group_abstract::init_item(int32_t in_value, const std::string& in_caption,
                                      const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_pitch,
                                      double in_width) {
  auto item = select_item::create(in_value, in_caption, in_atlas, in_width);
  // The position comes from the number of boxes already present, so it must be set before the
  // push: the third box lands at 2 * 118 = 236. All boxes sit at y 34, just under the title.
  item->set_position(static_cast<float>(in_pitch * items_.size()), static_cast<float>(TITLE_HEIGHT + 4));
  add_child(item);
  items_.push_back(item);
}

bool select_group_abstract::select_all() {
  if (items_.empty()) return false;
  for (auto& item : items_) item->set_select(true);
  return true;
}

// Tells a group without boxes (no value) from one with nothing ticked (an empty list). Ticks on
// the first and fourth box of a group give {0, 3}.
std::optional<std::vector<int32_t>> select_group_abstract::select_index_vec() const {
  if (items_.empty()) return std::nullopt;
  std::vector<int32_t> out;
  for (const auto& item : items_)
    if (item->select()) out.push_back(item->type());
  return out;
}

void select_group_abstract::dispose() {
  if (is_disposed()) return;
  for (auto& item : items_) platform::dispose(item);
  // With the list empty, later calls on the group report no boxes instead of touching disposed
  // ones.
  items_.clear();
  txt_title_ = kit::clear_text(txt_title_);
  display_object_container::dispose();
}

void select_group_type::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const auto& eq = logic::equipment_manager::getInstance();
  init_text(texts::text(lang_enum::SELECT_EQUIPMENT));
  for (int32_t type = 0; type < 4; ++type) init_item(type, eq.str_equipment(type), in_atlas, BOX_PITCH, BOX_WIDTH);
}

void select_group_grade::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const auto& eq = logic::equipment_manager::getInstance();
  init_text(texts::text(lang_enum::SELECT_GRADE));
  // Adding a grade takes more than a higher limit here: a sixth box would end at 5 * 118 + 110 =
  // 700, beyond the window's 660.
  for (int32_t grade = 0; grade < 5; ++grade)
    init_item(grade, eq.str_grade(grade, false), in_atlas, BOX_PITCH, BOX_WIDTH);
}

}  // namespace vesk::contents::equipment::ui::select_disassemble::select
