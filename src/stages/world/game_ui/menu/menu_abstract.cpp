/*
 * Common base for lobby menu buttons: it builds the face, caption and alarm badge, keeps the event
 * listeners and opens the window that belongs to the button. init_btn() comes first, because it
 * fixes face_, from which caption and badge take their place, and btn_, which init_opening() and
 * open_window() need. show() and hide() switch the listening state together with visibility. A tap
 * reaches onClick(), and open_window() picks the route to the window.
 */
#include "stages/world/game_ui/menu/menu_abstract.h"

#include <cctype>
#include <utility>

#include "common_lib/font/font_finder.h"
#include "common_lib/ids/declared_ids.h"
#include "common_lib/menu/menu_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/common/alarm.h"
#include "ui/common/stand_in_caption.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::world::game_ui::menu {

using kit = ui::util::gpu::util;

namespace {
constexpr float CAPTION_HEIGHT = 24;
// The caption overlaps the lower edge of the face by this much.
constexpr float CAPTION_OVERLAP = 8;
constexpr float ALARM_SIZE = 26;
}  // namespace

menu_abstract::menu_abstract(unsigned in_type) : type_(static_cast<int>(in_type)) {}

// A real texture overrides in_size with its own measures; a placeholder is made anew at in_size. A
// null texture returns false and leaves the object as it was.
bool menu_abstract::init_btn(const std::shared_ptr<platform::texture>& in_texture, face_size in_size) {
  if (!in_texture) return false;
  face_ = in_size;
  auto face = in_texture;
  if (face->is_placeholder())
    face = platform::placeholder::make_texture(face->name(), static_cast<int>(in_size.width),
                                               static_cast<int>(in_size.height));
  else
    face_ = {face->width(), face->height()};
  // Weak, because the button belongs to this object and its callback must not keep the owner
  // alive.
  std::weak_ptr<menu_abstract> weak = std::static_pointer_cast<menu_abstract>(shared_from_this());
  btn_ = kit::init_btn_using_texture(
      this, face, nullptr,
      platform::weak_call(weak, [](menu_abstract& in_self, const platform::common_event&) { in_self.onClick(); }), 0, 0,
      true);
  return btn_ != nullptr;
}

void menu_abstract::make_caption(uint32_t in_text_key, float in_size) {
  // Clearing the earlier text lets a second call replace the caption instead of laying one over
  // the other.
  txt_ = kit::clear_text(txt_);
  // A little wider than the face, so that a long caption shrinks less.
  const float w = face_.width + 10;
  // For a face 100 wide and 80 high the box runs from x -5 to 105 and starts at y 72.
  txt_ = kit::init_text(this, -5, face_.height - CAPTION_OVERLAP, w, CAPTION_HEIGHT, in_size, 0xFFFFFF,
                        common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  txt_->set_outline(2, 0x000000);
  txt_->set_auto_scale(true);
  kit::set_text(txt_.get(), logic::lang::lang_manager::getInstance().get_text(in_text_key));
}

void menu_abstract::init_text(uint32_t in_text_key) { make_caption(in_text_key, 18); }

void menu_abstract::init_text_type2(uint32_t in_text_key) { make_caption(in_text_key, 15); }

void menu_abstract::init_stand_in_caption(const char* in_text_key) {
  ui::common::stand_in_caption::add(btn_.get(),
                                    logic::lang::lang_manager::getInstance().get_text_using_str(in_text_key));
}

// Replaces any earlier badge and leaves the new one hidden until set_visible_alarm(true). It
// ignores touches, so a tap on it still goes to the face.
void menu_abstract::init_alarm(double in_x, double in_y) {
  if (alarm_) alarm_ = platform::dispose(alarm_);
  alarm_ = ui::common::alarm::create("", nullptr, ui::common::alarm::TYPE_EXCLAMATION);
  alarm_->set_touchable(false);
  if (alarm_->btn() && alarm_->btn()->width() > 0) {
    // A placeholder badge would be a 64 px box over half the face.
    if (auto* up = alarm_->btn().get(); up->width() > ALARM_SIZE * 2) {
      // Reached when the badge is wider than 52 px; a smaller one keeps its own size.
      up->set_width(ALARM_SIZE);
      up->set_height(ALARM_SIZE);
    }
  }
  alarm_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  alarm_->hide();
  add_child(alarm_);
}

// On a face 100 px wide the badge sits at x 78, so its 26 px reach 4 px past the right edge and 4
// px above the top.
void menu_abstract::init_alarm() { init_alarm(face_.width - ALARM_SIZE + 4, -4); }

// Returns false when init_alarm() has not run, so menus without a badge can be asked too.
bool menu_abstract::set_visible_alarm(bool in_visible) {
  if (!alarm_) return false;
  if (in_visible)
    alarm_->show();
  else
    alarm_->hide();
  return true;
}

bool menu_abstract::is_alarm_visible() const { return alarm_ && alarm_->visible(); }

void menu_abstract::show() {
  add_event();
  set_visible(true);
}

void menu_abstract::hide() {
  remove_event();
  set_visible(false);
}

// True just for the call that switches listening on, so code that adds listeners can test the
// result and avoid adding them twice.
bool menu_abstract::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

// Does nothing unless add_event() ran before, so listeners have to be added after it, or hide()
// would leave them in place.
bool menu_abstract::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  listeners_.clear();
  return true;
}

