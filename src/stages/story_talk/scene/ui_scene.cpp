/*
 * Builds one empty caption box, then fills or hides it in reset() according to the running
 * tutorial. The stage calls reset() each time it sets its scene up.
 */
#include "stages/story_talk/scene/ui_scene.h"

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/text_field.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::story_talk::scene {

namespace {
constexpr const char* INTRO_CAPTION = "3년 전, 스토니아 대륙 어딘가";
}

ui_scene::ui_scene() {
  set_touchable(false);
  txt_caption_ = platform::text_field::create(CAPTION_WIDTH, CAPTION_HEIGHT, "",
                                              common_lib::font::font_finder::getInstance().normal_font(), 20, 0xFFFFFF);
  txt_caption_->set_halign(platform::h_align::center);
  txt_caption_->set_valign(platform::v_align::center);
  txt_caption_->set_outline(1, 0x000000);
  txt_caption_->set_touchable(false);
  // Half of the width left over goes on each side, so the box is centred; the alignment set above
  // centres the text inside it.
  txt_caption_->set_position(static_cast<float>((logic::enums::WIDTH - CAPTION_WIDTH) / 2), CAPTION_Y);
  add_child(txt_caption_);
}

// Any other tutorial leaves text and visibility untouched. Text is set again on showing, because
// the box is created empty.
bool ui_scene::reset() {
  switch (logic::services::tutorial().current_type()) {
    case tutorial::tutorial_enum::TYPE_STAGE_400_END2:
      txt_caption_->set_visible(false);
      return true;
    case tutorial::tutorial_enum::TYPE_INTRO_REMEMBRANCE:
      txt_caption_->set_text(INTRO_CAPTION);
      txt_caption_->set_visible(true);
      return true;
    default:
      return false;
  }
}

void ui_scene::dispose() {
  txt_caption_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::story_talk::scene
