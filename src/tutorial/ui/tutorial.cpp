#include "tutorial/ui/tutorial.h"

#include "common_lib/file_loader/file_loader_data.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/util/rect.h"
#include "platform/core/trace.h"
#include "platform/display/texture_atlas.h"
#include "tutorial/logic/type/type_abstract.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tool/btn_skip.h"
#include "tutorial/ui/tool/guide_circle.h"
#include "tutorial/ui/tool/msg/msg_abstract.h"
#include "tutorial/ui/tool/talk_bubble.h"
#include "ui/util/gpu/util.h"

namespace vesk::tutorial::ui {

using common_lib::file_loader::texture_atlas::texture_atlas_loader;
using kit = vesk::ui::util::gpu::util;

namespace {
constexpr const char* TAG = "tuto";
// Where the arrow and the circle stand relative to the target's top centre and centre.
constexpr double ARROW_DX = -30;
constexpr double ARROW_DY = -95;
constexpr double CIRCLE_D = -60;
// A control in a side column of the screen (the battle HUD's) has others above it: the
// arrow stands beside it, towards the middle of the screen, this far from its edge.
constexpr double SIDE_COLUMN = 0.075;
constexpr double ARROW_GAP = 10;
// The message box stands at (MSG_X, MSG_Y) at every step; only when it would cover the
// middle of the control the step points at, so that the player could not see what to tap,
// does it stand at the bottom of the screen, this far above its edge.
constexpr double MSG_BOTTOM_MARGIN = 10;
}  // namespace

std::shared_ptr<tutorial> tutorial::create() {
  auto t = platform::make_node<tutorial>();
  t->manager_ = &tutorial_manager::getInstance();
  return t;
}

tutorial::~tutorial() = default;

void tutorial::load() {
  if (atlas_ || atlas_callback_) return;
  loading::loading_manager::getInstance().show_circle();
  const std::string path = conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + "tutorial/";
  const std::string ctex_path = conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + "ctex/";
  std::weak_ptr<display_object> weak = weak_from_this();
  atlas_callback_ =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [weak](const std::string&, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
            auto self = std::static_pointer_cast<tutorial>(weak.lock());
            if (!self || self->is_disposed()) {
              texture_atlas_loader::getInstance().release_atlas(in_atlas);
              return;
            }
            self->on_atlas(in_atlas);
          });
  if (!texture_atlas_loader::getInstance().load(ATLAS_NAME, path, ctex_path, atlas_callback_, false))
    atlas_callback_.reset();
}

void tutorial::on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  atlas_callback_.reset();
  if (!in_atlas) return;
  if (texture_atlas_loader::getInstance().is_load_failure(in_atlas)) {
    // A broken atlas: the overlay stays unloaded and the manager's load limit ends the run.
    platform::trace_warning(TAG, "the tutorial atlas could not be loaded");
    texture_atlas_loader::getInstance().release_atlas(in_atlas);
    return;
  }
  atlas_ = in_atlas;
  build();
}

void tutorial::build() {
  talk_bubble_ = tool::talk_bubble::create(atlas_);
  talk_bubble_->hide();
  add_child(talk_bubble_);
  guide_circle_ = tool::guide_circle::create();
  guide_circle_->set_visible(false);
  add_child(guide_circle_);
  guide_arrow_ = tool::guide_arrow::create();
  guide_arrow_->set_visible(false);
  add_child(guide_arrow_);
  msg_left_ = tool::msg::msg_left::create(atlas_);
  msg_left_->set_position(static_cast<float>(MSG_X), static_cast<float>(MSG_Y));
  add_child(msg_left_);
  msg_right_ = tool::msg::msg_right::create(atlas_);
  msg_right_->set_position(static_cast<float>(MSG_X), static_cast<float>(MSG_Y));
  add_child(msg_right_);
  btn_skip_ = tool::btn_skip::create(atlas_);
  btn_skip_->set_position(static_cast<float>(vesk::logic::enums::WIDTH - SKIP_FROM_RIGHT), static_cast<float>(SKIP_Y));
  add_child(btn_skip_);
  std::weak_ptr<display_object> weak = weak_from_this();
  auto on_loaded = [weak](const platform::common_event&) {
    if (auto self = std::static_pointer_cast<tutorial>(weak.lock())) self->check_complete_load();
  };
  load_listeners_.push_back(platform::listen(*guide_circle_, tool::guide_abstract::EVENT_LOADED, on_loaded));
  load_listeners_.push_back(platform::listen(*guide_arrow_, tool::guide_abstract::EVENT_LOADED, on_loaded));
  guide_circle_->init();
  guide_arrow_->init();
  check_complete_load();
}

