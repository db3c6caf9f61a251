/*
 * Draws the boot's progress bar with its percent text and moves the count in two ways: a new level
 * sets it to the previous level's cap, and frames add single points up to the current cap. start()
 * subscribes to the level, resource, download and frame events, while hide() and complete() drop
 * those listeners, which freezes the count. Whatever changes the count calls redraw(), so text and
 * fill stay in step. The text fields are used without null checks, so a gauge has to come from
 * create(), which builds them.
 */
#include "stages/login/loading_gauge.h"

#include <algorithm>
#include <cmath>

#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/clock.h"
#include "platform/display/display_events.h"
#include "platform/display/fill_bar.h"
#include "platform/display/image.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::stages::login {

namespace {
// Indexed by level, so it needs LEVEL_ENTER_STAGE + 1 entries, and in rising order, or the count
// would fall on a new level. Level 4, for example, starts at the cap of level 3, which is 12, and
// creeps up to 25.
constexpr int CAPS[] = {5, 8, 10, 12, 25, 40, 50, 55, 60, 70, 85, 88, 90, 98, 100};
constexpr float BAR_WIDTH = 804;
constexpr float BAR_HEIGHT = 30;
}  // namespace

std::shared_ptr<loading_gauge> loading_gauge::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto g = platform::make_node<loading_gauge>();
  g->build(in_atlas);
  return g;
}

int loading_gauge::max_gauge(int in_level) {
  // The bounds check guards the array read; a level outside 0 to 14 answers 0.
  if (in_level < 0 || in_level > LEVEL_ENTER_STAGE) return 0;
  return CAPS[in_level];
}

void loading_gauge::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // A placeholder atlas (its files are missing) answers placeholder pictures: the plain
  // boxes read better as a gauge.
  const bool usable = in_atlas && !in_atlas->is_placeholder();
  // Folds three cases into null (unusable atlas, missing texture, placeholder texture), so callers
  // need a single test.
  auto texture = [&in_atlas, usable](const char* in_name) -> std::shared_ptr<platform::texture> {
    auto t = usable ? in_atlas->get_texture(in_name) : nullptr;
    return t && !t->is_placeholder() ? t : nullptr;
  };
  auto part = [&texture](const char* in_name, float in_w, float in_h,
                         uint32_t in_color) -> std::shared_ptr<platform::display_object> {
    if (auto t = texture(in_name)) return platform::image::create(t);
    return platform::quad::create(in_w, in_h, in_color);
  };
  img_gauge_bg_ = part("guage/frame", BAR_WIDTH, BAR_HEIGHT, 0x202020);
  img_gauge_bg_->set_position(12, 3);
  add_child(img_gauge_bg_);
  if (auto t = texture("guage/gauge")) {
    gauge_ = platform::fill_bar::create(t);
    gauge_->set_position(12, 3);
    add_child(gauge_);
  } else if (!usable) {
    // No login atlas at all: a plain bar keeps the progress visible.
    gauge_box_ = platform::quad::create(BAR_WIDTH, BAR_HEIGHT, 0xE0B040);
    gauge_box_->set_position(12, 3);
    add_child(gauge_box_);
  }
  img_deco_left_ = part("guage/deco_left", 24, 36, 0x806020);
  add_child(img_deco_left_);
  img_deco_right_ = part("guage/deco_right", 24, 36, 0x806020);
  img_deco_right_->set_position(783, 2);
  add_child(img_deco_right_);
  const std::string font = common_lib::font::font_finder::getInstance().normal_font();
  txt_count_ = platform::text_field::create(525, 34, "", font, 20, 0xFFFFFF);
  txt_count_->set_position(251, -32);
  txt_count_->set_halign(platform::h_align::right);
  txt_count_->set_valign(platform::v_align::center);
  add_child(txt_count_);
  txt_resource_loading_ = platform::text_field::create(525, 34, "", font, 20, 0xFFFFFF);
  txt_resource_loading_->set_position(251, -70);
  txt_resource_loading_->set_halign(platform::h_align::right);
  txt_resource_loading_->set_valign(platform::v_align::center);
  txt_resource_loading_->set_visible(false);
  add_child(txt_resource_loading_);
  // Has to come last, since it writes to the text field and the fill made above.
  redraw();
}

