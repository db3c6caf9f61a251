/*
 * Holds the parts of the battle HUD and treats them as one group. Construction only registers a
 * listener; when the layer enters the tree, build runs the derived class's init, which picks parts
 * through the init_ methods. Those methods store each part in a member and add it as a child, and
 * refresh_icon_pos, set_visible_ui, reset and dispose then work on whichever members are set. A
 * part whose init_ method was not called stays null and is passed over. Words live in a separate
 * list, filled through add_word.
 */
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

#include <utility>

#include "common_lib/image/image_manager.h"
#include "contents/animal/ui/animal_buff_icon_group.h"
#include "contents/buff_doll/ui/buff_doll_icon_group.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/display/display_events.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/boss_stage.h"
#include "stages/ingame_abstract/game_ui/character_info.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/game_speed_buff/game_speed_buff.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/slot_gold.h"
#include "stages/ingame_abstract/game_ui/revival_time/revival_time.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/game_ui/skill_passive.h"

namespace vesk::stages::ingame_abstract::scene {

namespace {
// Parking place for the info icons. They stay here until refresh_icon_pos finds them visible and
// gives them a slot.
constexpr double OFF_SCREEN_X = -500;
// The boss gauge goes under every part made after the first two.
constexpr int BOSS_GAUGE_CHILD_INDEX = 2;
}  // namespace

std::shared_ptr<ui_scene_abstract> ui_scene_abstract::create(double in_info_icon_pos_y) {
  return platform::make_node<ui_scene_abstract>(in_info_icon_pos_y);
}

// The parts can't be made here: a virtual call from a constructor would reach the empty init of
// this base, not the derived one. Waiting for the tree event lets the whole object exist first.
ui_scene_abstract::ui_scene_abstract(double in_info_icon_pos_y) : info_icon_pos_y_(in_info_icon_pos_y) {
  set_visible(true);
  added_handle_ = platform::listen(*this, platform::display_events::ADDED_TO_STAGE,
                                   [this](const platform::common_event&) { build(); });
}

ui_scene_abstract::~ui_scene_abstract() = default;

void ui_scene_abstract::place(platform::display_object& io_obj, double in_x, double in_y) {
  io_obj.set_x(static_cast<float>(in_x));
  io_obj.set_y(static_cast<float>(in_y));
}

// Runs init at most once, and not at all after dispose. built_ is set before init, so a nested
// call would return early and is_built already answers true while init runs.
void ui_scene_abstract::build() {
  added_handle_.reset();
  if (built_ || is_disposed()) return;
  built_ = true;
  init();
  // Registered only after init, so the event finds the parts already made. build does not lay out
  // the row itself; new icons wait off screen until this event, a reset or a direct call to
  // refresh_icon_pos.
  icon_pos_listener_ =
      platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_ICON_POS_REFRESH,
                       [this](const platform::common_event&) { refresh_icon_pos(); });
}

void ui_scene_abstract::init_buff_doll() {
  if (buff_doll_) return;
  buff_doll_ = contents::buff_doll::ui::buff_doll_icon_group::create();
  place(*buff_doll_, OFF_SCREEN_X, info_icon_pos_y_);
  add_child(buff_doll_);
}
void ui_scene_abstract::init_skill_passive() {
  skill_passive_ = game_ui::skill_passive::create();
  place(*skill_passive_, OFF_SCREEN_X, info_icon_pos_y_);
  add_child(skill_passive_);
}
void ui_scene_abstract::init_menu_rebirth_buff() {
  // Only with its picture; the HUD never refreshes it, so it follows "refresh_buff".
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "event/event_rebirth_buff");
  // Without the picture, or with an icon already made, the maker is not asked. The maker may also
  // answer null, and the member then stays empty so that a later call can try again.
  if (!tex || menu_rebirth_buff_) return;
  auto made = joined_battle_counter_makers().make_rebirth_buff(tex);
  if (!made) return;
  menu_rebirth_buff_ = std::move(made);
  place(*menu_rebirth_buff_, OFF_SCREEN_X, info_icon_pos_y_);
  add_child(menu_rebirth_buff_);
}
void ui_scene_abstract::init_menu_goods_period() {
  if (menu_goods_period_) return;
  auto made = joined_battle_counter_makers().make_goods_period();
  if (!made) return;
  menu_goods_period_ = std::move(made);
  place(*menu_goods_period_, OFF_SCREEN_X, info_icon_pos_y_);
  add_child(menu_goods_period_);
}
void ui_scene_abstract::init_animal_buff() {
  if (animal_buff_) return;
  animal_buff_ = contents::animal::ui::animal_buff_icon_group::create();
  // This row gets its final place here, one step below the info icons: with the default y of 100
  // it sits at 105, 155. refresh_icon_pos does not move it.
  place(*animal_buff_, ICON_POS_X_START, info_icon_pos_y_ + ICON_POS_X_STEP);
  add_child(animal_buff_);
}

