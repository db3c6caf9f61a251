/*
 * Builds the time-slow mark with its type fixed and a text label as an extra child. The label is
 * made in the constructor, so it exists before init runs, and clear drops it ahead of the
 * skeleton.
 */
#include "obj/buff/ui/item/buff_time_slow.h"

#include "common_lib/font/font_finder.h"
#include "obj/buff/logic/buff_enum.h"
#include "platform/display/text_field.h"

namespace vesk::obj::buff::ui::item {

std::shared_ptr<buff_time_slow> buff_time_slow::create(const std::string& in_path,
                                                       const std::string& in_armature_name) {
  auto m = platform::make_node<buff_time_slow>(in_path, in_armature_name);
  m->init();
  return m;
}

buff_time_slow::buff_time_slow(const std::string& in_path, const std::string& in_armature_name)
    : buff_abstract(logic::buff_enum::TYPE_TIME_SLOW, in_path, in_armature_name) {
  txt_ = platform::text_field::create(100, 60, TEXT, common_lib::font::font_finder::getInstance().normal_font(), 22,
                                      0x00FF00);
  txt_->set_halign(platform::h_align::center);
  txt_->set_valign(platform::v_align::top);
  txt_->set_outline(1, 0x000000);
  // The box is 100 wide and starts at -15, so it ends at 85 and the centred text sits around x =
  // 35, to the right of the mark's origin.
  txt_->set_position(-15, 0);
  add_child(txt_);
}

bool buff_time_slow::clear(bool in_remove_from_cache) {
  // The label is this class's own, so it goes before the base clears the rest. A second call finds
  // it null and skips this.
  if (txt_) txt_->remove_from_parent(true);
  txt_.reset();
  return buff_abstract::clear(in_remove_from_cache);
}

}  // namespace vesk::obj::buff::ui::item
