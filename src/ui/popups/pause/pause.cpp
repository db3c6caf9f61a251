/*
 * Lays out the battle menu in a 900 by 600 frame: four setting rows on top, a grid of menu cells
 * supplied by the world service below, and the close and save buttons in the top right corner. The
 * contents are built in init_contents; show then checks the stage, brings rows and cells up to
 * date through refresh and starts listening to the tutorial. From there the tutorial asks for a
 * control by state number, and on_tutorial_state hands it the matching cell or the close button.
 * Closing reports back to the tutorial, and dispose releases what the build step collected.
 */
#include "ui/popups/pause/pause.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "loading/loading_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/services/world_service.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/screen_kit.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/pause/obj/option_item_bgm.h"
#include "ui/popups/pause/obj/option_item_damage.h"
#include "ui/popups/pause/obj/option_item_effect.h"
#include "ui/popups/pause/obj/option_item_game_effect.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::pause {

using kit = ui::util::gpu::util;
using common_lib::menu::menu_enum;
using common_lib::popup::popup_enums;
using logic::lang::lang_enum;

namespace {
constexpr double WIDTH = 900;
constexpr double HEIGHT = 600;
// The close button's margin from the content's corner; the save button's width.
constexpr double CLOSE_MARGIN = 8;
constexpr double SAVE_W = 170;

// Tutorial ids and request codes this window takes part in.
constexpr int TUTO_PET_TAKE_2 = 5;
constexpr int TUTO_REWARD_BOX = 6;
constexpr int TUTO_REBIRTH = 7;
constexpr int TUTO_MISSION = 8;
constexpr int TUTO_SKILL = 10;
constexpr int TUTO_MONSTER_SKILL = 11;
constexpr int TUTO_ARTIFACT = 12;
constexpr int TUTO_EQUIPMENT = 13;
constexpr int STATE_FIND_GACHA_MENU = 19;
constexpr int STATE_FIND_REBIRTH_MENU = 24;
constexpr int STATE_FIND_MISSION_MENU = 27;
constexpr int STATE_FIND_HERO_MENU = 40;
constexpr int STATE_FIND_SKILL_MENU = 43;
constexpr int STATE_FIND_ARTIFACT_MENU = 47;
constexpr int STATE_FIND_MENU_CLOSE_BTN = 75;

// Advances the running tutorial when it is one of the ids (the service takes two at a time).
void report(std::initializer_list<int> in_ids) {
  auto& tuto = logic::services::tutorial();
  const std::vector<int> ids(in_ids);
  // Walks the ids in pairs and stops at the first pair the service accepts. An odd last id is
  // passed twice: the seven ids of click_close go out as (0,1), (2,3), (4,5) and (6,6) by
  // position, so the list is never read past its end.
  for (std::size_t i = 0; i < ids.size(); i += 2)
    if (tuto.next_step_if_playing(ids[i], i + 1 < ids.size() ? ids[i + 1] : ids[i])) return;
}

// Takes the state number from the event's JSON field "type". A payload that is absent, not an
// object or without an integer there gives -1, which matches none of the states, so
// on_tutorial_state ignores it.
int tuto_state(const platform::common_event& in_event) {
  const auto* d = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (!d || !d->is_object() || !d->contains("type") || !(*d)["type"].is_number_integer()) return -1;
  return (*d)["type"].get<int>();
}
}  // namespace

pause::pause(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, false) {}

void pause::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("pause", "popups/pause/");
}

