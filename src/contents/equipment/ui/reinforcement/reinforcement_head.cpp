/*
 * Lays out the upper part of a reinforcement window in fixed coordinates and hands the created
 * parts back in a struct. The backing is added first so that everything after it is drawn on top.
 * The caller supplies the picture and takes over the returned pointers; name, level and stats are
 * left for it to fill in later.
 */
#include "contents/equipment/ui/reinforcement/reinforcement_head.h"

#include <string>

#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reinforcement {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<platform::texture> reinforcement_head::texture_or(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, const char* in_name, int in_width, int in_height,
    uint32_t in_rgb) {
  // Both a missing atlas and a missing name fall through to the solid texture, so callers get a
  // picture of the size they asked for.
  if (in_atlas && !in_atlas->is_placeholder())
    if (auto found = in_atlas->get_texture(in_name)) return found;
  return kit::solid_texture(in_width, in_height, in_rgb);
}

reinforcement_head reinforcement_head::build(platform::display_object_container* in_parent,
                                             const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width,
                                             double in_height,
                                             const std::shared_ptr<platform::display_object>& in_pic) {
  reinforcement_head head;
  head.img_bg = kit::init_img_using_texture(
      in_parent, texture_or(in_atlas, "bg", static_cast<int>(in_width), static_cast<int>(in_height), 0x2E3142));
  const std::string font = ::vesk::ui::popups::popups_util::font();
  head.txt_title = kit::init_text(in_parent, 20, 18, in_width - 40, 44, 26, 0xF2DB90, font, "center", "center");
  kit::set_text(head.txt_title.get(),
                ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("REINFORCEMENT"));

  // in_pic is used without a check, so the caller must pass a picture.
  in_pic->set_position(static_cast<float>(PIC_X), static_cast<float>(PIC_Y));
  in_parent->add_child(in_pic);
  head.lv = common::lv_equipment_reinforcement::create(texture_or(in_atlas, "lv_bg", 70, 30, 0x1B2A3A));
  // The badge hangs from the picture's corner: (40 + 10, 86 + 108) = (50, 194).
  head.lv->set_position(static_cast<float>(PIC_X + 10), static_cast<float>(PIC_Y + 108));
  in_parent->add_child(head.lv);

  // The name runs from 160 to 24 short of the right edge; in a window 580 wide that is 396.
  head.txt_name =
      kit::init_text(in_parent, INFO_X, PIC_Y, in_width - INFO_X - 24, 36, 21, 0xFFFFFF, font, "left", "center", true);
  head.stat_group = stat::stat_group::create();
  // Stat rows begin 44 below the top of the name, at 86 + 44 = 130, which clears its 36 high
  // field.
  head.stat_group->set_position(static_cast<float>(INFO_X), static_cast<float>(PIC_Y + 44));
  in_parent->add_child(head.stat_group);
  return head;
}

}  // namespace vesk::contents::equipment::ui::reinforcement
