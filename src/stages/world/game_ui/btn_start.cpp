/*
 * Builds a pulsing button face with a stage line and turns a tap into the start of a game.
 * refresh() reads the current dungeon and stores its index; gate_refusal() and on_tap() both work
 * from that stored index, so refresh() has to run before a tap is judged and again when the
 * dungeon changes. A tap passes the gate first, then sets the game type, sends the event and moves
 * the tutorial on. The pulse runs on the main juggler apart from all this, until dispose() removes
 * its tween.
 */
#include "stages/world/game_ui/btn_start.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::world::game_ui {

using kit = ui::util::gpu::util;
using logic::lang::lang_enum;

namespace {
constexpr int TUTO_TRIAL_INTRO = 31;
constexpr int TUTO_REINFORCEMENT = 50;
constexpr int TUTO_PET_TAKE_1 = 4;
// The face's size when the lobby atlas has no picture for it.
constexpr int FACE_WIDTH = 220;
constexpr int FACE_HEIGHT = 100;
constexpr double PULSE_WAIT = 0.3;
constexpr double PULSE_HALF = 1.5;
constexpr double PULSE_LOW = 0.3;

// A missing texture and a placeholder from the atlas are treated alike: both are replaced by a
// placeholder of the given size, so the layout keeps its measures without the real picture.
std::shared_ptr<platform::texture> outgame_texture(const std::string& in_name, int in_w, int in_h) {
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
  if (!tex || tex->is_placeholder()) tex = platform::placeholder::make_texture(in_name, in_w, in_h);
  return tex;
}

// Fills the first "{0}" and leaves later ones alone: "Stage {0}" with "12" becomes "Stage 12". A
// text without the mark comes back unchanged.
std::string replace_first(std::string in_text, const std::string& in_value) {
  if (auto at = in_text.find("{0}"); at != std::string::npos) in_text.replace(at, 3, in_value);
  return in_text;
}
}  // namespace

// build() calls shared_from_this(), which needs a shared_ptr that already owns the object, so it
// runs here and not in the constructor.
std::shared_ptr<btn_start> btn_start::create() {
  auto made = platform::make_node<btn_start>();
  made->build();
  return made;
}

btn_start::btn_start() = default;

btn_start::~btn_start() = default;

void btn_start::build() {
  // The button is a child of this object, so its callback holds a weak pointer; a strong one would
  // form a cycle and keep both alive.
  std::weak_ptr<btn_start> weak = std::static_pointer_cast<btn_start>(shared_from_this());
  btn_ = kit::init_btn_using_texture(
      this, outgame_texture("menu/btn_start", FACE_WIDTH, FACE_HEIGHT), nullptr,
      platform::weak_call(weak, [](btn_start& in_self, const platform::common_event&) { in_self.on_tap(); }), 0, 0,
      true);
  if (btn_) btn_->set_scale_when_down(1);
  img_start_ = kit::init_img_using_texture(this, outgame_texture("menu/start", 90, 36), 100, 27);
  // The picture lies over the button face and must let touches through to it; the same goes for
  // the stage line below.
  if (img_start_) img_start_->set_touchable(false);
  txt_stage_ = kit::init_text(this, 85, 66, 126, 28, 16, 0xFFFFFF,
                              common_lib::font::font_finder::getInstance().normal_font(), "right", "center");
  txt_stage_->set_outline(2, 0x000000);
  txt_stage_->set_touchable(false);
  start_pulse();
}

void btn_start::start_pulse() {
  // One cycle: 0.3 s at full opacity, down to 0.3 over 1.5 s, back over 1.5 s; endless.
  std::weak_ptr<btn_start> weak = std::static_pointer_cast<btn_start>(shared_from_this());
  auto& clock = platform::juggler::main();
  // A tween still running from an earlier call would go on changing the same alpha, so it is
  // removed before the new cycle starts.
  if (tween_) clock.remove(tween_.get());
  set_alpha(1);
  tween_ = clock.tween_to(std::static_pointer_cast<btn_start>(shared_from_this()), PULSE_HALF);
  // The fade back is a second tween made when the first completes, and its own completion calls
  // start_pulse() again. One round takes 0.3 + 1.5 + 1.5 = 3.3 s. tween_ is replaced at each half,
  // so that dispose() can remove the one that is running.
  tween_->set_delay(PULSE_WAIT).fade_to(PULSE_LOW).on_complete(platform::weak_call(weak, [](btn_start& in_self) {
    auto& clock = platform::juggler::main();
    std::weak_ptr<btn_start> again = std::static_pointer_cast<btn_start>(in_self.shared_from_this());
    in_self.tween_ = clock.tween_to(std::static_pointer_cast<btn_start>(in_self.shared_from_this()), PULSE_HALF);
    in_self.tween_->fade_to(1).on_complete(
        platform::weak_call(again, [](btn_start& in_next) { in_next.start_pulse(); }));
  }));
}

