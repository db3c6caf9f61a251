/*
 * Builds the box's heading once, in create, from a tab picture and a caption, and takes both down
 * in dispose. The caption is set only at creation.
 */
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/obj/title.h"

#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::obj {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<title> title::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<title>();
  out->img_ = dungeon_select_util::img(out.get(), in_atlas, "berry_inven/tab", 0, 0, 160, 34);
  // Made after the picture so that it lies above it, and given the same 160 by 34 box so that
  // centring puts the words in the middle of the tab.
  out->txt_ = kit::init_text(out.get(), 0, 0, 160, 34, 16, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(), "center",
                             "center");
  kit::set_text(out->txt_.get(), dungeon_select_util::text(::vesk::logic::lang::lang_enum::BERRY_INVEN));
  return out;
}

void title::dispose() {
  // A second call stops here, so the base is disposed once.
  if (is_disposed()) return;
  img_ = kit::clear_img(img_, false);
  txt_ = kit::clear_text(txt_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::obj
