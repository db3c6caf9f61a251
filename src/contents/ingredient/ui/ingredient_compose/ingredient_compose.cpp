/*
 * Runs the compose window around one piece of state, target_. show or a tapped slot sets it, and
 * refresh redraws the header, the source rows and the slot counts from it. Control comes back in
 * two ways: the slot row reports a tap as a change of target, and the ingredient manager's refresh
 * event asks for a redraw of the same target. refresh needs built contents and a target of at
 * least 0.
 */
#include "contents/ingredient/ui/ingredient_compose/ingredient_compose.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ingredient/logic/ingredient_manager.h"
#include "contents/ingredient/ui/ingredient_compose/slot_group.h"
#include "contents/ingredient/ui/ingredient_compose/source_group.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::ingredient_compose {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

namespace {
// Top edge of the header row. The source rows start below it at 64 + 66 + 20 = 150.
constexpr double TOP = 64;
constexpr double STAT_BAR_ROOM = 25;

// The target of the opening argument (a bare number); -1 for anything else.
int32_t target_of(const std::any& in_arg) {
  // any_cast matches the exact stored type and converts nothing, so each number type a caller may
  // pass needs its own test.
  if (const int* i = std::any_cast<int>(&in_arg)) return *i;
  if (const int64_t* l = std::any_cast<int64_t>(&in_arg)) return static_cast<int32_t>(*l);
  // NaN and infinity are turned away first, since casting them to an integer is undefined. A
  // fraction is cut toward zero, so 2.9 gives 2.
  if (const double* d = std::any_cast<double>(&in_arg)) return std::isfinite(*d) ? static_cast<int32_t>(*d) : -1;
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_number())
    return static_cast<int32_t>(j->get<double>());
  return -1;
}

// Formats a colour as six hex digits for str_html_text, so 0x00FF00 gives "00FF00". The mask drops
// everything above 24 bits, which keeps the text at six digits and within the buffer.
std::string hex_color(uint32_t in_rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%06X", in_rgb & 0xFFFFFFu);
  return buf;
}
}  // namespace

ingredient_compose::ingredient_compose(int in_type, bool in_is_auto_remove)
    : ingredient_popup(in_type, in_is_auto_remove, "ingredient_compose", "contents/ingredient_compose/") {}

ingredient_compose::~ingredient_compose() = default;

void ingredient_compose::init_contents() {
  init_group();
  build_frame(WIDTH, HEIGHT, texts::text(lang_enum::INGREDIENT_COMPOSE_TITLE));
  auto* g = group_.get();
  const double pic_x = 30;
  img_slot_ = texts::init_fitted(g, atlas_, "slot", pic_x, TOP, TARGET_PIC, TARGET_PIC);
  txt_target_ = kit::init_text(g, pic_x + TARGET_PIC + 16, TOP, WIDTH - TARGET_PIC - 80, TARGET_PIC, 20, 0xFFFFFF,
                               texts::font(), "left", "center", true);
  sources_ = source_group::create(atlas_);
  sources_->set_position(30, TOP + TARGET_PIC + 20);
  g->add_child(sources_);
  slots_ = slot_group::create(atlas_);
  // The row is three steps plus one slot of 56 wide, 236 px in all, so (620 - 236) / 2 centres it
  // at x 192.
  slots_->set_position((WIDTH - 3 * slot_group::STEP - 56) / 2, HEIGHT - 90);
  g->add_child(slots_);
  // The window owns both the slot row and the listener handle, so a strong pointer in the callback
  // would close a cycle and keep the window alive.
  std::weak_ptr<ingredient_compose> weak = self<ingredient_compose>();
  change_target_ = platform::listen(
      *slots_, slot_group::EVENT_CHANGE_TARGET,
      platform::weak_call(weak, [](ingredient_compose& in_self, const platform::common_event& in_event) {
        if (const auto* t = in_event.get<int32_t>()) (void)in_self.set_target(*t);
      }));
  complete_init();
  // Room for the currency bar above.
  group_->set_y(group_->y() + STAT_BAR_ROOM);
}

