/*
 * Lists the stories that have a record and plays the one whose row is tapped. A tap runs view,
 * which notes the story and calls open_joined; the callbacks registered in init_contents then
 * supply the story number and decide whether it may be shown. tapped_story_ and did_view_ carry
 * the request in and the outcome back. A successful view hides the stat popup, and the story end
 * listener set up in show brings it back.
 */
#include "contents/event/ui/replay/replay.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/event/ui/event_home/rows/row_item.h"
#include "contents/event/ui/event_home/rows/row_list.h"
#include "contents/event/ui/replay/list/list.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::replay {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using popup_enums = common_lib::popup::popup_enums;
using ::vesk::ui::popup::gpu::popup_manager;

namespace {
std::string text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
constexpr double LIST_Y = 140;
}  // namespace

replay::replay(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void replay::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // When make_atlas returns true the contents are not built here, so the methods below check
  // list_obj_ before using it.
  if (!make_atlas("replay", "contents/replay/")) init_contents();
}

void replay::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  auto pic = kit::init_img(g, atlas_, "pic", 30, 14);
  texts::fit_placeholder(pic.get(), atlas_, 80, 80);
  auto title = kit::init_img(g, atlas_, "replay", 130, 30);
  texts::fit_placeholder(title.get(), atlas_, 200, 48);
  txt_desc_ = kit::init_text(g, 30, 96, WIDTH - 60, 30, 18, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_desc_.get(), text("REPLAY_DESC"));
  img_line_ = texts::init_fitted(g, atlas_, "line", 30, 130, WIDTH - 60, 3);

  list_obj_ = ::vesk::ui::common::list_obj::create();
  // Half of the width left over on each side centres the list in the window.
  list_obj_->set_position(static_cast<float>((WIDTH - ROW_WIDTH) / 2), static_cast<float>(LIST_Y));
  g->add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, ROW_WIDTH, LIST_HEIGHT);
  // Eight sprites with a gap of 4 replace row_list's defaults of 4 and 8.
  auto rows = std::make_shared<list::list>(list_obj_.get(), viewport, ROW_WIDTH, ROW_HEIGHT, 8, 4);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));

  std::weak_ptr<replay> weak = self<replay>();
  // The first callback finds a button to stand for this opener, the second gives the argument for
  // the popup, and the third wraps the showing itself. All three lock the weak pointer on each
  // call and cope with a window that is gone.
  join_opener(
      VIEW_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        auto self = weak.lock();
        const auto rows = self ? self->list() : nullptr;
        // Takes the first enabled row that has a button, not the tapped one; with no list or no
        // seen story the result is null.
        for (std::size_t i = 0; rows && i < rows->item_count(); ++i) {
          const auto row = std::dynamic_pointer_cast<event_home::rows::row_item>(rows->get_item(static_cast<int>(i)));
          if (row && row->info().enabled && row->btn()) return row->btn()->btn();
        }
        return nullptr;
      },
      VIEW_OPENS,
      [weak] {
        auto self = weak.lock();
        return std::any(self ? self->tapped_story_ : -1);
      },
      // A story not seen yet shows nothing.
      [weak](const std::function<void()>& in_show) {
        auto self = weak.lock();
        // Asks the story service again at the moment of opening, whatever the row showed when it
        // was built. Returning without in_show leaves did_view_ false, which view reports to its
        // caller.
        if (!self || !vesk::logic::services::stories().is_exist(self->tapped_story_)) return;
        in_show();
        self->did_view_ = true;
      });
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](replay& in_self, const platform::common_event&) { in_self.on_close(); }), WIDTH - 64,
      10, true);
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

bool replay::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  std::weak_ptr<replay> weak = self<replay>();
  // The window can be shown more than once, and a handle still active is kept instead of being
  // replaced. The callback needs nothing from the window but stops working once it is gone.
  if (!story_end_listener_.active())
    story_end_listener_ =
        platform::listen(vesk::logic::game::game_manager::getInstance(), vesk::logic::game::game_enum::EVENT_STORY_END,
                         platform::weak_call(weak, [](replay&, const platform::common_event&) {
                           (void)popup_manager::getInstance().show(popup_enums::POPUP_STAT);
                         }));
  if (list_obj_) list_obj_->add_event();
  make_rows();
  return true;
}

// Rebuilds every row from the story service, so each show picks up stories seen since the last
// one.
void replay::make_rows() {
  if (!list_obj_) return;
  auto& stories = vesk::logic::services::stories();
  std::vector<event_home::rows::row_info> out;
  for (int index = 1; index <= STORY_COUNT; ++index) {
    auto record = stories.get_data(index);
    // A story without a record gets no row, so a row's position can differ from its story: if 2 is
    // missing, story 3 stands second. The key and on_tap therefore carry the index itself.
    if (!record) continue;
    event_home::rows::row_info row;
    row.key = index;
    // Story 1 has a title of its own; the others put their stage level into the text, so a
    // show_stage_lv of 30 fills in "30".
    row.title = index == 1 ? text("INTRO")
                           : vesk::logic::lang::lang_manager::fill(text("REPLAY_STAGE"),
                                                                   {std::to_string(record->show_stage_lv)});
    // A seen story shows its check mark and may be viewed.
    const bool seen = stories.is_exist(index);
    row.button = text("REPLAY_VIEW");
    row.enabled = seen;
    std::weak_ptr<replay> weak = self<replay>();
    // The index is copied because the loop variable moves on. The window is held weakly because
    // its own list stores this function, and a strong pointer would form a cycle.
    row.on_tap = [weak, index] {
      if (auto self = weak.lock(); self && !self->is_disposed()) (void)self->view(index);
    };
    out.push_back(std::move(row));
  }
  // Must be passed as a vector of row_info, the exact type row_list::make casts to; another type
  // would show an empty list.
  list_obj_->make_list(atlas_, out);
  list_obj_->refresh_scroll_rect();
}

std::shared_ptr<event_home::rows::row_list> replay::list() const {
  return list_obj_ ? std::dynamic_pointer_cast<event_home::rows::row_list>(list_obj_->get_list()) : nullptr;
}

// Returns true only if the story was really shown. Both fields are set before open_joined because
// its callbacks read the story number and set the flag; without the reset, an earlier success
// would be reported again.
bool replay::view(int in_index) {
  tapped_story_ = in_index;
  did_view_ = false;
  (void)open_joined(VIEW_JOIN);
  // Leaves the stat popup alone when nothing opened, as no story end would follow to bring it
  // back.
  if (!did_view_) return false;
  (void)popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
  return true;
}

void replay::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

bool replay::remove_event() {
  // Only the list is detached here; the story end listener stays until dispose, so it still works
  // while this window has its events removed.
  if (list_obj_) list_obj_->remove_event();
  return popup::remove_event();
}

void replay::dispose() {
  if (is_disposed()) return;
  // The game manager is a singleton that outlives this window, so the subscription is ended
  // explicitly, before the sprites go.
  story_end_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  txt_desc_ = kit::clear_text(txt_desc_);
  img_line_ = kit::clear_img(img_line_, false);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_REPLAY, .make = make_window<replay>, .atlas_file = "replay", .atlas_folder = "contents/replay/")

}  // namespace vesk::contents::event::ui::replay
