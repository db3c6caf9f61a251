/*
 * Keeps a single strip, made on the first non-negative type and reused for later ones through its
 * own set_bg. Game time goes down to the strip as a leftward distance, and its load event comes
 * back up to this list's listeners.
 */
#include "stages/ingame_abstract/bg/bg_list_abstract.h"

#include "stages/ingame_abstract/bg/bg_abstract.h"

namespace vesk::stages::ingame_abstract::bg {

std::shared_ptr<bg_list_abstract> bg_list_abstract::create() {
  auto list = platform::make_node<bg_list_abstract>();
  // Called after construction so that a derived init runs.
  list->init();
  return list;
}

bg_list_abstract::bg_list_abstract() { set_touchable(false); }

bg_list_abstract::~bg_list_abstract() = default;

bool bg_list_abstract::reset() {
  if (bg_) bg_->reset_img_pos();
  return true;
}

bool bg_list_abstract::set_bg(int in_type) {
  if (in_type < 0) {
    // Nothing to show must not look like a load that never ends.
    is_empty_ = bg_ == nullptr;
    return is_loaded();
  }
  is_empty_ = false;
  if (!bg_) {
    init_bg(in_type);
    return false;
  }
  return bg_->set_bg(in_type);
}

bool bg_list_abstract::init_bg(int in_type) {
  if (bg_) return false;
  bg_ = make_bg(in_type);
  if (!bg_) return false;
  // Listening starts before add_child, because joining the stage is what starts the strip's
  // loading.
  bg_handle_ = platform::listen(*bg_, bg_abstract::EVENT_COMPLETE_LOAD,
                                [this](const platform::common_event&) { onCompleteLoadBg(); });
  add_child(bg_);
  return true;
}

std::shared_ptr<bg_abstract> bg_list_abstract::make_bg(int in_type) { return bg_abstract::create(in_type); }

bool bg_list_abstract::update(double in_elapsed) {
  if (!bg_) return false;
  // At VEL 15, a step of 0.1 seconds moves the strip by -1.5 pixels.
  return bg_->move(-VEL * in_elapsed);
}

void bg_list_abstract::onCompleteLoadBg() { dispatch_event_with(EVENT_COMPLETE_LOAD); }

bool bg_list_abstract::is_loaded() const { return bg_ ? bg_->is_loaded() : is_empty_; }

void bg_list_abstract::dispose() {
  if (is_disposed()) return;
  // The listener holds a bare this, so it goes before the strip does.
  bg_handle_.reset();
  if (bg_) {
    bg_->remove_from_parent(false);
    bg_->dispose();
    bg_.reset();
  }
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg
