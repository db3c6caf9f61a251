/*
 * Runs a tutorial as a small state machine in which current_type_ 0 means that nothing plays.
 * start() makes the run's parts and sets the id; the public ways to step forward all lead into
 * advance(), which shows the next step or, when the overlay has no such step, ends the run. end(),
 * skip() and the load limit close through finish(), which clears the state before it sends the end
 * event. Timer callbacks look the manager up again instead of holding pointers to the run's parts.
 */
#include "tutorial/tutorial_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/rect.h"
#include "obj/unit/unit.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/logic/util/util_timer.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::tutorial {

namespace {

constexpr const char* TAG = "tuto_mgr";
using vesk::common_lib::layer::layer_enum;
using vesk::logic::game::game_enum;
using vesk::logic::game::game_manager;

}  // namespace

tutorial_manager& tutorial_manager::getInstance() {
  static tutorial_manager instance;
  // A second static, so the reset hook is joined once, on the first call, and after the instance
  // it refers to exists.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Defined here rather than in the header because destroying idle_timer_ needs the full util_timer
// type, which the header only forward-declares.
tutorial_manager::tutorial_manager() = default;
tutorial_manager::~tutorial_manager() = default;

bool tutorial_manager::start(int in_id, std::any in_additional_info) {
  if (conf::is_balancing_test() || conf::is_balancing_test_auto_level_up()) return false;
  if (in_id == tutorial_enum::TYPE_NONE || is_skip_type(in_id) || is_playing(0)) return false;
  if (tutorial_data_manager::getInstance().is_exist(in_id)) return false;
  // A tutorial whose scene is not built has no kind: it never starts, so it never
  // leaves the screen blocked behind a mask with nothing to show.
  if (!logic::type::type_factory::getInstance().has_kind(in_id)) return false;
  auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
  auto overlay_layer = layers.get_layer(layer_enum::LAYER_TUTORIAL);
  auto mask_layer = layers.get_layer(layer_enum::LAYER_TUTORIAL_MASK);
  if (!overlay_layer || !mask_layer) return false;

  const bool made = !overlay_;
  if (made) {
    overlay_ = ui::tutorial::create();
    overlay_->hide();
    overlay_layer->add_child(overlay_);
    mask_ = ui::gpu_mask::create();
    mask_layer->add_child(mask_);
    pending_ = std::make_unique<vesk::logic::util::timeout_obj>();
    idle_timer_ = std::make_unique<logic::util::util_timer>();
  }
  current_type_ = in_id;
  current_step_ = 0;
  // Still true from the previous run; left so, end() would return false at once for this one.
  is_tuto_end_ = false;
  if (!overlay_->init_type(in_id, std::move(in_additional_info))) {
    // A refused init is undone quietly: the parts are disposed and no end event is sent, as the
    // run never began for anyone else.
    current_type_ = 0;
    clear_run();
    return false;
  }
  // The countdowns run from the start: an overlay that never shows a step still ends.
  idle_timer_->start();
  // Not cancelled when loading succeeds: on_load_limit() then finds a loaded overlay and returns.
  load_limit_.set_timeout([] { tutorial_manager::getInstance().on_load_limit(); }, LOAD_LIMIT_MS);
  if (made) overlay_->load();
  // Does nothing while the overlay is still loading. The run already counts as playing then,
  // because current_type_ is set.
  show(0);
  if (in_id != tutorial_enum::TYPE_PET_CARD)
    vesk::ui::popup::gpu::popup_manager::getInstance().hide_all_include_show_vec();
  if (conf::is_debug()) platform::trace(TAG, "start : " + std::to_string(in_id));
  return true;
}

bool tutorial_manager::show(int in_step, const std::any& in_data) {
  if (!overlay_ || !overlay_->is_complete_load() || current_type_ == 0) return false;
  // Set before the overlay draws, so an advance made from within its show() counts on from this
  // step.
  current_step_ = in_step;
  overlay_->show(in_step, in_data);
  if (mask_) mask_->show();
  return true;
}

bool tutorial_manager::next_step(double in_delay_ms, std::any in_data) {
  // pending_ lives exactly as long as the run's parts, so it doubles as the test for a started
  // run. For a delayed advance, true means only that it was scheduled; advance() may still refuse
  // when the time comes.
  if (!pending_) return false;
  if (in_delay_ms < 1) return advance(in_data);
  pending_->set_timeout([data = std::move(in_data)] { tutorial_manager::getInstance().advance(data); }, in_delay_ms);
  return true;
}

bool tutorial_manager::advance(const std::any& in_data) {
  if (!overlay_ || !overlay_->is_complete_load() || current_type_ == 0) return false;
  const int step = current_step_ + 1;
  // This asks the overlay about a step number, unlike the manager's own is_playing(), which takes
  // a tutorial id. With current_step_ 2 it asks for step 3; if there is none, the run ends as
  // completed.
  if (!overlay_->is_playing(step)) return end();
  return show(step, in_data);
}

bool tutorial_manager::next_step_when_loaded(std::any in_data) {
  if (!overlay_ || current_type_ == 0 || is_tuto_end_) return false;
  if (overlay_->is_complete_load()) return advance(in_data);
  // Only one advance is kept, so a second call before loading replaces the first. The optional
  // tells a kept advance with an empty datum from none at all.
  held_step_ = std::move(in_data);
  return true;
}

bool tutorial_manager::release_held_step() {
  if (!held_step_) return false;
  std::any data = std::move(*held_step_);
  // Emptied before advancing, so a nested call cannot give the same step twice.
  held_step_.reset();
  return advance(data);
}

bool tutorial_manager::next_step_if_playing(std::initializer_list<int> in_ids) {
  // Zeros are passed over because is_playing(0) is true for any running tutorial and would advance
  // whichever one is on.
  for (int id : in_ids)
    if (id != 0 && is_playing(id)) return advance({});
  return false;
}

bool tutorial_manager::next_step_using_obj(const platform::display_object* in_obj, double in_offset_x,
                                           double in_offset_y, double in_offset_width, double in_offset_height) {
  auto r =
      vesk::ui::util::gpu::util::get_touch_rect(in_obj, in_offset_x, in_offset_y, in_offset_width, in_offset_height);
  if (!r) return false;
  return advance(*r);
}

bool tutorial_manager::find_unit_and_next_step(const obj::unit::unit* in_unit) {
  if (!in_unit) return false;
  // Only the horizontal sides are widened. With origin_x 100 and width 50, left is 80 and right is
  // 80 + 50 + 40 = 170, which is 20 more on either side; top and bottom keep the unit's own
  // height.
  const double left = in_unit->origin_x() - FIND_UNIT_MARGIN;
  const double top = in_unit->origin_y();
  return advance(
      vesk::logic::util::rect(left, left + in_unit->width() + FIND_UNIT_MARGIN * 2, top, top + in_unit->height()));
}

bool tutorial_manager::dispatch_state_change_event(int in_code, const nlohmann::json& in_additional_info) {
  return dispatch_event_with(EVENT_CHANGE_TUTORIAL_STATE,
                             common_lib::event::event_record{
                                 std::any(nlohmann::json{{"type", in_code}, {"additional_info", in_additional_info}})});
}

bool tutorial_manager::dispatch_state_change_event(int in_code) {
  return dispatch_state_change_event(in_code, nlohmann::json());
}

bool tutorial_manager::is_playing(int in_id) const {
  if (current_type_ == 0 || !overlay_) return false;
  return in_id == 0 || in_id == current_type_;
}

bool tutorial_manager::is_tutorial_loaded() const { return overlay_ && overlay_->is_complete_load(); }

bool tutorial_manager::is_playing_battle_tuto() const {
  return is_playing(tutorial_enum::TYPE_INTRO) || is_playing(tutorial_enum::TYPE_TRIAL_INTRO);
}

bool tutorial_manager::end() {
  if (!overlay_ || is_tuto_end_) return false;
  // Marked before the closing work, so an end() called from inside it returns false. current_type_
  // keeps its id until finish(), so a start() from there is refused too.
  is_tuto_end_ = true;
  if (idle_timer_) idle_timer_->stop();
  // Keeps the overlay alive through the kind's closing work, which may reach the manager.
  auto keep = overlay_;
  keep->end();
  finish();
  return true;
}

bool tutorial_manager::skip() {
  if (!overlay_) return false;
  if (idle_timer_) idle_timer_->stop();
  auto keep = overlay_;
  if (!keep->skip()) return false;
  // Set only after the overlay agrees, so a declined skip leaves the run able to end later. It
  // must also precede finish(): a listener may start a new run there, and marking afterwards would
  // block that run's end().
  is_tuto_end_ = true;
  finish();
  return true;
}

void tutorial_manager::finish() {
  current_step_ = 0;
  // Zero before the event goes out, or a listener's start() would be refused as already playing.
  current_type_ = 0;
  // The run's parts go before the news: a listener may start the next tutorial at once.
  clear_run();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_TUTORIAL_END);
}

