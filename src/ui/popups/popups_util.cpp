#include "ui/popups/popups_util.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_manager.h"
#include "ui/common/stand_in_caption.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups {

const std::string& popups_util::text(std::uint32_t in_id) {
  return logic::lang::lang_manager::getInstance().get_text(in_id);
}

void popups_util::play_click() {
  // The sound service itself stays silent while effects are switched off.
  sound::sound_manager::getInstance().play_effect(0);
}

std::shared_ptr<platform::texture> popups_util::common_texture(const std::string& in_name) {
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", in_name);
}

// A window that hides the input text has to send true again when it goes; the reward result sends
// false after a successful show and true from onHide.
void popups_util::dispatch_input_text_visible(bool in_visible) {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_INPUT_TEXT_VISIBLE, in_visible);
}

// The value passes through a double, which holds whole numbers exactly up to 2^53; beyond that the
// digits shown may be rounded.
std::string popups_util::thousands(long long in_value) {
  return logic::game::UserCurrency::thousandsSeperate(static_cast<double>(in_value));
}

std::shared_ptr<platform::image> popups_util::init_bg(platform::display_object_container* in_parent,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                      double in_width, double in_height, const std::string& in_name) {
  auto img = ui::util::gpu::util::init_img(in_parent, in_atlas, in_name);
  // A null atlas leaves the image at its own size here, whereas fit_placeholder goes on to ask the
  // object's own texture.
  if (img && in_atlas && in_atlas->is_placeholder())
    img->set_local_size(static_cast<float>(in_width), static_cast<float>(in_height));
  return img;
}

std::shared_ptr<platform::image> popups_util::init_fitted(platform::display_object_container* in_parent,
                                                          const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                          const std::string& in_name, double in_x, double in_y,
                                                          double in_width, double in_height) {
  auto img = ui::util::gpu::util::init_img(in_parent, in_atlas, in_name, in_x, in_y);
  // The image may be null, which fit_placeholder accepts; the pointer is only borrowed for the
  // call.
  fit_placeholder(img.get(), in_atlas, in_width, in_height);
  return img;
}

// Callers may use this after creating any part, since real art returns early. When an atlas is
// given it alone decides, and the object's texture is not looked at.
void popups_util::fit_placeholder(platform::display_object* in_obj,
                                  const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width,
                                  double in_height) {
  if (!in_obj) return;
  // Without an atlas to ask (a picture of the common atlas), the face's own texture
  // tells whether it is a stand-in.
  if (in_atlas ? !in_atlas->is_placeholder() : !ui::common::stand_in_caption::is_stand_in(in_obj)) return;
  in_obj->set_width(static_cast<float>(in_width));
  in_obj->set_height(static_cast<float>(in_height));
}

std::string popups_util::font() { return common_lib::font::font_finder::getInstance().normal_font(); }

}  // namespace vesk::ui::popups