void ui_scene_abstract::init_slot_gold_buff() {
  slot_gold_buff_ = game_ui::hud::slot_gold::create();
  place(*slot_gold_buff_, OFF_SCREEN_X, info_icon_pos_y_);
  add_child(slot_gold_buff_);
}

void ui_scene_abstract::init_game_speed_buff() {
  game_speed_buff_ = game_ui::game_speed_buff::game_speed_buff::create();
  place(*game_speed_buff_, 15, 207);
  add_child(game_speed_buff_);
}

void ui_scene_abstract::init_revival_time() {
  revival_time_ = game_ui::revival_time::revival_time::create();
  place(*revival_time_, 100, 600);
  add_child(revival_time_);
}

void ui_scene_abstract::init_boss_stage() {
  // No position is set, so the part keeps the one it is created with.
  boss_stage_ = game_ui::boss_stage::create();
  add_child(boss_stage_);
}

std::shared_ptr<game_ui::character_info_abstract> ui_scene_abstract::make_character_info() {
  return game_ui::character_info::create();
}

// The first of this method and init_dungeon_character_info to make a bar decides its kind. Later
// calls to either return that same bar and ignore the new position.
std::shared_ptr<game_ui::character_info_abstract> ui_scene_abstract::init_character_info(double in_x, double in_y) {
  if (character_info_) return character_info_;
  return add_character_info(make_character_info(), in_x, in_y);
}

std::shared_ptr<game_ui::character_info_abstract> ui_scene_abstract::init_dungeon_character_info(double in_x,
                                                                                                 double in_y) {
  if (character_info_) return character_info_;
  return add_character_info(game_ui::character_info_dungeon::create(), in_x, in_y);
}

std::shared_ptr<game_ui::character_info_abstract> ui_scene_abstract::add_character_info(
    std::shared_ptr<game_ui::character_info_abstract> in_bar, double in_x, double in_y) {
  // Stored before the null check, so a make_character_info that answers null leaves no bar, and
  // the next init call tries again.
  character_info_ = std::move(in_bar);
  if (!character_info_) return nullptr;
  place(*character_info_, in_x, in_y);
  add_child(character_info_);
  return character_info_;
}

void ui_scene_abstract::init_skill() {
  skill_ = game_ui::skill::create();
  // Measured from the right edge, so the distance of 370 holds whatever WIDTH is.
  place(*skill_, logic::enums::WIDTH - 370, 610);
  add_child(skill_);
}

std::shared_ptr<game_ui::boss_gauge> ui_scene_abstract::init_boss_gauge() {
  // reset disposes the gauge between battles, so this can make a new one several times in the life
  // of the layer. Going in at a fixed child index keeps it below the later parts even when it is
  // made long after them.
  if (boss_gauge_) return boss_gauge_;
  boss_gauge_ = game_ui::boss_gauge::create();
  add_child_at(boss_gauge_, BOSS_GAUGE_CHILD_INDEX);
  return boss_gauge_;
}

// Hidden or missing icons take no slot, and a hidden one keeps its old x. With skill_passive_ and
// slot_gold_buff_ hidden, the goods icon goes to 105, the rebirth icon to 160 and the buff doll
// row to 215. The order of the array is the order on screen.
void ui_scene_abstract::refresh_icon_pos() {
  double x = ICON_POS_X_START;
  platform::display_object* row[] = {skill_passive_.get(), menu_goods_period_.get(), menu_rebirth_buff_.get(),
                                     slot_gold_buff_.get()};
  for (auto* part : row) {
    if (!part || !part->visible()) continue;
    part->set_x(static_cast<float>(x));
    x += ICON_POS_X_STEP;
  }
  // The buff doll row comes last, after the final used slot, and nothing is placed behind it.
  if (buff_doll_ && buff_doll_->visible()) buff_doll_->set_x(static_cast<float>(x));
}