void tutorial_manager::on_load_limit() {
  if (!overlay_ || overlay_->is_complete_load() || current_type_ == 0) return;
  const int id = current_type_;
  platform::trace_warning(TAG, "overlay not loaded after 10 s, tutorial " + std::to_string(id) + " given up");
  // Not recorded: it may play once its pictures can be loaded, after the player has left
  // the screen that tried it.
  push_skip_type(id);
  // The overlay's end() is left out on purpose of this path, so the kind's closing work does not
  // run. The id is already in the skip set, so a listener cannot restart it at once.
  is_tuto_end_ = true;
  finish();
}

bool tutorial_manager::show_tuto_skip_popup() {
  if (!is_playing(0)) return false;
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  if (popups.is_show(common_lib::popup::popup_enums::POPUP_COMMON))
    return popups.hide(common_lib::popup::popup_enums::POPUP_COMMON);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_PAUSE);
  // Remembered because the answer may come late: if the question was opened for id 7 and id 9 runs
  // by the time Yes is pressed, 9 is left alone.
  const int id = current_type_;
  using btn = vesk::ui::popup::gpu::common_popup_btn_data;
  std::vector<btn> buttons;
  // Yes ends the tutorial as if it had run to its end (it is recorded as done).
  buttons.push_back(btn{btn::INDEX_YES,
                        [id] {
                          auto& self = tutorial_manager::getInstance();
                          if (self.current_type() == id) self.end();
                        },
                        {}});
  buttons.push_back(btn{btn::INDEX_NO, {}, {}});
  // One question for story scenes and feature lessons alike: a lesson's gifts are saved
  // when it starts, so skipping one loses nothing but the guidance.
  return popups.show_common_popup(
      "", vesk::logic::lang::lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::TUTO_SKIP_CONFIRM),
      std::move(buttons));
}

