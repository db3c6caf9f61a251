/*
 * Draws one stat row from two text fields. The stat index given at creation picks the caption
 * once, in build; afterwards set_value rewrites the number alone.
 */
#include "contents/pet/contents/party/stat/stat_item.h"

#include "logic/lang/lang_manager.h"
#include "obj/unit/stat/stat_enum.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party::stat {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::obj::unit::stat::stat_enum;

namespace {
// The default covers DPS and every index without a case of its own, so a newly added stat is
// captioned as DPS until it gets one.
const char* name_key(int32_t in_stat_index) {
  switch (in_stat_index) {
    case stat_enum::INDEX_ATTACK:
      return "ATK";
    case stat_enum::INDEX_DEFENCE:
      return "DEF";
    case stat_enum::INDEX_SKILL_ATTACK:
      return "MAGIC_ATK";
    case stat_enum::INDEX_SKILL_DEFENCE:
      return "MAGIC_DEF";
    case stat_enum::INDEX_HP:
      return "HP";
    default:
      return "DPS";
  }
}
}  // namespace

std::shared_ptr<stat_item> stat_item::create(int32_t in_stat_index) {
  auto out = platform::make_node<stat_item>(in_stat_index);
  out->build();
  return out;
}

void stat_item::build() {
  txt_name_ = kit::init_text(this, 0, 0, 110, HEIGHT, 16, 0xB1A280, texts::font(), "left", "center");
  kit::set_text(txt_name_.get(),
                ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(name_key(stat_index_)));
  // Takes what the 110 wide name leaves, 230 - 110 = 120, and aligns right so that the digits of
  // stacked rows line up.
  txt_value_ = kit::init_text(this, 110, 0, WIDTH - 110, HEIGHT, 16, 0xFFFFFF, texts::font(), "right", "center");
  set_value(0);
}

void stat_item::set_value(double in_value) {
  // The cast drops the fraction instead of rounding: 1234.9 is shown as 1234, with separators.
  kit::set_text(txt_value_.get(), texts::thousands(static_cast<long long>(in_value)));
}

void stat_item::dispose() {
  if (is_disposed()) return;
  txt_name_ = kit::clear_text(txt_name_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::party::stat
