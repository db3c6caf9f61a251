/*
 * Carries a window through its life: reaching the stage runs init, make_atlas fetches the art,
 * init_contents builds from it, and complete_init places the group and shows the window after a
 * short delay. hide reverses the show and ends in onHide, which may have the manager remove the
 * window. init, init_contents and onShow are empty steps here for a window kind to fill. type_
 * doubles as the life mark: dispose sets it to -1, and the delayed callbacks check it as well as
 * their weak handle. The joins at the end let a tap inside a window open another by name.
 */
#include "ui/popup/gpu/popup.h"

#include <algorithm>
#include <utility>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "platform/display/touch.h"
#include "ui/common/list_obj.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_enum.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popup::gpu {

using common_lib::popup::popup_enums;

using logic::enums;
using tween::tween_enum;
using util_kit = ui::util::gpu::util;
using common_lib::file_loader::texture_atlas::texture_atlas_loader;

namespace {
// Gives a window's use of its atlas back: by the atlas for the windows' own (not held)
// atlases, by name when the loader happened to hold that file for someone else.
void give_back(const std::string& in_name, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto& loader = texture_atlas_loader::getInstance();
  if (!loader.release_atlas(in_atlas) && in_atlas) loader.sub_use_count(in_name, false);
}
}  // namespace

popup::popup(int in_type, bool in_is_auto_remove, bool in_need_bg, bool in_use_tween, double in_bg_alpha,
             uint32_t in_bg_color)
    : type_(in_type), is_auto_remove_(in_is_auto_remove) {
  if (in_need_bg) {
    bg_alpha_ = in_bg_alpha;
    // One plain texture, tinted by set_color, serves as the backdrop. It starts transparent and
    // untouchable at index 0, behind later children, until show fades it in and lets it take taps.
    img_dark_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
    img_dark_->set_local_size(static_cast<float>(enums::WIDTH), static_cast<float>(enums::HEIGHT * 1.2));
    img_dark_->set_alpha(0);
    img_dark_->set_color(in_bg_color);
    img_dark_->set_touchable(false);
    add_child_at(img_dark_, 0);
  }
  use_tween_ = in_use_tween;
  add_event_listener(
      platform::display_events::ADDED_TO_STAGE, [this](const platform::common_event&) { on_attached(); }, this);
}

popup::~popup() = default;

void popup::on_attached() {
  // Builds once only, and not at all after dispose. The window stays invisible from here until
  // show, so a half-built one is not seen.
  if (did_attach_ || type_ == -1) return;
  did_attach_ = true;
  remove_event_listeners(platform::display_events::ADDED_TO_STAGE);
  set_visible(false);
  init();
}

void popup::init() {}

void popup::add_click_event() {
  // show may run again on a window already up; the active check keeps it to one touch listener, so
  // a tap is handled once.
  if (!img_dark_ || click_listener_.active()) return;
  click_listener_ = platform::listen(*img_dark_, platform::display_events::TOUCH,
                                     [this](const platform::common_event& in_e) { on_touch(in_e); });
}

void popup::remove_click_event() {
  if (!img_dark_ || !click_listener_.active()) return;
  click_listener_.reset();
}

bool popup::init_tween() {
  // Needs the group to exist and keeps an existing tween. complete_init, show_tween and hide_tween
  // can therefore each ask for it, and false does not always mean that no tween is there.
  if (!use_tween_ || !group_ || util_tween_) return false;
  util_tween_ = std::make_unique<tween::tween_alpha>(group_, TWEEN_DURATION);
  return true;
}

