/*
 * Carries a story popup from its first show to its disposal. show() stores the story index,
 * init_contents() looks up the record and builds the page view and controls, and the opening
 * completes once both the contents and the pictures are ready, whichever comes last. From then on
 * the arrows go through turn_page(), which refreshes the buttons and restarts the idle timer.
 * Start and the idle timer lead straight to close(), skip only after a confirmation, and
 * did_click_ lets just the first of them act.
 */
#include "ui/popups/story/story.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/common/stand_in_caption.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/story/action_btn.h"
#include "ui/popups/story/story_img.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::story {

using common_lib::popup::popup_enums;
using logic::enums;
using logic::game::game_enum;
using logic::game::game_manager;
using ui::popup::gpu::popup_manager;
using kit = ui::util::gpu::util;

namespace {
// Sizes the buttons take when the atlas is the stand-in for missing art.
constexpr double ARROW_W = 74, ARROW_H = 84;
constexpr double SKIP_W = 110, SKIP_H = 60;
constexpr double START_W = 160, START_H = 60;
}  // namespace

story::story(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true, 1.0, 0) {}

// Defined here, where timeout_obj is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
story::~story() = default;

void story::init() {
  loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  // When make_atlas() returns false the contents are built from the zero-delay timeout below.
  // Built directly from here, they would look up story index -1, the value held until show() has
  // run.
  if (make_atlas(ATLAS, "prologue/")) return;
  // The contents are built only after the first show has stored the story index.
  std::weak_ptr<display_object> weak = weak_from_this();
  platform::event_loop::getInstance().set_timeout(platform::weak_call(weak,
                                                                      [](display_object& in_self) {
                                                                        auto& self = static_cast<story&>(in_self);
                                                                        if (!self.is_disposed()) self.init_contents();
                                                                      }),
                                                  0);
}