// The handle is kept in listeners_ until remove_event(), and the weak call skips refresh() once
// the menu is gone.
void menu_abstract::listen_refresh(platform::event_dispatcher& in_sender, const std::string& in_event_name) {
  std::weak_ptr<menu_abstract> weak = std::static_pointer_cast<menu_abstract>(shared_from_this());
  listeners_.push_back(platform::listen(
      in_sender, in_event_name,
      platform::weak_call(weak, [](menu_abstract& in_self, const platform::common_event&) { in_self.refresh(); })));
}

void menu_abstract::play_click() { sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON); }

bool menu_abstract::open_popup(unsigned in_kind) { return ui::popup::gpu::popup_manager::getInstance().show(in_kind); }

// Derives the join name from the kind whose id equals type_: TYPE_ABC gives "menu_abc". A kind
// without the prefix keeps its whole name, and an unmatched type gives an empty string.
std::string menu_abstract::join_name() const {
  using common_lib::menu::menu_enum;
  for (const auto& k : common_lib::ids::listed_and_declared<menu_enum>(menu_enum::kinds)) {
    if (static_cast<int>(k.id) != type_) continue;
    std::string name = k.name;
    if (name.rfind("TYPE_", 0) == 0) name.erase(0, 5);
    // tolower is undefined for negative values other than EOF, hence the step through unsigned
    // char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "menu_" + name;
  }
  return {};
}

// Call after init_btn(): without a button the opening is stored but no join is declared, and
// open_window() returns false.
void menu_abstract::init_opening(window_opening in_opening) {
  opening_ = std::move(in_opening);
  if (btn_) ui::popup::gpu::declare_join(*btn_, join_name());
}

bool menu_abstract::open_window() {
  if (!opening_ || !btn_) return false;
  // Inside a popup the window opens through the join declared on the button; the opening's
  // argument and its before step are not used on that route.
  for (const auto* node = parent(); node; node = node->parent())
    if (dynamic_cast<const ui::popup::gpu::popup*>(node)) return ui::popup::gpu::open_joined(*btn_, join_name());
  // The argument is worked out now and captured by value with the window kind, so show stays
  // usable if before keeps it and calls it after this menu is gone.
  auto show = [opens = opening_->opens, arg = opening_->arg ? opening_->arg() : std::any{}] {
    (void)ui::popup::gpu::popup_manager::getInstance().show(opens, arg);
  };
  // A before step receives show and decides when to call it, so true from this method means the
  // opening has begun, not that the window is up.
  if (opening_->before)
    opening_->before(show);
  else
    show();
  return true;
}

// A listener for the event counts as a service that can answer. Without one the player gets a
// notice and the caller gets false, so it can drop the request.
bool menu_abstract::game_service_answers(const platform::event_dispatcher& in_service, const char* in_event) {
  if (in_service.has_event_listener(in_event)) return true;
  (void)logic::services::popups().show_notice(
      logic::lang::lang_manager::getInstance().get_text_using_str("GAME_SERVICE_UNAVAILABLE"));
  return false;
}

bool menu_abstract::next_step_if_playing(int in_type_a, int in_type_b) {
  return logic::services::tutorial().next_step_if_playing(in_type_a, in_type_b);
}

void menu_abstract::dispose() {
  if (is_disposed()) return;
  // Listeners go first, so that no refresh() reaches a menu whose button and texts are already
  // cleared.
  remove_event();
  btn_ = kit::clear_btn(btn_);
  txt_ = kit::clear_text(txt_);
  alarm_ = platform::dispose(alarm_);
  type_ = -1;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::world::game_ui::menu