void pause::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = popups_util::font();
  img_bg_ = popups_util::init_bg(g, atlas_, WIDTH, HEIGHT);
  // The two lines part the window: settings above 170, the two rows of large cells at 180 and 305
  // between them, and the small row at 440 below.
  for (double y : {170.0, 430.0}) {
    auto line = kit::init_img(g, atlas_, "line", 20, y);
    popups_util::fit_placeholder(line.get(), atlas_, WIDTH - 40, 2);
    img_vec_.push_back(line);
  }
  txt_title_ = kit::init_text(g, 24, 10, 400, 34, 22, 0xFFFFFF, font, "left", "center");
  auto hint = kit::init_text(g, 20, HEIGHT - 44, WIDTH - 40, 30, 18, 0xB1A280, font, "center", "center");
  const bool trial = logic::game::game_etc_manager::getInstance().is_trial_lobby();
  kit::set_text(hint.get(), logic::lang::lang_manager::fill(
                                popups_util::text(lang_enum::PAUSE_DESC),
                                {popups_util::text(trial ? lang_enum::TRIAL_ROOM : lang_enum::DRAGON_ROOM)}));
  txt_vec_.push_back(hint);

  // The brief settings block: two columns with their heads.
  const double col_x[2] = {40, 470};
  for (double x : col_x) {
    // Each head is centred over its box: 126 plus half of its 60 width is 156, the same as a 40
    // wide box at 136; for "off", 170 + 30 and 180 + 20 both give 200. Moving the boxes below
    // means moving these offsets too.
    for (auto [key, dx] : {std::pair{lang_enum::ON, 126.0}, std::pair{lang_enum::OFF, 170.0}}) {
      auto t = kit::init_text(g, x + dx, 50, 60, 24, 18, 0xB1A280, font, "center", "center");
      kit::set_text(t.get(), popups_util::text(key));
      txt_vec_.push_back(t);
    }
  }
  item_vec_.push_back(obj::option_item_bgm::create(atlas_));
  item_vec_.push_back(obj::option_item_effect::create(atlas_));
  item_vec_.push_back(obj::option_item_game_effect::create(atlas_));
  item_vec_.push_back(obj::option_item_damage::create(atlas_));
  for (std::size_t i = 0; i < item_vec_.size(); ++i) {
    item_vec_[i]->set_txt_width(152);
    item_vec_[i]->set_btn_on_x(136);
    item_vec_[i]->set_btn_off_x(180);
    // Fills column by column, two rows each: item 1 lands at (40, 122), item 2 at (470, 76). There
    // are only two column positions, so a fifth item would read past the end of col_x.
    item_vec_[i]->set_position(static_cast<float>(col_x[i / 2]), static_cast<float>(76 + 46 * (i % 2)));
    g->add_child(item_vec_[i]);
  }
  init_menus();

  // The callbacks hold the window weakly, so they do not keep it alive, and a tap that arrives
  // after it is gone does nothing.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, popups_util::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<pause>(weak.lock())) self->click_close();
      },
      WIDTH - 46, -19, true);
  // Inside the content's top right corner, the save button left of it.
  ui::common::screen_kit::fit_close(btn_close_.get(), WIDTH - CLOSE_MARGIN, CLOSE_MARGIN);
  // Measured from the button's bounds in the group, so this has to follow fit_close, which settles
  // the final place. Without a close button the right edge is 900 - 30 = 870, which puts the save
  // button at x 700.
  const double save_right = btn_close_ ? btn_close_->get_bounds(g).x - CLOSE_MARGIN : WIDTH - 30;
  // An atlas without this texture means no save button at all, and btn_save_ then stays null.
  if (auto save = atlas_ ? atlas_->get_texture("menu/btn_save") : nullptr) {
    btn_save_ = kit::init_text_btn(
        g, save, nullptr, true,
        [weak](const platform::common_event&) {
          if (auto self = std::static_pointer_cast<pause>(weak.lock())) self->click_save();
        },
        popups_util::text(lang_enum::OPTION_SAVE), save_right - SAVE_W, 10, 10, 4, 150, 30, 18, 0xFFFFFF);
    popups_util::fit_placeholder(btn_save_->btn().get(), atlas_, SAVE_W, 38);
  }
  complete_init();
  // 25 px below the centre, clear of the currency bar.
  refresh_pos_except_stat();
}

// Asks the world service for the cells that suit the current dungeon and places them by their
// place number. The service creates the cells, but from here on the window holds them and disposes
// them itself.
void pause::init_menus() {
  const bool bolteron = common_lib::stage::stage_manager::getInstance().current_stage_id() ==
                        common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON;
  for (const auto& c : logic::services::world().make_pause_menus(bolteron, atlas_)) {
    if (!c.menu) continue;
    const bool big = c.place < 8;
    // Places 0 to 7 form two rows of four, and from 8 on one row of narrower steps. Place 6 gives
    // x 60 + 200 * 2 = 460 and y 180 + 125 * 1 = 305; place 9 gives x 50 + 165 = 215 and y 440.
    const double x = big ? 60 + 200.0 * (c.place % 4) : 50 + 165.0 * (c.place - 8);
    const double y = big ? 180 + 125.0 * (c.place / 4) : 440;
    c.menu->set_position(static_cast<float>(x), static_cast<float>(y));
    group_->add_child(c.menu);
    // These three lists share one index, so they must grow together; on_tutorial_state looks up a
    // cell by the type at the same position.
    menu_vec_.push_back(c.menu);
    menu_type_vec_.push_back(c.type);
    menu_refresh_vec_.push_back(c.refresh);
    // The cell's tap opens its window through this window's join of the name its button declares.
    if (!c.join.empty()) join_opener(c.join, c.button, c.opens, c.arg, c.before);
  }
}

