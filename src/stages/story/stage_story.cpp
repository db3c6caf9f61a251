/*
 * Plays the reserved story in a popup and leads on to the stage that story names. init waits a
 * moment, then opens the popup, marks the stage loaded and shows it. The story-end event from the
 * game hub records the story and draws the curtain, and go_next switches stages once the curtain
 * calls back. The reserved index ties these steps together: it has to be set before the stage is
 * entered, and dispose puts it back to -1.
 */
#include "stages/story/stage_story.h"

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/trace.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::story {

// The stage kind: its id (no battle stage) and its maker.
VESK_STAGE_KIND(
    ID_STORY, .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_story::create(); })

using common_lib::popup::popup_enums;
using logic::game::game_enum;
using logic::game::game_manager;
using ui::popup::gpu::popup_manager;

stage_story::stage_story() = default;
stage_story::~stage_story() = default;

void stage_story::init() {
  if (!timeout_) timeout_ = std::make_shared<logic::util::timeout_obj>();
  // The timer belongs to the stage, so a strong pointer in its callback would form a cycle and
  // keep the stage alive.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  timeout_->set_timeout(
      [weak] {
        auto self = std::static_pointer_cast<stage_story>(weak.lock());
        // The stage may have been released or have left the loading state during the delay; the
        // popup must not open for it then.
        if (!self || self->loading_state() != LOADING) return;
        // The reserved index is read when the delay ends, not when init runs, so this is the
        // moment it has to be valid.
        popup_manager::getInstance().show(popup_enums::POPUP_STORY, logic::services::stories().reserved_show_index());
        // show returns early while the stage is loading, so this call has to precede it.
        self->complete_load();
        self->show();
      },
      BUILD_DELAY_MS);
}

void stage_story::show() {
  if (check_loading()) return;
  add_event();
  play_bgm();
  auto& overlay = loading::loading_manager::getInstance();
  if (overlay.is_show_curtain()) overlay.hide_curtain(CURTAIN_HIDE_DURATION);
  logic::services::expeditions().stop_timer();
  popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
  set_visible(true);
  is_end_ = false;
}

void stage_story::add_event() {
  // show can run again on a loaded stage; a second set of listeners would handle each event twice.
  if (!listeners_.empty()) return;
  auto& hub = game_manager::getInstance();
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_PLAY_BGM, [this](const auto&) { play_bgm(); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_STORY_END, [this](const auto&) { on_story_end(); }));
}

void stage_story::play_bgm() {
  sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_STORY, sound::sound_enum::BGM_VOLUMN_STORY);
}

void stage_story::on_story_end() {
  // Skip, start and the idle skip each end the story; only the first end counts.
  if (is_end_) return;
  is_end_ = true;
  auto& stories = logic::services::stories();
  // Copied now and carried through the callbacks, because dispose sets the reserved index to -1
  // and go_next would then look up no story.
  const int index = stories.reserved_show_index();
  stories.push_data(index, true);
  // The stage can go away while the curtain closes; the callback then finds nothing and no switch
  // follows.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  logic::services::loading().show_curtain(
      [weak, index] {
        if (auto self = std::static_pointer_cast<stage_story>(weak.lock())) self->go_next(index);
      },
      CURTAIN_SHOW_DURATION, 0, "");
}

void stage_story::go_next(int in_story_index) {
  int next = logic::services::stories().get_stage_id(in_story_index);
  if (next < 0) {
    // A story without a record names no stage: the lobby rather than a black screen.
    platform::trace(tag(), "story " + std::to_string(in_story_index) + " names no stage: to the lobby");
    next = static_cast<int>(common_lib::stage::stage_enum::ID_WORLD);
  }
  common_lib::stage::stage_manager::getInstance().change_stage(static_cast<unsigned>(next));
}

void stage_story::hide() {
  set_visible(false);
  if (loading_state() == COMPLETE_LOAD) dispose();
}

void stage_story::dispose() {
  // The listeners capture a bare this, so they have to go before the stage does.
  listeners_.clear();
  // Cancels a build still waiting for its delay, so it cannot open the popup after the stage was
  // left.
  if (timeout_) timeout_->clear();
  is_end_ = false;
  logic::services::stories().set_reserved_show_index(-1);
  popup_manager::getInstance().remove_item(popup_enums::POPUP_STORY);
  stage_abstract::dispose();
}

}  // namespace vesk::stages::story