bool tutorial_manager::push_skip_type(int in_id) {
  if (in_id < 0) return false;
  skip_set_.insert(in_id);
  return true;
}

bool tutorial_manager::reset_skip_type() {
  skip_set_.clear();
  return true;
}

bool tutorial_manager::start_timer() {
  if (!idle_timer_) return false;
  idle_timer_->start();
  return true;
}

// No separators are added between the parts, so cdnurl() and IMG_BASE_PATH must bring their own
// slashes.
std::string tutorial_manager::pic_etc(const std::string& in_name) {
  return conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + "overview_img/pic/etc/" + in_name + ".png";
}

// Shared by a failed start, finish() and clear(), and tolerates parts that were never made. The
// ids, the end mark and the skip set are left to the caller.
void tutorial_manager::clear_run() {
  load_limit_.clear_timeout();
  held_step_.reset();
  if (pending_) pending_->clear_timeout();
  pending_.reset();
  if (idle_timer_) idle_timer_->stop();
  idle_timer_.reset();
  if (overlay_) {
    // Moved to a local first: code reached during the disposal sees no overlay, while the node
    // stays alive until clear_node() returns.
    auto gone = std::move(overlay_);
    overlay_.reset();
    vesk::ui::util::gpu::util::clear_node(gone.get());
  }
  if (mask_) {
    auto gone = std::move(mask_);
    mask_.reset();
    vesk::ui::util::gpu::util::clear_node(gone.get());
  }
}

// Sends no end event, and unlike finish() also drops the skip set.
void tutorial_manager::clear() {
  clear_run();
  current_type_ = 0;
  current_step_ = 0;
  is_tuto_end_ = false;
  skip_set_.clear();
}

}  // namespace vesk::tutorial