bool popup::make_atlas(const std::string& in_file_name, const std::string& in_folder, bool in_use_base_url) {
  const std::string base = in_use_base_url ? conf::baseurl() : conf::cdnurl();
  const std::string path = base + enums::IMG_BASE_PATH + in_folder;
  // The application's own atlases keep their compressed texture beside the description;
  // downloaded ones keep it in the shared compressed-texture folder.
  const std::string ctex_path = in_use_base_url ? path : base + enums::IMG_BASE_PATH + "ctex/";
  std::weak_ptr<display_object> weak = weak_from_this();
  auto callback =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [weak](const std::string& in_name, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
            if (!in_atlas) return;
            auto self = std::static_pointer_cast<popup>(weak.lock());
            if (!self || self->type_ == -1) {
              // Disposed while loading: never build; give the atlas back.
              give_back(in_name, in_atlas);
              return;
            }
            // The request has been answered, so dispose has nothing left to withdraw from the
            // loader.
            self->atlas_callback_.reset();
            // A failed load can still arrive as a non-null atlas. Its use is given back like a
            // real one before the window reports the failure.
            if (texture_atlas_loader::getInstance().is_load_failure(in_atlas)) {
              give_back(in_name, in_atlas);
              self->on_atlas_fail();
              return;
            }
            // Stored before building, so init_contents can take textures from the atlas and
            // dispose can give it back under the right name.
            self->atlas_name_ = in_name;
            self->atlas_ = in_atlas;
            self->init_contents();
          });
  // Not held by the loader: the window owns the atlas (shared with any window that asked
  // for the same file meanwhile, through its use count).
  atlas_callback_ = callback;
  if (texture_atlas_loader::getInstance().load(in_file_name, path, ctex_path, callback, false)) return true;
  atlas_callback_.reset();
  return false;
}

void popup::on_atlas_fail() {
  // Copied because removing the window may dispose it, which turns type_ into -1 while the kind is
  // still needed below.
  const int kind = type_;
  platform::trace("popup", "atlas load fail, kind " + std::to_string(kind));
  loading::loading_manager::getInstance().hide_circle();
  // Holds the window alive until this method returns, as the manager may drop the last other
  // reference in remove_item.
  auto keep = shared_from_this();
  popup_manager::getInstance().remove_item(static_cast<unsigned>(kind));
  // The message box cannot announce its own failure (it would retry itself for good).
  if (kind == static_cast<int>(popup_enums::POPUP_COMMON)) return;
  auto& texts = logic::lang::lang_manager::getInstance();
  popup_manager::getInstance().show_common_popup(
      "", texts.get_text(logic::lang::lang_enum::ERROR_RETRY),
      {common_popup_btn_data{2, nullptr, texts.get_text(logic::lang::lang_enum::CONFIRM)}});
}

void popup::init_contents() {}

void popup::init_group() {
  if (group_) return;
  group_ = platform::sprite::create();
  add_child(group_);
}

bool popup::set_group_rect() {
  // Without a background image the previous group size stays, so a window without one has to set
  // the size itself to be centred and hit-tested properly.
  if (!img_bg_) return false;
  group_width_ = img_bg_->width();
  group_height_ = img_bg_->height();
  return true;
}

void popup::complete_init() {
  // The size is taken first because refresh_pos centres the group by it.
  set_group_rect();
  refresh_pos();
  init_tween();
  loading::loading_manager::getInstance().hide_circle();
  std::weak_ptr<display_object> weak = weak_from_this();
  // The show waits on a timer that holds the window weakly, so one closed in the meantime is left
  // alone. Both marks are cleared before onHideLoading, whose default is show.
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        auto self = std::static_pointer_cast<popup>(weak.lock());
        if (!self || self->type_ == -1) return;
        self->is_loading_ = false;
        self->is_coming_ = false;
        self->onHideLoading();
      },
      SHOW_DELAY_MS);
  // Keeps the finished window unseen until the timer fires.
  set_visible(false);
}

void popup::onHideLoading() { show(); }

void popup::take_down(const std::any&) {}

// Switches the window without any fade and leaves the backdrop as it is. Events are attached
// before refresh, and detached when hiding.
bool popup::set_visible_popup(bool in_visible) {
  set_visible(in_visible);
  if (in_visible) {
    add_event();
    refresh();
  } else {
    remove_event();
  }
  return true;
}

bool popup::add_event() {
  // The flag pairs add_event with remove_event, so repeated calls cannot attach the list's
  // listeners twice or detach them when none are there.
  if (did_add_event_) return false;
  did_add_event_ = true;
  if (list_obj_) list_obj_->add_event();
  return true;
}

