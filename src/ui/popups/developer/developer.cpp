/*
 * Builds the credits window once in init_contents, then runs it through paired steps. A successful
 * show adds the particle listener before refresh prepares the weather list and announces the
 * effect layer, so the listener is already in place for that announcement and can have smoke made
 * for it. Opening hides the POPUP_STAT popup and a successful hide brings it back. Disposal drops
 * the listener first, then clears the figures, texts, weather list and layer it worked on.
 */
#include "ui/popups/developer/developer.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/developer/obj/name_group.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace vesk::ui::popups::developer {

using kit = ui::util::gpu::util;
using common_lib::popup::popup_enums;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_manager;

namespace {
constexpr double WIDTH = 1000;
constexpr double HEIGHT = 600;
}  // namespace

// Built on the first call and returned by reference; the list lives until the program ends, so
// callers may keep the reference.
const std::vector<std::string>& developer::thanks_names() {
  // The studio's own thanks list is not part of the game's data; these stand for it.
  static const std::vector<std::string> names = {"베스크 팀", "테스터 여러분", "모든 플레이어"};
  return names;
}

developer::developer(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

developer::~developer() = default;

void developer::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("developer", "popups/developer/");
}

void developer::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = popups_util::font();
  img_bg_ = popups_util::init_bg(g, atlas_, WIDTH, HEIGHT);
  // Added after the background and before the figures, logo and texts, because children are drawn
  // in the order they are added: the smoke lies over the backdrop but behind all the rest.
  layer_effect_ = platform::sprite::create();
  g->add_child(layer_effect_);
  using deco_util = ui::util::skeleton::util;
  // The path repeats the figure's name below the folder, giving "skeleton/dev/programmer" here.
  // The std::string wrapper is needed because two C strings cannot be joined with +.
  deco_left_ = deco_util::init_deco(g, std::string("skeleton/dev/") + FIGURE_LEFT, FIGURE_LEFT, 140, 420, false);
  deco_right_ = deco_util::init_deco(g, std::string("skeleton/dev/") + FIGURE_RIGHT, FIGURE_RIGHT, 360, 420, false);
  img_logo_ = kit::init_img(g, atlas_, "logo", WIDTH / 2 - 32, 20);
  // Every text of the window except the thanks list goes through this helper, which also stores it
  // in txt_vec_ so that dispose can clear it. It captures by reference, so it must not outlive
  // this method.
  auto text = [&](double in_x, double in_y, double in_w, const std::string& in_text, const std::string& in_align) {
    auto t = kit::init_text(g, in_x, in_y, in_w, 34, 20, 0xFFFFFF, font, in_align, "top");
    kit::set_text(t.get(), in_text);
    txt_vec_.push_back(t);
  };
  text(40, 120, 200, popups_util::text(lang_enum::JOB_PROGRAMMING), "center");
  // The two people's names are the studio's to give; none ship, so a dash stands in.
  text(40, 460, 200, "-", "center");
  text(260, 120, 200, popups_util::text(lang_enum::JOB_GRAPHIC), "center");
  text(260, 460, 200, "-", "center");
  text(480, 120, 493, popups_util::text(lang_enum::THANKS), "left");
  text(0, HEIGHT - 50, WIDTH, "QUILL STUDIO", "center");
  name_group_ = obj::name_group::create(thanks_names());
  name_group_->set_position(480, 160);
  g->add_child(name_group_);
  // The popup owns the button and the button owns its handler, so a strong pointer here would form
  // a cycle and keep the window alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, popups_util::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<developer>(weak.lock())) self->click_close();
      },
      WIDTH - 56, -9, true);
  complete_init();
}

// The base may refuse to show; then no listener is added and the POPUP_STAT popup stays as it was.
bool developer::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  add_event();
  refresh();
  popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
  return true;
}

// Brings the POPUP_STAT popup back only when the base really hid the window, mirroring show.
bool developer::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  popup_manager::getInstance().show(popup_enums::POPUP_STAT);
  return true;
}

// Goes on only when the base accepts the call, so a refused call does not replace the listener
// handle.
bool developer::add_event() {
  if (!popup::add_event()) return false;
  std::weak_ptr<display_object> weak = weak_from_this();
  particle_handle_ =
      platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_BG_PARTICLE_RESET,
                       [weak](const platform::common_event& in_event) {
                         auto self = std::static_pointer_cast<developer>(weak.lock());
                         // The event can arrive when the popup is gone or disposed, or when no
                         // weather list could be made; in each case it is ignored.
                         if (!self || self->is_disposed() || !self->weather_) return;
                         using record = logic::game::game_etc_manager::bg_particle_record;
                         const auto* data = common_lib::event::event_data_as<record>(in_event);
                         // One smoke item per announced layer (the list checks the battle-effects option).
                         if (data) self->weather_->check_make_item(data->scene.lock(), data->is_front);
                       });
  return true;
}

bool developer::remove_event() {
  if (!popup::remove_event()) return false;
  particle_handle_.reset();
  return true;
}

// Returns false until init_contents has created the layer. The weather list is made once and
// reused by later calls, and it may stay null, hence the second check. The layer is announced
// last, after the list has been refreshed to take it.
bool developer::refresh() {
  if (!layer_effect_) return false;
  if (!weather_) weather_ = logic::services::world().make_weather_list();
  if (weather_) weather_->refresh(3);
  logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(layer_effect_, false);
  return true;
}

void developer::click_close() {
  if (is_closing_) return;
  // Set before hiding, so a second tap during the closing tween neither plays the sound nor starts
  // another hide.
  is_closing_ = true;
  popups_util::play_click();
  hide(true);
}

void developer::dispose() {
  if (is_disposed()) return;
  // Must come first: a particle event handled later would reach for the weather list and layer
  // that are cleared below.
  remove_event();
  deco_left_ = ui::util::skeleton::util::clear_deco(deco_left_);
  deco_right_ = ui::util::skeleton::util::clear_deco(deco_right_);
  img_logo_ = kit::clear_img(img_logo_, false);
  btn_close_ = kit::clear_btn(btn_close_);
  for (auto& t : txt_vec_) t = kit::clear_text(t);
  txt_vec_.clear();
  name_group_ = kit::clear_sprite(name_group_);
  if (weather_) weather_->dispose();
  weather_.reset();
  layer_effect_ = kit::clear_sprite(layer_effect_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DEVELOPER, .make = make_window<developer>, .atlas_file = "developer",
                  .atlas_folder = "popups/developer/")

}  // namespace vesk::ui::popups::developer