void story::init_contents() {
  // Without the group_ test a second call would build every control twice.
  if (is_disposed() || group_) return;
  const auto record = logic::services::stories().get_data(story_index_);
  // A record without pictures counts as no record, since the page view would have no page to show.
  if (!record || record->img_count < 1) {
    close_without_story();
    return;
  }
  init_group();
  // The popup itself is scaled, so the screen size is turned into its own units: at a scale of 0.5
  // a screen 1000 wide measures 2000 here. Everything below is placed in these units.
  const double w = enums::WIDTH / scale_x();
  const double h = enums::HEIGHT / scale_y();
  // Full-screen and invisible: the group's size, so that the page view centres on the
  // screen.
  img_size_ = kit::init_img_using_texture(
      group_.get(), common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
  if (img_size_) {
    img_size_->set_local_size(static_cast<float>(w), static_cast<float>(h));
    img_size_->set_alpha(0);
    img_size_->set_color(0x000000);
  }

  story_img_ = story_img::create(record->full_img_path, record->img_count, story_index_);
  // The cast drops fractions, so the page sits on whole units: a width of 1281 gives 128.5, placed
  // at 128. On a screen narrower than the page the offset is negative and both sides are cut
  // evenly.
  story_img_->set_position(static_cast<float>(static_cast<int>((w - story_img::PAGE_WIDTH) * 0.5)),
                           static_cast<float>(static_cast<int>((h - story_img::PAGE_HEIGHT) * 0.5)));
  // Subscribed before add_child(), because placing the view on the stage can start the loading.
  // The lambda may use a bare this, as the handle is a member that dispose() resets.
  load_listener_ = platform::listen(*story_img_, story_img::EVENT_COMPLETE_LOAD,
                                    [this](const platform::common_event&) { on_complete_load(); });
  group_->add_child(story_img_);

  constexpr double PAGE_NUMBER_W = 45;
  txt_page_ = kit::init_text(group_.get(), (w - PAGE_NUMBER_W) * 0.5, h - 80, PAGE_NUMBER_W, 74, 40, 0xFFFFFF,
                             common_lib::font::font_finder::getInstance().floor_font(), "center", "center");

  std::weak_ptr<display_object> weak = weak_from_this();
  // Builds the handler of either arrow, with the direction captured by value. The arrows are wired
  // here for good, while the skip and start listeners come and go with add_event() and
  // remove_event().
  auto turn = [weak](bool in_is_next) {
    return platform::weak_call(weak, [in_is_next](display_object& in_self, const platform::common_event&) {
      static_cast<story&>(in_self).turn_page(in_is_next);
    });
  };
  // Without the art each control is a stand-in of its size that says what it does.
  auto& lang = logic::lang::lang_manager::getInstance();
  btn_left_ = kit::init_btn_using_texture(group_.get(), face("arrow/left", ARROW_W, ARROW_H), nullptr, turn(false), 30,
                                          342, true);
  // 104 is the arrow's width of 74 plus the margin of 30 that the left arrow has.
  btn_right_ = kit::init_btn_using_texture(group_.get(), face("arrow/right", ARROW_W, ARROW_H), nullptr, turn(true),
                                           w - 104, 342, true);
  ui::common::stand_in_caption::add(btn_left_.get(), lang.get_text_using_str("STORY_CAPTION_PREV"));
  ui::common::stand_in_caption::add(btn_right_.get(), lang.get_text_using_str("STORY_CAPTION_NEXT"));

  // Skip and start get no handler here; add_event() listens to their EVENT_CLICK once the popup is
  // shown.
  btn_skip_ = action_btn::create(face("skip", SKIP_W, SKIP_H), false);
  btn_skip_->set_position(static_cast<float>(w - 130), 675);
  ui::common::stand_in_caption::add(btn_skip_->btn().get(), lang.get_text_using_str("SKIP"));
  group_->add_child(btn_skip_);
  btn_start_ = action_btn::create(face("start", START_W, START_H), true);
  btn_start_->set_position(static_cast<float>(w - 180), 688);
  ui::common::stand_in_caption::add(btn_start_->btn().get(), lang.get_text_using_str("STORY_CAPTION_START"));
  btn_start_->set_visible(false);
  group_->add_child(btn_start_);

  timeout_ = std::make_unique<logic::util::timeout_obj>();
  // Raised only now that every control exists: set_btn_state() refuses to work with one missing.
  is_complete_contents_ = true;
  // A window attached without a stage raises no added-to-stage notice.
  story_img_->load();
  // Covers pictures that finished before the flag above was raised; their notice found the
  // contents incomplete and opened nothing.
  check_complete();
}

std::shared_ptr<platform::texture> story::face(const std::string& in_name, double in_width, double in_height) const {
  auto tex = atlas_ ? atlas_->get_texture(in_name) : nullptr;
  if (!tex || tex->is_placeholder())
    tex = platform::placeholder::make_texture(in_name, static_cast<int>(in_width), static_cast<int>(in_height));
  return tex;
}

void story::close_without_story() {
  // Nothing to show: the callers still hear the end, so that they move on.
  platform::trace("story", "no story record for index " + std::to_string(story_index_));
  loading::loading_manager::getInstance().hide_circle();
  // Removing the item may drop the manager's reference to this popup, so one is held until the
  // method returns. The kind is read beforehand for the removal call. The events keep the order of
  // a normal close: story end first, background music last.
  auto keep = shared_from_this();
  const auto kind = static_cast<unsigned>(type());
  auto& hub = game_manager::getInstance();
  hub.dispatch_event(game_enum::EVENT_STORY_END);
  popup_manager::getInstance().remove_item(kind);
  hub.dispatch_event(game_enum::EVENT_PLAY_BGM);
}

void story::on_complete_load() {
  load_listener_.reset();
  is_complete_story_img_ = true;
  check_complete();
}

// Called from both sides, the end of init_contents() and the end of the loading, so that the order
// in which they finish doesn't matter.
void story::check_complete() {
  if (is_complete_contents_ && is_complete_story_img_) complete_init();
}

// Takes the size of the invisible full-screen image, not of the visible children. Without that
// image there is no size to give, hence false.
bool story::set_group_rect() {
  if (!img_size_) return false;
  group_width_ = img_size_->width();
  group_height_ = img_size_->height();
  return true;
}

bool story::show(const std::any& in_arg) {
  // The index must be in place before popup::show(), as the contents are built from it. The
  // pointer form of any_cast gives null for an empty argument or for any type other than int, and
  // the earlier index then stays.
  if (const int* index = std::any_cast<int>(&in_arg)) story_index_ = *index;
  if (!popup::show()) return false;
  // False means that the contents were never built, so the window is taken down again instead of
  // standing there without controls.
  if (!set_btn_state()) {
    hide(false);
    return false;
  }
  add_event();
  // Only the buttons close the story: a tap on the black around the page does nothing.
  remove_click_event();
  start_idle_timer();
  return true;
}

// The argument is not used: the base class is always asked with true, also for the hide(false) in
// show(). If the base refuses, no story end is sent.
bool story::hide(bool) {
  if (!popup::hide(true)) return false;
  game_manager::getInstance().dispatch_event(game_enum::EVENT_STORY_END);
  return true;
}

void story::onHide() {
  popup::onHide();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
}

bool story::add_event() {
  // If the base refuses, nothing is subscribed here either.
  if (!popup::add_event()) return false;
  std::weak_ptr<display_object> weak = weak_from_this();
  // Turns a member function without arguments into an event listener. The static_cast holds
  // because the weak pointer was taken from this very story.
  auto call = [weak](void (story::*in_fn)()) {
    return platform::weak_call(weak, [in_fn](display_object& in_self, const platform::common_event&) {
      (static_cast<story&>(in_self).*in_fn)();
    });
  };
  if (btn_skip_) listeners_.push_back(platform::listen(*btn_skip_, action_btn::EVENT_CLICK, call(&story::skip)));
  if (btn_start_) listeners_.push_back(platform::listen(*btn_start_, action_btn::EVENT_CLICK, call(&story::close)));
  // The game-wide skip event takes the same path as the button, question included.
  listeners_.push_back(platform::listen(game_manager::getInstance(), game_enum::EVENT_SKIP, call(&story::skip)));
  return true;
}

bool story::remove_event() {
  listeners_.clear();
  return popup::remove_event();
}

// Starts from the look of a middle page and then changes the ends, so that leaving the last page
// brings skip back. With five pages, index 0 hides the left arrow, indexes 1 to 3 show both, and
// index 4 hides the right arrow and puts start in place of skip. The number shown is the index
// plus one.
bool story::set_btn_state() {
  if (!story_img_ || !btn_left_ || !btn_right_ || !btn_skip_ || !btn_start_) return false;
  btn_left_->set_visible(true);
  btn_right_->set_visible(true);
  btn_start_->set_visible(false);
  btn_skip_->set_visible(true);
  if (story_img_->is_first_page()) {
    btn_left_->set_visible(false);
  } else if (story_img_->is_last_page()) {
    btn_right_->set_visible(false);
    btn_start_->set_visible(true);
    btn_skip_->set_visible(false);
  }
  if (txt_page_) kit::set_text(txt_page_.get(), std::to_string(story_img_->current_index() + 1));
  return true;
}

void story::turn_page(bool in_is_next) {
  if (!story_img_) return;
  if (in_is_next)
    story_img_->next_page();
  else
    story_img_->prev_page();
  // The buttons are set from the page view's actual index, so a turn that the view refused leaves
  // them matching the page on screen.
  set_btn_state();
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  start_idle_timer();
}

// Called on showing and on each arrow tap, so the 60000 ms count from the latest of these. Before
// the contents are built and after disposal there is no timer, and the call does nothing.
void story::start_idle_timer() {
  if (!timeout_) return;
  std::weak_ptr<display_object> weak = weak_from_this();
  // Nobody is turning the pages: the story ends as a skip would, without asking.
  timeout_->set_timeout(
      platform::weak_call(weak, [](display_object& in_self) { static_cast<story&>(in_self).close(); }), IDLE_MS);
}

// Closes nothing by itself; only the confirm button's callback does. The idle timer keeps running
// behind the question, and if it closes the story first, a later confirmation finds did_click_ set
// and does nothing.
void story::skip() {
  if (did_click_) return;
  auto& popups = popup_manager::getInstance();
  // A second skip while the question is open closes the question.
  if (popups.is_show(popup_enums::POPUP_COMMON_CONFIRM)) {
    popups.hide(popup_enums::POPUP_COMMON_CONFIRM);
    return;
  }
  auto& texts = logic::lang::lang_manager::getInstance();
  std::weak_ptr<display_object> weak = weak_from_this();
  popups.show_common_confirm_popup(
      texts.get_text(logic::lang::lang_enum::SKIP), texts.get_text(logic::lang::lang_enum::SKIP_CONFIRM),
      platform::weak_call(weak, [](display_object& in_self) { static_cast<story&>(in_self).close(); }), true);
}

void story::close() {
  // Skip, start and the idle timer may all ask; only the first acts.
  if (did_click_ || is_disposed()) return;
  // Set before hide(), so that a skip or close arriving while the hiding is under way stops at the
  // guard.
  did_click_ = true;
  if (timeout_) timeout_->clear();
  hide(true);
}

void story::dispose() {
  if (is_disposed()) return;
  // The timer and the listeners go first, so that neither can call into a story whose controls are
  // already cleared.
  if (timeout_) timeout_->clear();
  timeout_.reset();
  listeners_.clear();
  load_listener_.reset();
  btn_skip_ = kit::clear_sprite(btn_skip_);
  btn_start_ = kit::clear_sprite(btn_start_);
  btn_left_ = kit::clear_btn(btn_left_);
  btn_right_ = kit::clear_btn(btn_right_);
  txt_page_ = kit::clear_text(txt_page_);
  story_img_ = kit::clear_sprite(story_img_);
  img_size_ = kit::clear_img(img_size_, false);
  // With both flags down, check_complete() cannot open the popup again after this point.
  is_complete_contents_ = false;
  is_complete_story_img_ = false;
  story_index_ = -1;
  // Last, so that the members above are released while the base class is still intact.
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_STORY, .make = make_window<story>, .layer = 2, .atlas_file = "prologue",
                  .atlas_folder = "prologue/", .bg_alpha = 1.0, .back_key = popup_back_key::never, .holds_pause = false)

}  // namespace vesk::ui::popups::story
