/*
 * Assembles the lobby's interface: profile, title, buff icons, menu buttons, option button and
 * start button. They are created once in build; later calls to reset refresh them and line up the
 * icon row. The row is also laid out again whenever the game manager sends its icon position
 * event, to which the scene listens from build until dispose. Which menus exist is settled at
 * build time from the dungeon progress, so a later change of progress adds or removes none.
 */
#include "stages/world/scene/ui_scene.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/animal/ui/animal_buff_icon_group.h"
#include "contents/buff_doll/ui/buff_doll_icon_group.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "stages/world/game_ui/menu/menu_registry.h"
#include "ui/common/profile.h"
#include "ui/common/stand_in_caption.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::world::scene {

using kit = ui::util::gpu::util;
using common_lib::menu::menu_enum;
using game_ui::menu::menu_abstract;

namespace {
using game_ui::menu::lobby_slot::BOTTOM_Y;
using game_ui::menu::lobby_slot::OFF_SCREEN_X;
// Ties two constants defined in different places: changing one alone stops the build instead of
// letting the icons drift apart.
static_assert(game_ui::menu::lobby_slot::ICON_ROW_Y == ui_scene::ICON_POS_Y, "the counters' slot is the icon row");
// The option button's size when the lobby atlas is a placeholder.
constexpr int OPTION_PLACEHOLDER = 50;
}  // namespace

std::shared_ptr<ui_scene> ui_scene::create() {
  auto s = platform::make_node<ui_scene>();
  s->build();
  return s;
}

ui_scene::ui_scene() = default;
ui_scene::~ui_scene() = default;

void ui_scene::build() {
  init_profile();
  init_title();
  init_buff_icons();
  init_menus();
  init_option();
  init_start();
  // Comes last, so that an event can only meet a scene whose parts are in place.
  add_event();
}

void ui_scene::init_profile() {
  profile_ = ui::common::profile::create();
  profile_->set_position(15, 16);
  add_child(profile_);
}

void ui_scene::init_title() {
  const double w = logic::enums::WIDTH;
  // A box 500 wide in the middle of the screen, with the text centred inside: at a width of 720 it
  // starts at x = 110.
  txt_title_ = kit::init_text(this, (w - 500) / 2, 70, 500, 34, 20, 0xFFFFFF,
                              common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  txt_title_->set_outline(2, 0x000000);
  // Chosen once: a change of lobby kind during the visit keeps it.
  uint32_t key = logic::lang::lang_enum::DRAGON_ROOM1;
  // The order matters: the infinity dungeon is tested first and wins over the trial lobby, and the
  // dragon room is what remains.
  if (contents::dungeon::logic::dungeon_info_manager::getInstance().get_normal_dungeon_index() ==
      common_lib::stage::stage_enum::ID_DUNGEON_INFINITY)
    key = logic::lang::lang_enum::INFINITY_LOBBY;
  else if (logic::game::game_etc_manager::getInstance().is_trial_lobby())
    key = logic::lang::lang_enum::TRIAL_ROOM_LOBBY;
  kit::set_text(txt_title_.get(), logic::lang::lang_manager::getInstance().get_text(key));
}

void ui_scene::init_buff_icons() {
  buff_doll_ = contents::buff_doll::ui::buff_doll_icon_group::create();
  // Parked off screen until refresh_icon_pos finds it visible and gives it a place in the row.
  buff_doll_->set_position(static_cast<float>(OFF_SCREEN_X), static_cast<float>(ICON_POS_Y));
  add_child(buff_doll_);
  animal_buff_ = contents::animal::ui::animal_buff_icon_group::create();
  // Sits one step below the icon row, the horizontal step serving as the vertical one.
  // refresh_icon_pos does not move this group.
  animal_buff_->set_position(static_cast<float>(ICON_POS_X_START), static_cast<float>(ICON_POS_Y + ICON_POS_X_STEP));
  add_child(animal_buff_);
}

void ui_scene::init_menus() {
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME);
  // Without the atlas the lobby simply has no menus; get_menu then returns null for every type.
  if (!atlas) return;
  const auto& dungeons = contents::dungeon::logic::dungeon_manager::getInstance();
  game_ui::menu::lobby_state state;
  state.width = logic::enums::WIDTH;
  state.dragon_cleared = dungeons.did_clear_dragon();
  // True only when both are cleared: a cleared trial without a cleared dragon still gives false.
  state.dragon_and_trial_cleared = state.dragon_cleared && dungeons.did_clear_trial();
  // Each registered menu in its order; the spot says whether this lobby has it.
  for (const auto* d : game_ui::menu::menu_registry::lobby()) {
    const auto spot = d->lobby_spot(state);
    if (!spot) continue;
    auto m = game_ui::menu::menu_factory::make(d->kind, atlas);
    // Only menus that were really made get into menu_vec_. reset and get_menu depend on that, as
    // they use the entries unchecked.
    if (!m) continue;
    m->set_position(static_cast<float>(spot->x), static_cast<float>(spot->y));
    m->set_scale(static_cast<float>(spot->scale));
    add_child(m);
    menu_vec_.push_back(m);
  }
}