void ui_scene_abstract::set_visible_ui(bool in_visible) {
  if (hud_btm_) {
    if (in_visible)
      hud_btm_->show();
    else
      hud_btm_->hide();
  }
  if (skill_) skill_->set_visible_ui(in_visible);
  if (skill_passive_) skill_passive_->set_visible_ui(in_visible);
  if (slot_gold_buff_) slot_gold_buff_->set_visible_ui(in_visible);
  // Hidden in both directions: showing the HUD again does not bring the countdown back.
  if (revival_time_) revival_time_->hide();
  if (character_info_) character_info_->set_visible_ui(in_visible);
  if (game_speed_buff_) game_speed_buff_->set_visible_ui(in_visible);
  // The icon rows only react to hiding: their own refresh shows them.
  if (buff_doll_) buff_doll_->set_visible_row(in_visible);
  if (animal_buff_) animal_buff_->set_visible_row(in_visible);
  // The boss parts are only ever hidden here. Showing the HUD leaves them as they are.
  if (!in_visible) {
    if (boss_stage_) boss_stage_->set_visible_ui(false);
    if (boss_gauge_) boss_gauge_->set_visible_ui(false);
  }
  for (const auto& word : words_) word->set_visible_sprite(in_visible);
}

// in_word must not be null, because the loops over words_ call it without a check. Words are added
// like other children, so add them after the parts they should cover.
void ui_scene_abstract::add_word(const std::shared_ptr<ui::common::ui_sprite>& in_word) {
  add_child(in_word);
  words_.push_back(in_word);
}

bool ui_scene_abstract::reset() {
  // A stage can ask for a reset before the layer has entered the tree; there are no built parts to
  // prepare then.
  if (!built_ || is_disposed()) return false;
  if (hud_btm_) hud_btm_->reset();
  if (revival_time_) revival_time_->hide();
  if (skill_) skill_->reset(false);
  if (skill_passive_) skill_passive_->reset();
  if (slot_gold_buff_) slot_gold_buff_->reset();
  if (boss_stage_) boss_stage_->hide();
  // The gauge is thrown away rather than reset, so pointers taken from boss_gauge() must not be
  // kept across battles. init_boss_gauge makes the next one.
  boss_gauge_ = platform::dispose(boss_gauge_);
  if (buff_doll_) buff_doll_->refresh();
  if (animal_buff_) animal_buff_->refresh();
  // Has to follow the resets and refreshes above: the layout reads each icon's visibility at this
  // moment, and those calls may change it.
  refresh_icon_pos();
  for (const auto& word : words_) word->hide();
  return true;
}

bool ui_scene_abstract::update(double /*in_elapsed*/, bool /*in_need_update_cooltime*/) { return true; }

void ui_scene_abstract::dispose() {
  // Both listeners go first, so no event can start a build or a layout while the parts are being
  // taken down.
  added_handle_.reset();
  icon_pos_listener_.reset();
  for (const auto& word : words_) word->dispose();
  words_.clear();
  hud_btm_ = platform::dispose(hud_btm_);
  revival_time_ = platform::dispose(revival_time_);
  character_info_ = platform::dispose(character_info_);
  game_speed_buff_ = platform::dispose(game_speed_buff_);
  skill_ = platform::dispose(skill_);
  skill_passive_ = platform::dispose(skill_passive_);
  buff_doll_ = platform::dispose(buff_doll_);
  boss_stage_ = platform::dispose(boss_stage_);
  menu_rebirth_buff_ = platform::dispose(menu_rebirth_buff_);
  menu_goods_period_ = platform::dispose(menu_goods_period_);
  animal_buff_ = platform::dispose(animal_buff_);
  slot_gold_buff_ = platform::dispose(slot_gold_buff_);
  boss_gauge_ = platform::dispose(boss_gauge_);
  info_icon_pos_y_ = 0;
  // The base comes last, once the parts and words have been disposed through their own members.
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