bool pause::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  auto& stages = common_lib::stage::stage_manager::getInstance();
  // The menu belongs to in-game stages only. On another stage the window that the base has just
  // shown is hidden again, before any tutorial listener is set or step reported.
  if (!common_lib::stage::stage_manager::is_ingame_stage(static_cast<int>(stages.current_stage_id()))) {
    hide(false);
    return false;
  }
  add_event();
  refresh();
  // Listening first: the step after the report asks for one of this window's controls.
  std::weak_ptr<display_object> weak = weak_from_this();
  tuto_listener_ = platform::listen(logic::services::tutorial().events(), "event_change_tuto_state",
                                    [weak](const platform::common_event& in_e) {
                                      if (auto self = std::static_pointer_cast<pause>(weak.lock()))
                                        self->on_tutorial_state(tuto_state(in_e));
                                    });
  report({TUTO_PET_TAKE_2, TUTO_MISSION, TUTO_REWARD_BOX, TUTO_SKILL, TUTO_MONSTER_SKILL, TUTO_ARTIFACT, TUTO_EQUIPMENT,
          TUTO_REBIRTH});
  return true;
}

// Answers a tutorial request for a control. If the control is missing or the service does not
// accept it, the tutorial is ended instead of being left waiting for something the player cannot
// reach. States outside the table and the close button's own are ignored.
void pause::on_tutorial_state(int in_state) {
  // The lobby's menu kind of the grid each request names.
  struct asked {
    int state;
    unsigned menu;
  };
  constexpr asked menus[] = {
      {STATE_FIND_GACHA_MENU, menu_enum::TYPE_GACHA},     {STATE_FIND_HERO_MENU, menu_enum::TYPE_HERO},
      {STATE_FIND_SKILL_MENU, menu_enum::TYPE_SKILL},     {STATE_FIND_ARTIFACT_MENU, menu_enum::TYPE_ARTIFACT},
      {STATE_FIND_MISSION_MENU, menu_enum::TYPE_MISSION}, {STATE_FIND_REBIRTH_MENU, menu_enum::TYPE_REBIRTH},
  };
  auto& tuto = logic::services::tutorial();
  if (in_state == STATE_FIND_MENU_CLOSE_BTN) {
    if (!btn_close_ || !tuto.next_step_using_obj(btn_close_.get())) (void)tuto.end();
    return;
  }
  for (const auto& a : menus) {
    if (a.state != in_state) continue;
    // The search goes on past a cell of the right type that the service turns down, so a later
    // cell of the same type still gets its chance.
    for (std::size_t i = 0; i < menu_vec_.size(); ++i)
      if (menu_type_vec_[i] == a.menu && tuto.next_step_using_obj(menu_vec_[i].get())) return;
    // The menu is not in this grid (the bolteron dungeon has no rebirth menu).
    (void)tuto.end();
    return;
  }
}

bool pause::refresh() {
  // The title stands for the built contents: while it is absent nothing is refreshed and the
  // caller gets false.
  if (!txt_title_) return false;
  const std::string title = popups_util::text(lang_enum::PAUSE);
  // The title carries a leading dash while the user data's is_save_force_when_login flag is set;
  // it is read anew on every refresh.
  kit::set_text(txt_title_.get(),
                logic::user::user_data::getInstance().is_save_force_when_login() ? "-" + title : title);
  for (auto& item : item_vec_) item->refresh();
  // A cell may come without a refresh callback; its empty entry is still stored to keep the lists
  // aligned, so it has to be tested before the call.
  for (auto& refresh_menu : menu_refresh_vec_)
    if (refresh_menu) refresh_menu();
  return true;
}

void pause::click_close() {
  if (is_closing_) return;
  // Set before hiding starts, so a second tap on close, or a tap on save, during the hide returns
  // at once without another sound, report or sync.
  is_closing_ = true;
  popups_util::play_click();
  hide(true);
  // The rebirth tutorial ends at the rebirth menu and does not wait for this.
  report(
      {TUTO_PET_TAKE_2, TUTO_MISSION, TUTO_REWARD_BOX, TUTO_SKILL, TUTO_MONSTER_SKILL, TUTO_ARTIFACT, TUTO_EQUIPMENT});
}

// Requests a manual sync and leaves the window open; the text passed along names where the request
// came from.
void pause::click_save() {
  if (is_closing_) return;
  popups_util::play_click();
  logic::network::Session::getInstance().sync_manual("the 저장 button of the battle menu");
}

void pause::dispose() {
  // A repeated call stops here, so the parts are released once.
  if (is_disposed()) return;
  for (auto& i : img_vec_) i = kit::clear_img(i, false);
  for (auto& t : txt_vec_) t = kit::clear_text(t);
  for (auto& i : item_vec_) i = kit::clear_sprite(i);
  // The cells go before the base disposes the window, and their refresh callbacks are dropped a
  // few lines below, so refresh has nothing left to call on them.
  for (auto& m : menu_vec_) m = platform::dispose(m);
  img_vec_.clear();
  txt_vec_.clear();
  item_vec_.clear();
  menu_vec_.clear();
  menu_type_vec_.clear();
  menu_refresh_vec_.clear();
  tuto_listener_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_save_ = kit::clear_text_btn(btn_save_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PAUSE, .make = make_window<pause>, .atlas_file = "pause", .atlas_folder = "popups/pause/",
                  .use_tween = false)

}  // namespace vesk::ui::popups::pause