bool popup::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  if (list_obj_) list_obj_->remove_event();
  return true;
}

bool popup::refresh() { return false; }

bool popup::show(const std::any&) {
  if (!group_) {
    // Not built yet: it shows by itself once built, and stands loading again if a hide had
    // cleared the mark.
    if (type_ != -1) is_loading_ = true;
    return false;
  }
  set_dark_alpha(bg_alpha_, true);
  add_click_event();
  // A fade-out under way is stopped first. If it leaves the group at alpha 0.4, the next test
  // finds the window not fully shown and fades it in again; a window fully up or already fading in
  // is not restarted.
  if (util_tween_ && util_tween_->state() == tween_enum::STATE_PLAYING_HIDE) util_tween_->stop();
  if (!(visible() && group_->alpha() == 1) && !is_playing_show_tween()) show_tween();
  set_visible(true);
  // Arms the outside tap again after touch_outside used it up.
  did_click_ = false;
  return true;
}

bool popup::hide(bool in_use_tween) {
  // Hidden before its first show: it still shows itself once built (off the stack by then),
  // but no arrival waits for it as for a window on its way over the arrival's place.
  is_loading_ = false;
  // A window already fading out or not visible answers false, though its loading mark has been
  // cleared by then.
  if (tween_state() == tween_enum::STATE_PLAYING_HIDE || !visible()) return false;
  if (util_tween_) util_tween_->stop();
  set_dark_alpha(0, false);
  remove_click_event();
  // hide_tween answers false only when tweens are off, and then onHide runs directly. When a tween
  // cannot be made it calls onHide itself and answers true, so the window is not taken down twice.
  if (in_use_tween && hide_tween()) return true;
  onHide();
  return true;
}

bool popup::set_dark_alpha(double in_alpha, bool in_touchable) {
  if (!img_dark_) return false;
  // An earlier fade must go first, or it would keep changing the alpha against the new target.
  platform::juggler::real_time().remove_tweens(img_dark_);
  // Touch is switched at once, not at the end of the fade, and also when the alpha already matches
  // and the method returns early.
  img_dark_->set_touchable(in_touchable);
  // Compared as float because the image's alpha is handled as one: 0.7 as a double does not equal
  // 0.7 as a float, so without the cast the early return would be missed.
  if (img_dark_->alpha() == static_cast<float>(in_alpha)) return true;
  if (use_tween_) {
    platform::juggler::real_time().tween_to(img_dark_, DARK_TWEEN_DURATION)->fade_to(in_alpha);
  } else {
    img_dark_->set_alpha(static_cast<float>(in_alpha));
  }
  return true;
}

bool popup::show_tween() {
  if (!use_tween_) return false;
  if (!util_tween_) init_tween();
  if (!util_tween_) return false;
  std::weak_ptr<display_object> weak = weak_from_this();
  // The tween's end may come after the window is gone or disposed, so the window is looked up
  // again and type_ checked before onShow runs.
  util_tween_->start_show([weak] {
    auto self = std::static_pointer_cast<popup>(weak.lock());
    if (self && self->type_ != -1) self->onShow();
  });
  return true;
}

void popup::onShow() {}

bool popup::hide_tween() {
  if (!use_tween_) return false;
  if (!util_tween_) init_tween();
  if (!util_tween_) {
    onHide();
    return true;
  }
  std::weak_ptr<display_object> weak = weak_from_this();
  util_tween_->start_hide([weak] {
    auto self = std::static_pointer_cast<popup>(weak.lock());
    if (self && self->type_ != -1) self->onHide();
  });
  return true;
}

void popup::onHide() {
  set_visible(false);
  if (is_auto_remove_) {
    // remove_item may drop the last reference while this method is still running, so one is held
    // here. Windows without auto-remove stay built and can be shown again.
    auto keep = shared_from_this();
    popup_manager::getInstance().remove_item(static_cast<unsigned>(type_));
  }
}

