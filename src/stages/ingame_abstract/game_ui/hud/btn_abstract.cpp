#include "stages/ingame_abstract/game_ui/hud/btn_abstract.h"

#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "sound/sound_manager.h"
#include "ui/common/stand_in_caption.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

namespace {
// Without the art, the stand-in button of the square buttons is lower than the round
// ones, so that the automatic level-up and lock buttons, 59 px apart in the left column
// and scaled by nothing, keep clear of each other and of the screen's lower edge.
constexpr int PLACEHOLDER_W = 64;
constexpr int PLACEHOLDER_H = 64;
// At 59 px apart, a height of 52 leaves a gap of 7 px, where 64 would overlap by 5.
constexpr int PLACEHOLDER_RECT_H = 52;
}  // namespace

btn_abstract::btn_abstract() = default;
btn_abstract::~btn_abstract() = default;

std::shared_ptr<platform::texture> btn_abstract::ingame_texture(const std::string& in_name) {
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, in_name);
}

std::string btn_abstract::text(const char* in_key) {
  return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

void btn_abstract::add_caption() {
  if (btn_) txt_caption_ = ui::common::stand_in_caption::add(this, caption());
}

void btn_abstract::refresh_caption() {
  if (txt_caption_) txt_caption_->set_text(caption());
}

void btn_abstract::play_click() { sound::sound_manager::getInstance().play_effect(0); }

bool btn_abstract::show_notice(const std::string& in_text) {
  if (logic::services::tutorial().is_playing(0)) return false;
  return logic::services::popups().show_notice(in_text);
}

void btn_abstract::init() {
  const std::string name = btn_picture();
  auto tex = ingame_texture(name);
  // A kind whose init goes on after this one must expect btn_ to be null.
  if (!tex) return;
  if (tex->is_placeholder())
    tex = platform::placeholder::make_texture(tex->name(), PLACEHOLDER_W,
                                              name == "hud/btn_rect" ? PLACEHOLDER_RECT_H : PLACEHOLDER_H);
  btn_ = platform::button::create(tex);
  add_child(btn_);
  // Weak, since the kind owns the button that this listener sits on.
  std::weak_ptr<btn_abstract> weak = std::static_pointer_cast<btn_abstract>(shared_from_this());
  click_listener_ = platform::listen(*btn_, platform::display_events::TRIGGERED, [weak](const platform::common_event&) {
    if (auto self = weak.lock()) self->on_click();
  });
}

std::shared_ptr<platform::image> btn_abstract::add_img(const std::string& in_name, double in_x, double in_y) {
  auto tex = ingame_texture(in_name);
  if (!tex) return nullptr;
  // A stand-in picture lies on the button's face, at the button's own size.
  if (tex->is_placeholder() && btn_)
    tex = platform::placeholder::make_texture(tex->name(), static_cast<int>(btn_->width()),
                                              static_cast<int>(btn_->height()));
  auto img = platform::image::create(tex);
  img->set_x(static_cast<float>(in_x));
  img->set_y(static_cast<float>(in_y));
  // The picture lies over the button and would otherwise take the taps meant for it.
  img->set_touchable(false);
  add_child(img);
  return img;
}

void btn_abstract::dispose() {
  // Dropped before the button it listens to, so that no tap arrives during the teardown.
  click_listener_.reset();
  txt_caption_.reset();
  btn_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
