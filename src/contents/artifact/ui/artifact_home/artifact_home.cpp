/*
 * Builds the artifact window from a totals panel and a manage panel and ties its showing to the
 * stage behind it, the tutorial and the artifact events. init_contents creates both panels before
 * complete_init measures and finishes them. show then redraws them, selects the tab, joins the
 * events and hides the stage; hide brings the stage back. Callbacks hold the window weakly, so
 * none of them keeps it alive.
 */
#include "contents/artifact/ui/artifact_home/artifact_home.h"

#include "common_lib/stage/stage_manager.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/ui/artifact_home/stat.h"
#include "contents/artifact/ui/artifact_manage/artifact_have.h"
#include "contents/artifact/ui/artifact_manage/artifact_reset.h"
#include "contents/artifact/ui/artifact_manage/manage.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::artifact::ui::artifact_home {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;

artifact_home::artifact_home(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

artifact_home::~artifact_home() = default;

void artifact_home::init() {
  kit::set_origin_scale3(this);
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("artifact_home", "contents/artifact_home/");
}

void artifact_home::init_contents() {
  // Comes first because both panels are added to group_.
  init_group();
  stat_ = platform::make_node<stat>(atlas_);
  stat_->build();
  group_->add_child(stat_);
  manage_ = platform::make_node<artifact_manage::manage>(atlas_);
  manage_->build();
  manage_->set_x(static_cast<float>(MANAGE_X));
  group_->add_child(manage_);
  std::weak_ptr<artifact_home> weak = self<artifact_home>();
  // Kept apart from listeners_, so remove_event does not drop it: this link to the panel lasts
  // until dispose.
  hide_listener_ = platform::listen(
      *manage_, artifact_manage::manage::EVENT_HIDE,
      platform::weak_call(weak,
                          [](artifact_home& in_self, const platform::common_event&) { in_self.on_event_hide(); }));
  // Needs both panels in place, since it positions the window and calls init_etc on each of them.
  complete_init();
  join_openers();
}

void artifact_home::join_openers() {
  using node = std::shared_ptr<platform::display_object>;
  std::weak_ptr<artifact_home> weak = self<artifact_home>();
  // The tab part is looked up at each call and not stored, so a window that is gone or a panel
  // already cleared gives null.
  const auto part = [weak](int in_tab) {
    auto self = weak.lock();
    return self && self->manage_ ? self->manage_->part(in_tab) : nullptr;
  };
  join_opener(
      artifact_manage::artifact_have::BLOOD_TEAR_JOIN,
      [part]() -> node {
        // The cast gives null when there is no such part or it has another type, and the opener
        // then has no button.
        auto* have = dynamic_cast<artifact_manage::artifact_have*>(part(artifact_manage::tab_list::TAB_HAVE));
        return have ? have->btn_blood_tear() : nullptr;
      },
      artifact_manage::artifact_have::BLOOD_TEAR_OPENS);
  const auto reset_part = [part] {
    return dynamic_cast<artifact_manage::artifact_reset*>(part(artifact_manage::tab_list::TAB_RESET));
  };
  join_opener(
      artifact_manage::reset::item::RESET_JOIN,
      [reset_part]() -> node {
        auto* reset = reset_part();
        const auto* rows = reset ? reset->reset_list() : nullptr;
        // Takes the first row whose reset button is visible, passing over rows that are not of the
        // expected type or have no button. Without a list the loop does not run and null is
        // returned.
        for (unsigned i = 0; rows && i < rows->info_index(); ++i) {
          const auto* row =
              dynamic_cast<const artifact_manage::reset::item*>(rows->get_item(static_cast<int>(i)).get());
          if (row && row->btn_reset() && row->btn_reset()->visible()) return row->btn_reset()->btn();
        }
        return nullptr;
      },
      artifact_manage::reset::item::RESET_OPENS,
      [reset_part] {
        const auto* reset = reset_part();
        // -1 stands for no tapped artifact, and the guard below lets only values from 0 up open
        // the window.
        return std::any(reset ? reset->tapped_artifact() : -1);
      },
      // A row not filled with an artifact opens nothing.
      [reset_part](const std::function<void()>& in_show) {
        if (const auto* reset = reset_part(); reset && reset->tapped_artifact() >= 0) in_show();
      });
}

void artifact_home::complete_init() {
  popup::complete_init();
  refresh_pos_except_stat();
  refresh_tween_pos();
  if (stat_) stat_->init_etc();
  if (manage_) manage_->init_etc();
}

bool artifact_home::set_group_rect() {
  // Without the totals panel there is nothing to measure, and the previous size stays.
  if (!stat_) return false;
  group_height_ = stat::HEIGHT;
  // With the manage panel visible the width runs from the window's left edge to that panel's right
  // edge, which is its x of 442 plus its own width. Otherwise only the totals panel counts.
  group_width_ = manage_ && manage_->visible() ? manage_->x() + artifact_manage::manage::WIDTH : stat::WIDTH;
  return true;
}

bool artifact_home::show(const std::any& in_arg) {
  // A refused show returns before the flag, the events or the stage are touched.
  if (!popup::show(in_arg)) return false;
  // Cleared at each showing; left set, it would make on_event_hide ignore the close button the
  // next time.
  did_press_close_ = false;
  (void)refresh();
  if (manage_) (void)manage_->reset_tab();
  add_event();
  (void)common_lib::stage::stage_manager::getInstance().hide_current_stage();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(util::TUTORIAL_ARTIFACT, util::TUTORIAL_ARTIFACT);
  return true;
}

bool artifact_home::refresh() {
  if (stat_) (void)stat_->refresh();
  if (manage_) (void)manage_->refresh();
  return true;
}

bool artifact_home::add_event() {
  (void)popup::add_event();
  // Handles already present mean the events are joined, so a second call does not make each event
  // redraw the window twice.
  if (!listeners_.empty()) return false;
  std::weak_ptr<artifact_home> weak = self<artifact_home>();
  using ev = const platform::common_event&;
  listeners_.push_back(platform::listen(::vesk::logic::game::game_manager::getInstance(),
                                        ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
                                        platform::weak_call(weak, [](artifact_home& in_self, ev) {
                                          // The size is renewed before the positions, the same
                                          // inputs they are laid out from.
                                          in_self.set_group_rect();
                                          in_self.refresh_pos_except_stat();
                                          in_self.refresh_tween_pos();
                                        })));
  auto& rules = logic::artifact_manager::getInstance();
  for (const char* name : {logic::artifact_manager::EVENT_BUY, logic::artifact_manager::EVENT_REFRESH})
    listeners_.push_back(platform::listen(
        rules, name, platform::weak_call(weak, [](artifact_home& in_self, ev) { (void)in_self.refresh(); })));
  return true;
}

bool artifact_home::remove_event() {
  (void)popup::remove_event();
  // Also empties the vector that add_event tests, so the next showing can join again.
  listeners_.clear();
  return true;
}

void artifact_home::on_event_hide() {
  if (did_press_close_) return;
  // Set before hide(), so a second hide event during the closing neither hides again nor advances
  // the tutorial twice.
  did_press_close_ = true;
  hide();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(util::TUTORIAL_ARTIFACT, util::TUTORIAL_ARTIFACT);
}

bool artifact_home::hide(bool in_use_tween) {
  // When the popup refuses to hide, the stage stays hidden behind it.
  if (!popup::hide(in_use_tween)) return false;
  (void)common_lib::stage::stage_manager::getInstance().show_current_stage();
  return true;
}

void artifact_home::dispose() {
  if (is_disposed()) return;
  // Listeners go before the panels they serve, and the base class is disposed last, once the
  // window's own parts are released.
  remove_event();
  hide_listener_.reset();
  stat_ = kit::clear_sprite(stat_);
  manage_ = kit::clear_sprite(manage_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_ARTIFACT_HOME, .make = make_window<artifact_home>, .atlas_file = "artifact_home",
                  .atlas_folder = "contents/artifact_home/")

}  // namespace vesk::contents::artifact::ui::artifact_home