bool btn_start::refresh() {
  auto& infos = contents::dungeon::logic::dungeon_info_manager::getInstance();
  dungeon_index_ = infos.get_normal_dungeon_index();
  const int stage = infos.get_current_stage(dungeon_index_);
  // The infinity dungeon has its own wording; any other index uses the STAGE text.
  const auto key = dungeon_index_ == common_lib::stage::stage_enum::ID_DUNGEON_INFINITY ? lang_enum::INFINITY_MODE
                                                                                        : lang_enum::STAGE;
  if (txt_stage_)
    kit::set_text(txt_stage_.get(),
                  replace_first(logic::lang::lang_manager::getInstance().get_text(key), std::to_string(stage)));
  return true;
}

// Checks run in order and the first that fails supplies the text. Stage 1000 passes. Stage 1001 is
// refused until the dragon is cleared, and then until TUTO_TRIAL_INTRO is on record. Stage 2001
// must pass those two as well; it gives STAGE_2001_NOT_ENABLE before the trial is cleared and
// COMING_SOON after it. Dungeons other than the story one are not gated.
std::optional<std::uint32_t> btn_start::gate_refusal() const {
  if (dungeon_index_ != common_lib::stage::stage_enum::ID_DUNGEON_STORY) return std::nullopt;
  // While this tutorial is playing, all the stage checks below are skipped.
  if (logic::services::tutorial().is_playing(TUTO_TRIAL_INTRO)) return std::nullopt;
  const int stage = contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(
      common_lib::stage::stage_enum::ID_DUNGEON_STORY);
  const auto& dungeons = contents::dungeon::logic::dungeon_manager::getInstance();
  if (stage > 1000 && !dungeons.did_clear_dragon()) return lang_enum::STAGE_1001_NOT_ENABLE;
  if (stage > 1000 && !tutorial::tutorial_data_manager::getInstance().is_exist(TUTO_TRIAL_INTRO))
    return lang_enum::MOVE_DEVILDOM_DESC;
  if (stage > 2000 && !dungeons.did_clear_trial()) return lang_enum::STAGE_2001_NOT_ENABLE;
  if (stage > 2000) return lang_enum::COMING_SOON;
  return std::nullopt;
}

void btn_start::on_tap() {
  // One accepted tap per visit: the flag is set once the gate has passed, so a refused tap can be
  // repeated, while a second tap after an accepted one sends no second event.
  if (did_click_) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  if (const auto refusal = gate_refusal()) {
    auto& lang = logic::lang::lang_manager::getInstance();
    using ui::popup::gpu::common_popup_btn_data;
    std::vector<common_popup_btn_data> buttons;
    buttons.push_back({common_popup_btn_data::INDEX_CONFIRM, [] {}, lang.get_text(lang_enum::CONFIRM)});
    ui::popup::gpu::popup_manager::getInstance().show_common_popup("", lang.get_text(*refusal), std::move(buttons));
    return;
  }
  did_click_ = true;
  auto& game = logic::game::game_manager::getInstance();
  // The type is set before the event goes out, so that a listener which reads it at once finds the
  // new value.
  game.set_game_type(dungeon_index_ == common_lib::stage::stage_enum::ID_DUNGEON_INFINITY
                         ? logic::game::game_enum::GAME_TYPE_DUNGEON_INFINITY
                         : logic::game::game_enum::GAME_TYPE_NORMAL);
  game.dispatch_event(EVENT_ENTER_GAME);
  auto& tuto = logic::services::tutorial();
  // The trial tutorial is tried when the first call returns false, so one tap does not advance
  // both.
  if (!tuto.next_step_if_playing(TUTO_REINFORCEMENT, TUTO_PET_TAKE_1)) tuto.next_step_if_playing(TUTO_TRIAL_INTRO, -1);
}

void btn_start::dispose() {
  if (is_disposed()) return;
  // The juggler is shared and outlives this button, so the tween is taken off it before the
  // children are cleared.
  if (tween_) platform::juggler::main().remove(tween_.get());
  tween_.reset();
  btn_ = kit::clear_btn(btn_);
  img_start_ = kit::clear_img(img_start_, false);
  txt_stage_ = kit::clear_text(txt_stage_);
  did_click_ = false;
  dungeon_index_ = -1;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::world::game_ui