bool loading_gauge::start() {
  // Drops the listeners of an earlier start() first; otherwise a second call would have each event
  // handled twice.
  detach();
  auto& hub = logic::game::game_manager::getInstance();
  using logic::game::game_enum;
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_SET_LOADING_LEVEL, [this](const auto& in_ev) {
    // An event that carries no int is ignored and the level stays as it was.
    if (const int* level = common_lib::event::event_data_as<int>(in_ev)) set_level(*level);
  }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_RESOURCE_UNZIPING, [this](const auto&) {
    txt_resource_loading_->set_text(
        logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::DATA_UNZIP));
    txt_resource_loading_->set_visible(true);
  }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_RESOURCE_LOAD_COMPLETE,
                                        [this](const auto&) { txt_resource_loading_->set_visible(false); }));
  listeners_.push_back(
      platform::listen(common_lib::file_loader::file_loader::getInstance(),
                       common_lib::file_loader::file_loader::EVENT_PROGRESS, [this](const auto& in_ev) {
                         if (const auto* p = in_ev.template get<common_lib::file_loader::progress_info>())
                           on_progress(p->bytes_loaded, p->bytes_total);
                       }));
  listeners_.push_back(
      platform::listen(*this, platform::display_events::ENTER_FRAME, [this](const auto&) { on_frame(); }));
  set_visible(true);
  prev_tick_ = 0;
  total_tick_ = 0;
  level_ = 0;
  count_ = 0;
  redraw();
  return true;
}

void loading_gauge::detach() { listeners_.clear(); }

void loading_gauge::hide() {
  detach();
  set_visible(false);
}

// Writes 100 directly, past both the level's cap and the waiting limit. The listeners go first so
// that no later frame or level event can pull the count back.
bool loading_gauge::complete() {
  detach();
  count_ = 100;
  redraw();
  return true;
}

void loading_gauge::set_level(int in_level) {
  if (in_level < 0 || in_level > LEVEL_ENTER_STAGE) return;
  level_ = in_level;
  // Level 0 has no level before it, so the count stays. Level 8 sets the count to the cap of level
  // 7, which is 55, and the creep may then take it to 60.
  if (in_level >= 1) {
    count_ = max_gauge(in_level - 1);
    redraw();
  }
}

void loading_gauge::on_frame() {
  double now = std::floor(platform::current_clock().now_ms());
  // Time stops adding up once the count is above 95. A count of 95 still earns one more point, so
  // the creep ends at 96 even on level 13, whose cap is 98. On the first frame after start() the
  // previous tick is 0, so the whole clock reading counts as waited time.
  if (count_ <= MAX_WAIT_COUNT) total_tick_ += now - prev_tick_;
  // Updated even while the sum stands still, so a pause is not added in one lump if counting
  // resumes.
  prev_tick_ = now;
  if (total_tick_ >= COUNT_ADD_INTERVAL) {
    // The remainder is dropped, so a frame gives at most one point. With 30 ms frames the sum
    // reaches 420 on the fourteenth, one point is added and the extra 20 ms are lost.
    total_tick_ = 0;
    count_ = std::min(count_ + 1, max_gauge(level_));
    redraw();
  }
}

void loading_gauge::on_progress(double in_loaded, double in_total) {
  // The file loader reports progress for other loads too; only the content download's level may
  // show the byte line.
  if (level_ != LEVEL_RESOURCE_LOAD) return;
  txt_resource_loading_->set_text(logic::game::UserCurrency::thousandsSeperate(in_loaded) + "/" +
                                  logic::game::UserCurrency::thousandsSeperate(in_total));
  txt_resource_loading_->set_visible(true);
}

void loading_gauge::redraw() {
  txt_count_->set_text("LOADING..." + std::to_string(count_) + "%");
  // A count of 25 gives a ratio of 0.25; the clamp keeps the fill within its full width whatever
  // the count.
  float ratio = std::clamp(static_cast<float>(count_) * 0.01f, 0.0f, 1.0f);
  // build() makes at most one of the two fills, so each is tested before use.
  if (gauge_) gauge_->set_ratio(ratio);
  if (gauge_box_) gauge_box_->set_scale_x(ratio);
}

const std::string& loading_gauge::count_text() const { return txt_count_->text(); }
const std::string& loading_gauge::resource_text() const { return txt_resource_loading_->text(); }
bool loading_gauge::resource_line_visible() const { return txt_resource_loading_->visible(); }

}  // namespace vesk::stages::login