void tutorial::check_complete_load() {
  if (is_complete_load_ || !atlas_ || !guide_circle_ || !guide_arrow_) return;
  if (!guide_circle_->is_loaded() || !guide_arrow_->is_loaded()) return;
  is_complete_load_ = true;
  load_listeners_.clear();
  loading::loading_manager::getInstance().hide_circle();
  // The step may end the run and so dispose of the overlay: it stays alive to the end here.
  auto keep = shared_from_this();
  if (manager_) manager_->show(manager_->current_step());
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_TUTORIAL_START);
  // An advance that came while loading and was to be kept follows the first step.
  if (manager_) manager_->release_held_step();
}

bool tutorial::init_type(int in_id, std::any in_info) {
  if (in_id == 0) return false;
  if (kind_ && kind_->type() == in_id) {
    kind_->set_info(std::move(in_info));
    return true;
  }
  if (kind_) {
    kind_->clear();
    kind_.reset();
  }
  kind_ = logic::type::type_factory::getInstance().make(in_id, this);
  if (!kind_) return false;
  kind_->set_info(std::move(in_info));
  return true;
}

void tutorial::reset_step() {
  auto mask = manager_ ? manager_->gpu_mask() : nullptr;
  if (!manager_ || !mask) return;
  mask->reset();
  hide_msg();
  if (talk_bubble_) talk_bubble_->hide();
  if (btn_skip_) btn_skip_->show();
  hide_guide();
  remove_mask_touch_event();
}

void tutorial::show(int in_step, const std::any& in_data) {
  if (!is_complete_load_ || !kind_) return;
  if (manager_) manager_->start_timer();
  reset_step();
  if (conf::is_debug()) platform::trace(TAG, "step : " + std::to_string(in_step));
  if (kind_->set_step(in_step, in_data)) set_visible(true);
}

bool tutorial::end() { return kind_ && kind_->end(false); }

bool tutorial::skip() { return kind_ && kind_->skip(); }

bool tutorial::is_playing(int in_step) const { return kind_ && kind_->is_playing(in_step); }

bool tutorial::show_msg(const std::string& in_text, int in_side, const std::string& in_name,
                        const std::string& in_pic_url, bool in_is_tip) {
  if (in_text.empty()) return false;
  if (in_side == tool::msg::msg_abstract::DIR_RIGHT) {
    if (!msg_right_) return false;
    msg_right_->set_info(in_text, in_name, in_pic_url, in_is_tip);
    msg_right_->show();
  } else {
    if (!msg_left_) return false;
    msg_left_->set_info(in_text, in_name, in_pic_url, in_is_tip);
    msg_left_->show();
  }
  place_msg();
  return true;
}

void tutorial::place_msg() {
  double y = MSG_Y;
  if (pointed_) {
    const double mid_x = (pointed_->left + pointed_->right) * 0.5;
    const double mid_y = (pointed_->top + pointed_->bottom) * 0.5;
    const bool hides = mid_x >= MSG_X && mid_x < MSG_X + tool::msg::msg_abstract::BOX_WIDTH && mid_y >= MSG_Y &&
                       mid_y < MSG_Y + tool::msg::msg_abstract::BOX_HEIGHT;
    if (hides) y = vesk::logic::enums::HEIGHT - tool::msg::msg_abstract::BOX_HEIGHT - MSG_BOTTOM_MARGIN;
  }
  if (msg_left_) msg_left_->set_y(static_cast<float>(y));
  if (msg_right_) msg_right_->set_y(static_cast<float>(y));
}

bool tutorial::hide_msg() {
  if (msg_left_) msg_left_->hide();
  if (msg_right_) msg_right_->hide();
  return true;
}