bool popup::is_playing_show_tween() const {
  return util_tween_ && util_tween_->state() == tween_enum::STATE_PLAYING_SHOW;
}

bool popup::is_inside(double in_x, double in_y) const {
  if (!group_) return false;
  const double gx = group_->x(), gy = group_->y();
  // Edges count as inside: a group at x 100 with width 400 takes 100 to 500 inclusive.
  return gx <= in_x && in_x <= gx + group_width_ && gy <= in_y && in_y <= gy + group_height_;
}

void popup::touch_outside() {
  // The window stays up while it fades, so further taps in that time are ignored; the next show
  // clears the mark.
  if (did_click_) return;
  did_click_ = true;
  hide(true);
}

bool popup::refresh_pos(double in_offset_x, double in_offset_y) {
  if (!group_) return false;
  // Centres the group in the scaled screen width and cuts to a whole pixel, which keeps the art
  // off half pixels. With 1000 available and a group 601 wide, 199.5 becomes 199. An offset counts
  // as extra size, so a positive one moves the group back by half its value.
  group_->set_x(static_cast<float>(static_cast<int>((enums::WIDTH / scale_x() - (group_width_ + in_offset_x)) * 0.5)));
  group_->set_y(
      static_cast<float>(static_cast<int>((enums::HEIGHT / scale_y() - (group_height_ + in_offset_y)) * 0.5)));
  // An existing tween keeps its own record of where the group rests, so it is told of each move.
  refresh_tween_pos();
  return true;
}

bool popup::refresh_pos_except_stat(double in_offset_x) {
  leaves_room_for_stat_ = true;
  // The negative height offset moves the group down: minus 50 puts it 25 lower than plain centring
  // would, before the cut to whole pixels.
  return refresh_pos(in_offset_x, -50);
}

bool popup::refresh_tween_pos() {
  if (!util_tween_ || !group_) return false;
  return util_tween_->set_origin_info(group_->x(), group_->y(), group_width_, group_height_);
}

// A window without a tween reads as stopped, so hide does not mistake it for one already fading
// out.
unsigned popup::tween_state() const { return util_tween_ ? util_tween_->state() : tween_enum::STATE_STOP; }

void popup::on_touch(const platform::common_event& in_event) {
  if (did_click_ || !group_) return;
  // While the game's root refuses touches, the backdrop ignores them too.
  if (auto root = logic::game::game_manager::getInstance().gpu_root(); root && !root->touchable()) return;
  const platform::touch* t = platform::get_touch(in_event, img_dark_.get());
  // Only the lifting of the finger counts, so pressing or dragging on the backdrop does not close
  // the window.
  if (!t || t->phase != platform::touch_phase::ended) return;
  // Touches come in screen pixels and the group is placed in layout units; with a ratio of 2, a
  // touch at 300 is tested at 150.
  const double x = t->global_x / enums::RESOLUTION_RATIO;
  const double y = t->global_y / enums::RESOLUTION_RATIO;
  if (is_inside(x, y)) return;
  touch_outside();
}

void popup::join_opener(std::string in_name, const std::shared_ptr<platform::display_object>& in_button,
                        unsigned in_opens, std::function<std::any()> in_arg, opener_step in_before) {
  if (!in_button) return;
  // Held weakly so that the window's list of openers does not keep a removed button alive.
  std::weak_ptr<platform::display_object> weak = in_button;
  openers_.push_back(
      {std::move(in_name), in_opens, [weak] { return weak.lock(); }, std::move(in_arg), std::move(in_before)});
}

void popup::join_opener(std::string in_name, std::function<std::shared_ptr<platform::display_object>()> in_find,
                        unsigned in_opens, std::function<std::any()> in_arg, opener_step in_before) {
  if (!in_find) return;
  openers_.push_back({std::move(in_name), in_opens, std::move(in_find), std::move(in_arg), std::move(in_before)});
}

