/*
 * Asks for a yes before a compose goes ahead, showing the ticket's name and its star range. show()
 * copies the pick type and callback out of the argument, refresh() turns the type into texts, and
 * on_yes() runs the callback and hides the window. dispose() drops the callback with the texts.
 */
#include "contents/pet/pet_compose_confirm/pet_compose_confirm.h"

#include <string>

#include "contents/pet/pet_compose_confirm/compose_confirm_data.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_compose_confirm {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;
using ::vesk::obj::pet::logic::pet_enum;

namespace {
const std::string& word(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
}  // namespace

pet_compose_confirm::pet_compose_confirm(int in_type, bool in_is_auto_remove)
    : yes_no_popup(in_type, in_is_auto_remove) {}

pet_compose_confirm::~pet_compose_confirm() = default;

void pet_compose_confirm::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("common_popup", "common_popup/", true);
}

void pet_compose_confirm::init_contents() {
  init_group();
  auto* g = group_.get();
  // The rows are stacked by fixed offsets: title from 16 to 52, line at 60, range from 80 to 170,
  // description from 180 to 280. Each width subtracts twice its left offset, so the side margins
  // match, for example 24 and WIDTH - 48 for the title.
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT, "bg");
  txt_title_ = kit::init_text(g, 24, 16, WIDTH - 48, 36, 22, 0xFFFFFF, texts::font(), "left", "center");
  img_line_ = texts::init_fitted(g, atlas_, "line", 20, 60, WIDTH - 40, 2);
  txt_range_ = kit::init_text(g, 20, 80, WIDTH - 40, 90, 36, 0xFFE08A, texts::font(), "center", "center");
  txt_desc_ = kit::init_text(g, 30, 180, WIDTH - 60, 100, 18, 0xDDDDDD, texts::font(), "center", "center");
  init_yes_no(WIDTH, HEIGHT);
  complete_init();
}

bool pet_compose_confirm::show(const std::any& in_arg) {
  // An argument of another type leaves the stored values alone; in a fresh window that means type
  // -1 and no callback, which refresh() refuses.
  if (const auto* data = std::any_cast<compose_confirm_data>(&in_arg)) {
    pick_type_ = data->pick_type;
    callback_ = data->callback;
  }
  if (!show_filled(in_arg)) return false;
  // Only its buttons close it.
  remove_click_event();
  return true;
}

bool pet_compose_confirm::refresh() {
  const std::string ticket = ::vesk::obj::pet::logic::pet_manager::getInstance().str_pick_type(pick_type_);
  // All checks come before the first text is set, so a refused refresh changes nothing on screen.
  // The title field stands for the other texts too, as init_contents() makes them together.
  if (pick_type_ < 0 || !callback_ || ticket.empty() || !txt_title_) return false;
  kit::set_text(txt_title_.get(), lang_manager::fill(word("PET_COMPOSE_ACTION"), {ticket}));
  // Filled from the inside out: the ticket name gets its quotes, then the colour, and the result
  // goes into the sentence, so the quotes are coloured as well.
  kit::set_text(txt_desc_.get(),
                lang_manager::fill(word("PET_COMPOSE_CONFIRM"),
                                   {kit::str_html_text(lang_manager::fill("'{0}'", {ticket}), "FF6600")}));
  // PICK_TYPE_CHOICE_PREMIUM shows stars 4 to 5; another valid type shows 1 to 3. These match the
  // ranges the choice window offers for the premium and normal choice types.
  const bool premium = pick_type_ == pet_enum::PICK_TYPE_CHOICE_PREMIUM;
  kit::set_text(txt_range_.get(), ::vesk::obj::pet::logic::pet_manager::getInstance().str_star(premium ? 4 : 1) +
                                      " ~ " +
                                      ::vesk::obj::pet::logic::pet_manager::getInstance().str_star(premium ? 5 : 3));
  return true;
}

void pet_compose_confirm::on_yes() {
  if (did_click_) return;
  // Set before the callback runs, so a second tap, or a callback that leads back here, cannot run
  // the compose twice.
  did_click_ = true;
  texts::play_click();
  if (callback_) callback_();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void pet_compose_confirm::dispose() {
  if (is_disposed()) return;
  img_line_ = kit::clear_img(img_line_, false);
  // The loop goes over the members' addresses so that the result of clear_text() is written back
  // into each member rather than into a copy.
  for (auto* text : {&txt_title_, &txt_desc_, &txt_range_}) *text = kit::clear_text(*text);
  // Releases whatever the callback captured, even if yes was never pressed.
  callback_ = nullptr;
  pick_type_ = -1;
  yes_no_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_COMPOSE_CONFIRM, .make = make_window<pet_compose_confirm>, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true)

}  // namespace vesk::contents::pet::pet_compose_confirm