bool tutorial::show_guide(double in_x, double in_y, double in_width, double in_height) {
  if (!guide_arrow_ || !guide_circle_) return false;
  const double cx = in_x + in_width * 0.5;
  const double cy = in_y + in_height * 0.5;
  guide_arrow_->set_position(static_cast<float>(cx + ARROW_DX), static_cast<float>(in_y + ARROW_DY));
  guide_circle_->set_position(static_cast<float>(cx + CIRCLE_D), static_cast<float>(cy + CIRCLE_D));
  guide_arrow_->show();
  guide_circle_->show();
  const double w = vesk::logic::enums::WIDTH;
  const bool side = cx < w * SIDE_COLUMN || cx > w * (1 - SIDE_COLUMN);
  guide_arrow_->set_rotation(0);
  if (side && guide_arrow_->is_stand_in()) {
    // The drawn arrow turns to point at the control from the middle's side, its tip
    // ARROW_GAP from the control's edge, level with its middle.
    constexpr double QUARTER = 1.5707963267948966;
    const bool left = cx < w * 0.5;
    guide_arrow_->set_rotation(static_cast<float>(left ? QUARTER : -QUARTER));
    const double tip_x = left ? in_x + in_width + ARROW_GAP : in_x - ARROW_GAP;
    // Turned a quarter, the tip (TIP_X, TIP_Y) lies at (-TIP_Y, TIP_X) or (TIP_Y, -TIP_X).
    const double dx = left ? -tool::guide_arrow::TIP_Y : tool::guide_arrow::TIP_Y;
    const double dy = left ? tool::guide_arrow::TIP_X : -tool::guide_arrow::TIP_X;
    guide_arrow_->set_position(static_cast<float>(tip_x - dx), static_cast<float>(cy - dy));
  } else if (side) {
    // Beside the control, its middle level with the control's: what the arrow draws is
    // measured, so the art's own margins do not matter.
    const auto drawn = guide_arrow_->get_bounds(this);
    const double left = cx < w * 0.5 ? in_x + in_width + ARROW_GAP : in_x - ARROW_GAP - drawn.width;
    guide_arrow_->set_position(static_cast<float>(guide_arrow_->x() + left - drawn.x),
                               static_cast<float>(guide_arrow_->y() + cy - (drawn.y + drawn.height * 0.5)));
  }
  pointed_ = vesk::logic::util::rect(in_x, in_x + in_width, in_y, in_y + in_height);
  place_msg();
  return true;
}

bool tutorial::hide_guide() {
  if (guide_arrow_) guide_arrow_->hide();
  if (guide_circle_) guide_circle_->hide();
  pointed_.reset();
  return true;
}

bool tutorial::show_talk_bubble(const vesk::logic::util::rect* in_rect) {
  if (!in_rect || !talk_bubble_) return false;
  if (!talk_bubble_->set_info(in_rect)) return false;
  talk_bubble_->show();
  return true;
}

bool tutorial::add_mask_touch_event() {
  auto mask = manager_ ? manager_->gpu_mask() : nullptr;
  if (mask_touch_.active() || !mask) return false;
  mask_touch_ = platform::listen(*mask, gpu_mask::EVENT_TOUCH, [this](const platform::common_event&) {
    // One touch, one advance: a second touch before the next step finds no listener.
    remove_mask_touch_event();
    if (manager_) manager_->next_step(1);
  });
  return true;
}

bool tutorial::remove_mask_touch_event() {
  if (!mask_touch_.active()) return false;
  mask_touch_.reset();
  return true;
}

void tutorial::dispose() {
  mask_touch_.reset();
  load_listeners_.clear();
  if (atlas_callback_) {
    texture_atlas_loader::getInstance().reset_callback(atlas_callback_);
    atlas_callback_.reset();
  }
  if (kind_) {
    kind_->clear();
    kind_.reset();
  }
  guide_arrow_ = kit::clear_sprite(guide_arrow_);
  guide_circle_ = kit::clear_sprite(guide_circle_);
  msg_left_ = kit::clear_sprite(msg_left_);
  msg_right_ = kit::clear_sprite(msg_right_);
  talk_bubble_ = kit::clear_sprite(talk_bubble_);
  btn_skip_ = kit::clear_sprite(btn_skip_);
  if (atlas_) {
    texture_atlas_loader::getInstance().release_atlas(atlas_);
    atlas_.reset();
  }
  if (!is_complete_load_) loading::loading_manager::getInstance().hide_circle();
  manager_ = nullptr;
  is_complete_load_ = false;
  display_object_container::dispose();
}

}  // namespace vesk::tutorial::ui
