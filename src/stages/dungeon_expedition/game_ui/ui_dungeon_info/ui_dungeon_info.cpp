/*
 * Builds the expedition panel, fills it from the watched dungeon's record and keeps its daily line
 * current. create() builds the children first and then calls refresh(), which stores the monster
 * index and level for the boss card and starts the timer. Each timeout arms the next one and runs
 * on_tick(), which rewrites the daily line and may start the background play. Callbacks hold the
 * panel weakly, and dispose() stops the timer before it releases the children.
 */
#include "stages/dungeon_expedition/game_ui/ui_dungeon_info/ui_dungeon_info.h"

#include <string>

#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/data/expedition_data.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/util/timeout_obj.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_expedition::game_ui::ui_dungeon_info {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_manager;

namespace {
constexpr double QUESTION_SIZE = 30;
std::string panel_text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
// Looked up again on each use instead of being stored, so the panel follows the current stage id.
// Callers must handle null, which means there is no record for that stage.
contents::expedition::api::expedition_info* watched_info() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_expedition_info(
      static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id()));
}
}  // namespace

// build() needs the finished shared pointer for its weak callbacks, so it runs here and not in the
// constructor. The panel is returned even if refresh() finds no data; its texts are then unfilled
// and its timer is not running.
std::shared_ptr<ui_dungeon_info> ui_dungeon_info::create() {
  auto out = platform::make_node<ui_dungeon_info>();
  out->build();
  (void)out->refresh();
  return out;
}

ui_dungeon_info::ui_dungeon_info() : timer_(std::make_unique<logic::util::timeout_obj>()) {}
// Defined here because the unique_ptr to timeout_obj needs the complete type, which the header
// only declares.
ui_dungeon_info::~ui_dungeon_info() = default;

void ui_dungeon_info::build() {
  std::weak_ptr<ui_dungeon_info> weak = std::static_pointer_cast<ui_dungeon_info>(shared_from_this());
  pic_boss_ = ::vesk::ui::common::pic::pic::create();
  pic_boss_->set_pic_width(PIC_SIZE);
  pic_boss_->set_pic_height(PIC_SIZE);
  add_child(pic_boss_);
  touch_listener_ =
      platform::listen(*pic_boss_, platform::display_events::TOUCH,
                       platform::weak_call(weak, [](ui_dungeon_info& in_self, const platform::common_event& in_e) {
                         // The picture sends its other touch phases here too; only the end of a
                         // touch opens the card.
                         if (kit::is_touch_end(in_e, in_self.pic_boss_.get())) (void)in_self.show_boss_brief();
                       }));
  // Without the texture there is no question button, and btn_question_ stays null; the picture
  // still opens the same card.
  if (auto tex = ::vesk::ui::popups::popups_util::common_texture("alarm/btn_question_big_15")) {
    btn_question_ = kit::init_btn_using_texture(
        this, tex, nullptr,
        platform::weak_call(
            weak, [](ui_dungeon_info& in_self, const platform::common_event&) { (void)in_self.show_boss_brief(); }),
        PIC_SIZE - QUESTION_SIZE / 2, -QUESTION_SIZE / 3);
    ::vesk::ui::popups::popups_util::fit_placeholder(btn_question_.get(), nullptr, QUESTION_SIZE, QUESTION_SIZE);
  }
  const std::string font = ::vesk::ui::popups::popups_util::font();
  // The texts start right of the picture and the overhanging half of the button: 80 + 15 + 10 =
  // 105, which leaves 470 - 105 = 365 for their width.
  const double x = PIC_SIZE + QUESTION_SIZE / 2 + 10;
  txt_title_ = kit::init_text(this, x, 0, WIDTH - x, 26, 18, 0xFFFFFF, font, "left", "center");
  txt_daily_ = kit::init_text(this, x, 28, WIDTH - x, 24, 15, 0xFFFFFF, font, "left", "center", true);
  txt_clear_ = kit::init_text(this, x, 54, WIDTH - x, 24, 15, 0xFFFFFF, font, "left", "center", true);
}

