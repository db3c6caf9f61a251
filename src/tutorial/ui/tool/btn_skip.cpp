/*
 * Builds the round button that lets a player leave a tutorial. A press never ends the run
 * directly: it calls the manager's skip question, which closes again if it is already open.
 */
#include "tutorial/ui/tool/btn_skip.h"

#include "common_lib/font/font_finder.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "tutorial/tutorial_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::tutorial::ui::tool {

using kit = vesk::ui::util::gpu::util;

std::shared_ptr<btn_skip> btn_skip::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto b = platform::make_node<btn_skip>();
  auto tex = in_atlas ? in_atlas->get_texture("btn_circle") : nullptr;
  // Without an atlas or its texture the caller still gets a valid node, only empty, with btn_
  // unset.
  if (!tex) return b;
  // The stand-in for art that is not shipped takes the round button's size, so the
  // caption fits on it.
  if (tex->is_placeholder()) tex = platform::placeholder::make_texture("btn_circle", STAND_IN_SIZE, STAND_IN_SIZE);
  b->btn_ = kit::init_text_btn(
      b.get(), tex, nullptr, true,
      [](const platform::common_event&) { vesk::tutorial::tutorial_manager::getInstance().show_tuto_skip_popup(); },
      CAPTION, 0, 0, 6, 22, 73, 43, 24, 0xFFFFFF);
  if (b->btn_) {
    b->btn_->set_text_valign("top");
    const std::string font = common_lib::font::font_finder::getInstance().noto_bold_stroke();
    // An empty font name leaves the button's own font in place.
    if (!font.empty()) b->btn_->set_text_font(font);
  }
  return b;
}

void btn_skip::dispose() {
  // The button is cleared before the base class disposes the container that holds it.
  btn_ = kit::clear_text_btn(btn_);
  display_object_container::dispose();
}

}  // namespace vesk::tutorial::ui::tool