void popup::open_over_this(const std::string& in_name) {
  // Marks only the openers already joined under this name, so it has to be called after
  // join_opener. An unknown name changes nothing.
  for (auto& o : openers_)
    if (o.name == in_name) o.over_holder = true;
}

void popup::open_on_top(const std::string& in_name) {
  for (auto& o : openers_)
    if (o.name == in_name) o.on_top = true;
}

bool popup::open_joined(const std::string& in_name) {
  // If a name was joined twice, the first entry is the one that runs.
  auto it = std::find_if(openers_.begin(), openers_.end(), [&](const opener& o) { return o.name == in_name; });
  if (it == openers_.end()) {
    platform::trace("popup",
                    "kind " + std::to_string(type_) + " joined no opener " + in_name + ": its tap opens nothing");
    return false;
  }
  // The argument is what the window is given as the tap finds it: computed now, before the step,
  // so a step that waits (a confirm answered later) hands on what was tapped. The step may outlive
  // the window (a confirm answered after it closed): the show keeps what it needs by value.
  // A window shown over this one goes on the layer this one stands on at the tap.
  const unsigned over = it->over_holder ? popup_manager::getInstance().layer_of(static_cast<unsigned>(type_)) : 0;
  auto show = [opens = it->opens, arg = it->arg ? it->arg() : std::any{}, over, on_top = it->on_top] {
    // The on-top choice wins: with both marks set, the layer worked out above is not used.
    if (on_top)
      (void)popup_manager::getInstance().show_on_top(opens, arg);
    else
      popup_manager::getInstance().show(opens, arg, true, over);
  };
  // The step receives the show and decides whether and when to call it. The true returned below
  // therefore means that the join was found and run, not that a window has opened.
  if (it->before)
    it->before(show);
  else
    show();
  return true;
}

bool open_joined(const platform::display_object& in_from, const std::string& in_name) {
  // Starts at the parent and stops at the nearest window above, so with nested windows the inner
  // one answers and the outer ones are not tried.
  for (platform::display_object_container* node = in_from.parent(); node; node = node->parent()) {
    auto* window = dynamic_cast<popup*>(node);
    if (!window) continue;
    // A tap runs only a name its button declared where it was made, so the names the window walk
    // reads off the tree are the names the taps run.
    if (!is_declared(in_from, in_name, window)) {
      platform::trace("popup", "kind " + std::to_string(window->type()) + " holds a tap on " + in_name +
                                   " that no button declared: it opens nothing");
      return false;
    }
    return window->open_joined(in_name);
  }
  platform::trace("popup", "no window holds the node of opener " + in_name + ": its tap opens nothing");
  return false;
}

void popup::dispose() {
  if (is_disposed()) return;
  openers_.clear();
  // Runs while list_obj_ still exists, since it detaches the list's own listeners.
  remove_event();
  if (list_obj_) {
    util_kit::clear_sprite(list_obj_);
    list_obj_.reset();
  }
  if (util_tween_) {
    // Stopped before the group it animates is cleared.
    util_tween_->stop();
    util_tween_.reset();
  }
  if (img_dark_) {
    platform::juggler::real_time().remove_tweens(img_dark_);
    img_dark_ = util_kit::clear_img(img_dark_, true);
  }
  img_bg_ = util_kit::clear_img(img_bg_, false);
  group_ = util_kit::clear_sprite(group_);
  // A callback still held means the atlas has not arrived; the request is withdrawn so that the
  // loader does not answer a disposed window.
  if (atlas_callback_) {
    texture_atlas_loader::getInstance().reset_callback(atlas_callback_);
    atlas_callback_.reset();
  }
  // Given back only after the images and the group are cleared, because they may still draw from
  // its textures.
  if (atlas_) {
    give_back(atlas_name_, atlas_);
    atlas_.reset();
  }
  did_add_event_ = false;
  is_loading_ = false;
  is_coming_ = false;
  // From here on late timers, tween ends and load answers see a dead window. Clearing
  // is_auto_remove_ as well keeps a late onHide from asking the manager to remove kind -1.
  type_ = -1;
  is_auto_remove_ = false;
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::popup::gpu