bool ui_dungeon_info::refresh() {
  auto* info = watched_info();
  const auto row = info ? info->get_data() : nullptr;
  const auto monster =
      row ? obj::monster::logic::util::monster_manager::getInstance().get_data(row->monster_index) : nullptr;
  // The record, its data row and the monster must all exist before anything is changed, so a
  // failed refresh leaves the index and level at -1 and starts no timer.
  if (!info || !row || !monster) return false;
  monster_index_ = row->monster_index;
  lv_ = info->lv();
  (void)pic_boss_->set_pic_using_url("ui_dungeon_info", monster->profile_path());
  kit::set_text(txt_title_.get(),
                lang_manager::fill(panel_text("EXPEDITION_INFO_TITLE"),
                                   {monster->name(), obj::unit::stat::stat_manager::getInstance().str_level(lv_)}));
  refresh_daily();
  const auto clear = info->reward_clear();
  kit::set_text(
      txt_clear_.get(),
      lang_manager::fill(
          "{0} : {1}",
          {panel_text("REWARD_CLEAR"),
           kit::str_html_text(obj::reward::logic::reward_manager::getInstance().str_reward_using_data(clear.get()),
                              "00FFFF")}));
  return start_timer();
}

// Split from refresh() because only this line changes with time; each tick rewrites it without
// loading the picture or the other texts again.
void ui_dungeon_info::refresh_daily() {
  auto* info = watched_info();
  if (!info) return;
  const auto daily = info->reward_daily();
  const auto& manager = contents::expedition::logic::expedition_manager::getInstance();
  kit::set_text(
      txt_daily_.get(),
      lang_manager::fill(
          "{0} : {1}({2})",
          {panel_text("REWARD_DAILY"),
           kit::str_html_text(obj::reward::logic::reward_manager::getInstance().str_reward_using_data(daily.get()),
                              "00FFFF"),
           manager.str_reward_daily_remain_time(info->reward_daily_cooltime_end_sec())}));
}

bool ui_dungeon_info::start_timer() {
  if (!timer_) return false;
  // Must be set before schedule(), since a timeout that finds it false neither runs a tick nor
  // arms another.
  timer_running_ = true;
  schedule();
  return true;
}

void ui_dungeon_info::schedule() {
  // A strong pointer in the callback would let the panel own a timer that in turn owns the panel,
  // and it would never be freed.
  std::weak_ptr<ui_dungeon_info> weak = std::static_pointer_cast<ui_dungeon_info>(shared_from_this());
  (void)timer_->set_timeout(
      [weak] {
        if (auto self = weak.lock(); self && self->timer_running_) {
          // The next timeout is armed before the tick. If the tick disposes the panel, dispose()
          // cancels that timeout; in the other order, schedule() would use a timer_ that is
          // already gone.
          self->schedule();
          self->on_tick();
        }
      },
      TICK_MS);
}

// The daily reward is due only once the current second is past the end: with an end of 1000,
// second 1000 still waits and 1001 starts the background play. While server contents are disabled,
// neither the text nor the play is touched.
void ui_dungeon_info::on_tick() {
  if (!logic::network::Session::getInstance().is_server_contents_enable(false)) return;
  auto* info = watched_info();
  if (!info) return;
  refresh_daily();
  // A watched expedition that is no longer running (-1) always counts as due.
  if (logic::game::game_manager::getInstance().current_date_sec() > info->reward_daily_cooltime_end_sec())
    (void)contents::expedition::logic::expedition_manager::getInstance().play_background(false);
}

// Uses the index and level stored by the last successful refresh(), not the live record, so the
// card matches the title.
bool ui_dungeon_info::show_boss_brief() const {
  return obj::monster::logic::util::monster_manager::getInstance().show_brief_popup(monster_index_, lv_);
}

void ui_dungeon_info::dispose() {
  if (is_disposed()) return;
  // Cleared first, so a timeout that still arrives during the teardown does nothing.
  timer_running_ = false;
  touch_listener_.reset();
  if (timer_) (void)timer_->clear_timeout();
  timer_.reset();
  pic_boss_ = kit::clear_sprite(pic_boss_);
  btn_question_ = kit::clear_btn(btn_question_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_daily_ = kit::clear_text(txt_daily_);
  txt_clear_ = kit::clear_text(txt_clear_);
  monster_index_ = -1;
  lv_ = -1;
  ui_sprite::dispose();
}

}  // namespace vesk::stages::dungeon_expedition::game_ui::ui_dungeon_info