bool ingredient_compose::show(const std::any& in_arg) {
  // An argument that is not a number gives -1, which makes refresh fail and the window hide again
  // below. Without an argument the former target stays.
  if (in_arg.has_value()) target_ = target_of(in_arg);
  if (!ingredient_popup::show(in_arg)) return false;
  if (!refresh()) {
    (void)hide(false);
    return false;
  }
  // Showing the window again keeps a subscription that is still active.
  if (!refresh_listener_.active()) {
    std::weak_ptr<ingredient_compose> weak = self<ingredient_compose>();
    refresh_listener_ = platform::listen(
        logic::ingredient_manager::getInstance(), logic::ingredient_manager::EVENT_REFRESH,
        platform::weak_call(
            weak, [](ingredient_compose& in_self, const platform::common_event&) { (void)in_self.refresh(); }));
  }
  return true;
}

bool ingredient_compose::set_target(int32_t in_target) {
  // A negative target is refused before target_ changes, so the window keeps the one it shows.
  if (in_target < 0) return false;
  target_ = in_target;
  return refresh();
}

bool ingredient_compose::refresh() {
  if (!is_built() || target_ < 0) return false;
  auto& names = logic::ingredient_manager::getInstance();
  // The old picture goes first, so a target without a texture leaves the slot empty and does not
  // show the previous type.
  img_target_ = kit::clear_img(img_target_, false);
  if (auto tex = names.get_tex(target_)) {
    // The picture lies exactly over the slot frame. The fallback of 30 and TOP is the place
    // init_contents gives that frame.
    img_target_ = kit::init_img_using_texture(group_.get(), tex, img_slot_ ? img_slot_->x() : 30,
                                              img_slot_ ? img_slot_->y() : TOP);
    img_target_->set_width(TARGET_PIC);
    img_target_->set_height(TARGET_PIC);
  }
  const std::string color = hex_color(logic::ingredient_manager::get_color(target_));
  const std::string count =
      kit::str_html_text(texts::thousands(logic::ingredient_info_manager::getInstance().get_count(target_)), "FFFFFF");
  // The count's place is filled with the control character \x01 as a marker, so that the finished
  // line can be split there and the count coloured apart. "D: \x01 owned" becomes "D: " in the
  // target's colour, the count in white and " owned" in the target's colour again.
  const std::string line = ::vesk::logic::lang::lang_manager::fill(texts::text(lang_enum::INGREDIENT_COMPOSE_DESC),
                                                                   {names.get_name(target_), "\x01"});
  // The words in the target's colour, the count in white.
  std::string html;
  // A language text with no place for the count yields no marker. The whole line then takes the
  // target's colour and the count is left out.
  if (const auto at = line.find('\x01'); at != std::string::npos)
    html = kit::str_html_text(line.substr(0, at), color) + count + kit::str_html_text(line.substr(at + 1), color);
  else
    html = kit::str_html_text(line, color);
  kit::set_text(txt_target_.get(), html);
  (void)sources_->set_info(target_);
  (void)slots_->refresh();
  return true;
}

void ingredient_compose::dispose() {
  if (is_disposed()) return;
  // The listeners go first, so that no event can start a refresh while the parts it draws into are
  // being cleared.
  refresh_listener_.reset();
  change_target_.reset();
  img_slot_ = kit::clear_img(img_slot_, false);
  img_target_ = kit::clear_img(img_target_, false);
  txt_target_ = kit::clear_text(txt_target_);
  sources_ = kit::clear_sprite(sources_);
  slots_ = kit::clear_sprite(slots_);
  target_ = -1;
  ingredient_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_INGREDIENT_COMPOSE, .make = make_window<ingredient_compose>, .layer = 4,
                  .atlas_file = "ingredient_compose", .atlas_folder = "contents/ingredient_compose/")

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
