/*
 * Puts the ranking window together and opens it on the tab that fits the player's current dungeon.
 * init asks for the atlas, init_contents builds the frame, the parts and the tab buttons, and
 * complete_init then lets each part finish itself. on_select brings up the part of the chosen tab
 * and tells it to fill itself.
 */
#include "contents/ranking/ui/ranking.h"

#include "common_lib/stage/stage_enum.h"
#include "contents/ranking/ui/board/ranking_board.h"
#include "contents/ranking/ui/hall_of_fame/ranking_hall_of_fame.h"
#include "contents/ranking/ui/reward/ranking_reward.h"
#include "contents/ranking/ui/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/common/part_abstract.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
// Ends the loop in init_contents: with tab kinds 0 to 5 it builds six parts and never reaches the
// rewards, kind 6.
constexpr int LAST_TAB = tab::tab_list::TAB_HALL_OF_FAME;
}  // namespace

ranking::ranking(int in_type, bool in_is_auto_remove) : tab_popup(in_type, in_is_auto_remove) {}

// Defaulted here because the header only forward-declares tab_list.
ranking::~ranking() = default;

std::shared_ptr<::vesk::ui::common::part_abstract> ranking::make_part(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The five board tabs share one class and differ by the in_type they are given.
  switch (in_type) {
    case tab::tab_list::TAB_DUNGEON_STORY:
    case tab::tab_list::TAB_DUNGEON_INFINITY:
    case tab::tab_list::TAB_DUNGEON_INFINITY_TOWER:
    case tab::tab_list::TAB_REBIRTH_STONE:
    case tab::tab_list::TAB_DUNGEON_TIME_ATTACK:
      return board::ranking_board::create(in_type, in_atlas);
    case tab::tab_list::TAB_HALL_OF_FAME:
      return hall_of_fame::ranking_hall_of_fame::create(in_atlas);
    case tab::tab_list::TAB_REWARD:
      return reward::ranking_reward::create(in_atlas);
    default:
      return nullptr;
  }
}

void ranking::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  // init_contents hands atlas_ to the background, the line and the parts, so the atlas has to be
  // there before it runs.
  make_atlas("ranking", "contents/ranking/");
}

void ranking::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_line_ = texts::init_fitted(g, atlas_, "line", 20, PART_Y - 12, WIDTH - 40, 2);
  add_title(WIDTH, texts::text(::vesk::logic::lang::lang_enum::RANKING), {.height = 44});
  // Relies on the tab kinds being consecutive numbers from 0 up to LAST_TAB.
  for (int type = 0; type <= LAST_TAB; ++type) add_part(type, make_part(type, atlas_), PART_X, PART_Y);
  add_tabs(PART_X, 70);
  add_close(WIDTH - 72, 8);
  // Comes last because complete_init walks parts_, which the loop above fills.
  complete_init();
}

void ranking::complete_init() {
  popup::complete_init();
  (void)refresh_pos_except_stat();
  // A part derived from list_part makes its list in this call, so its list exists before the tab
  // is first selected.
  for (const auto& [type, p] : parts_.all()) p->init_etc();
}

bool ranking::show(const std::any& in_arg) {
  // When the base refuses to show, no events are added and the selected tab stays as it was.
  if (!popup::show(in_arg)) return false;
  (void)add_event();
  // Only the close button and the back key close it.
  remove_click_event();
  // Only the story dungeon leads to the story board; every other index opens the infinity board.
  const bool main_dungeon =
      ::vesk::logic::services::dungeons().get_normal_dungeon_index() == common_lib::stage::stage_enum::ID_DUNGEON_STORY;
  if (tab_list_)
    (void)tab_list_->reset(main_dungeon ? tab::tab_list::TAB_DUNGEON_STORY : tab::tab_list::TAB_DUNGEON_INFINITY);
  return true;
}

void ranking::on_select(int in_type) {
  // The part gets an empty value, so it has to find its content itself; a kind without a part is
  // skipped.
  if (auto p = select_part(in_type)) (void)p->set_info({});
}

void ranking::dispose() {
  if (is_disposed()) return;
  img_line_ = kit::clear_img(img_line_);
  tab_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RANKING, .make = make_window<ranking>, .atlas_file = "ranking",
                  .atlas_folder = "contents/ranking/")

}  // namespace vesk::contents::ranking::ui