void ui_scene::init_option() {
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME);
  auto tex = atlas ? atlas->get_texture("menu/option") : nullptr;
  // A placeholder is replaced by a 50 x 50 one under the same name; a missing atlas passes a null
  // texture on.
  if (tex && tex->is_placeholder())
    tex = platform::placeholder::make_texture(tex->name(), OPTION_PLACEHOLDER, OPTION_PLACEHOLDER);
  // Held weakly, since the scene owns the button that stores this callback and a shared pointer
  // would keep both alive.
  std::weak_ptr<ui_scene> weak = std::static_pointer_cast<ui_scene>(shared_from_this());
  btn_option_ = kit::init_btn_using_texture(
      this, tex, nullptr,
      platform::weak_call(weak,
                          [](ui_scene&, const platform::common_event&) {
                            sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
                            ui::popup::gpu::popup_manager::getInstance().show(
                                common_lib::popup::popup_enums::POPUP_OPTION);
                          }),
      logic::enums::WIDTH - 66, 16, true);
  ui::common::stand_in_caption::add(btn_option_.get(),
                                    logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::OPTION));
}

void ui_scene::init_start() {
  btn_start_ = game_ui::btn_start::create();
  btn_start_->set_position(static_cast<float>(logic::enums::WIDTH - 255), static_cast<float>(BOTTOM_Y));
  add_child(btn_start_);
}

void ui_scene::add_event() {
  // Makes a second call harmless: without the flag the listener would be registered again.
  // remove_event clears it, so the pair can be repeated.
  if (did_add_event_) return;
  did_add_event_ = true;
  std::weak_ptr<ui_scene> weak = std::static_pointer_cast<ui_scene>(shared_from_this());
  // The dispatcher is a singleton that does not belong to this scene, so the handle is kept in
  // order to end the listening in dispose.
  icon_pos_listener_ = platform::listen(
      logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_ICON_POS_REFRESH,
      platform::weak_call(weak, [](ui_scene& in_self, const platform::common_event&) { in_self.refresh_icon_pos(); }));
}

void ui_scene::remove_event() {
  if (!did_add_event_) return;
  did_add_event_ = false;
  icon_pos_listener_.reset();
}

bool ui_scene::reset() {
  if (profile_) profile_->refresh_dps();
  if (btn_start_) btn_start_->refresh();
  for (auto& m : menu_vec_) m->refresh();
  if (buff_doll_) buff_doll_->refresh();
  if (animal_buff_) animal_buff_->refresh();
  // Has to follow the refreshes above, because the layout depends on which items are visible and
  // they may have changed that.
  refresh_icon_pos();
  set_visible(true);
  return true;
}

// Updates the start button alone, for when a full reset is not needed; false without a button.
bool ui_scene::refresh_stage() { return btn_start_ && btn_start_->refresh(); }

// Searches the menus in registry order. The pointer is not owning and must not be kept beyond
// dispose; null means that this lobby has no such menu.
menu_abstract* ui_scene::get_menu(unsigned in_type) const {
  for (const auto& m : menu_vec_)
    if (m->type() == static_cast<int>(in_type)) return m.get();
  return nullptr;
}

// Packs the visible items from the left without gaps. With both menus visible they take the start
// and start + step, and the buff dolls start + 2 * step. If the first is hidden, the second moves
// to the start and the dolls to start + step.
void ui_scene::refresh_icon_pos() {
  double x = ICON_POS_X_START;
  // A hidden item keeps its last x.
  for (unsigned type : {menu_enum::TYPE_GOODS_PERIOD, menu_enum::TYPE_REBIRTH_BUFF}) {
    auto* m = get_menu(type);
    // A menu this lobby lacks is treated like a hidden one: it takes up no place and x does not
    // advance.
    if (!m || !m->visible()) continue;
    m->set_x(static_cast<float>(x));
    x += ICON_POS_X_STEP;
  }
  if (buff_doll_ && buff_doll_->visible()) buff_doll_->set_x(static_cast<float>(x));
}

void ui_scene::dispose() {
  if (is_disposed()) return;
  // Goes first, so that no icon event reaches the scene while its parts are being taken down.
  remove_event();
  profile_ = platform::dispose(profile_);
  btn_option_ = kit::clear_btn(btn_option_);
  btn_start_ = platform::dispose(btn_start_);
  buff_doll_ = platform::dispose(buff_doll_);
  animal_buff_ = platform::dispose(animal_buff_);
  for (auto& m : menu_vec_) m = platform::dispose(m);
  // Removes the emptied entries too; otherwise get_menu would run into null pointers.
  menu_vec_.clear();
  txt_title_ = kit::clear_text(txt_title_);
  ui_sprite::dispose();
}

}  // namespace vesk::stages::world::scene
