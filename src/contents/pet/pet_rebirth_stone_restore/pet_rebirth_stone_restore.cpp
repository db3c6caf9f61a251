/*
 * Asks whether a pet's reinforcement should be undone for a refund of rebirth points, or just
 * shows that refund in help mode. show() stores the pet index and the mode, which refresh() later
 * reads to compute the refund, fill the texts and arrange the buttons. on_yes() passes the same
 * index to the pet manager and hides the window once the restore is accepted. did_click_ marks
 * that point, so the restore is not sent again.
 */
#include "contents/pet/pet_rebirth_stone_restore/pet_rebirth_stone_restore.h"

#include <nlohmann/json.hpp>
#include <string>

#include "loading/loading_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_rebirth_stone_restore {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
const std::string& word(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
}  // namespace

pet_rebirth_stone_restore::pet_rebirth_stone_restore(int in_type, bool in_is_auto_remove)
    : yes_no_popup(in_type, in_is_auto_remove) {}

pet_rebirth_stone_restore::~pet_rebirth_stone_restore() = default;

void pet_rebirth_stone_restore::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pet_rebirth_stone_restore", "contents/pet_rebirth_stone_restore/");
}

void pet_rebirth_stone_restore::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  // The title spans x 20 to 500 (20 + 560 - 80), which stops it just short of the close button at
  // 504.
  txt_title_ = kit::init_text(g, 20, 16, WIDTH - 80, 40, 24, 0xFFFFFF, texts::font(), "center", "center");
  // The slot sits at x 230 ((560 - 100) / 2) and the 80 wide goods picture at 240, 10 lower, which
  // leaves a margin of 10 on each side.
  img_slot_ = texts::init_fitted(g, atlas_, "slot", (WIDTH - 100) / 2, 70, 100, 100);
  img_goods_ = kit::init_img_using_texture(g, texts::common_texture("goods/rebirth_point"), (WIDTH - 80) / 2, 80);
  texts::fit_placeholder(img_goods_.get(), nullptr, 80, 80);
  txt_value_ = kit::init_text(g, 20, 180, WIDTH - 40, 32, 22, 0xFFE08A, texts::font(), "center", "center");
  txt_desc_ = kit::init_text(g, 30, 220, WIDTH - 60, 60, 17, 0xDDDDDD, texts::font(), "center", "top");
  txt_confirm_ = kit::init_text(g, 30, 284, WIDTH - 60, 28, 17, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_confirm_.get(), word("REBIRTH_STONE_RESTORE_CONFIRM"));
  // The button belongs to the window and keeps this callback; a strong pointer in it would form a
  // cycle and the window would never be freed.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<pet_rebirth_stone_restore>(weak.lock())) self->close();
      },
      WIDTH - 56, 8, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  // Creates the yes and no buttons that refresh() moves, relabels and hides, so it has to come
  // before the first refresh.
  init_yes_no(WIDTH, HEIGHT);
  complete_init();
  // Below the currency bar.
  (void)refresh_pos_except_stat();
}

bool pet_rebirth_stone_restore::show(const std::any& in_arg) {
  // Both fields must be set before show_filled(), since refresh() works from them and not from the
  // argument. An argument that is not a json object leaves them as they were; a missing key reads
  // as -1 or false.
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_object()) {
    pet_index_ = record->value("pet_index", -1);
    is_help_ = record->value("is_help", false);
  }
  return show_filled(in_arg);
}

bool pet_rebirth_stone_restore::refresh() {
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  const auto row = pets.get_data(pet_index_);
  const auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet_index_);
  if (!row || !info) return false;
  const double refund = ::vesk::logic::formula::formula_manager::getInstance().get_total_rebirth_point(
      info->reinforcement_lv(), info->star());
  // Less than one whole point counts as nothing to restore: 0.5 would be cut to 0 by the cast
  // below. Help mode carries on and shows the amount even then.
  if (refund < 1 && !is_help_) {
    ::vesk::logic::notice::notice_manager::getInstance().show_notice(word("REBIRTH_STONE_RESTORE_EMPTY"), false);
    return false;
  }
  const std::string name = lang_manager::fill("'{0}'", {row->name()});
  kit::set_text(txt_title_.get(), lang_manager::fill(word("REBIRTH_STONE_RESTORE_TITLE"), {name}));
  kit::set_text(txt_desc_.get(), lang_manager::fill(word("REBIRTH_STONE_RESTORE_DESC"), {name}));
  kit::set_text(txt_value_.get(), lang_manager::fill("{0} {1}", {word("REBIRTH_POINT"),
                                                                 texts::thousands(static_cast<long long>(refund))}));
  if (is_help_) {
    btn_yes_->set_x(static_cast<float>((WIDTH - BTN_W) / 2));
    btn_yes_->set_text(word("CONFIRM"));
  } else {
    // Puts back the two-button place and label, in case an earlier refresh in help mode had
    // centred the button.
    btn_yes_->set_x(60);
    btn_yes_->set_text(word("YES"));
  }
  kit::set_visible(btn_no_.get(), !is_help_);
  kit::set_visible(txt_confirm_.get(), !is_help_);
  return true;
}

void pet_rebirth_stone_restore::on_yes() {
  if (did_click_) return;
  // Help mode leaves before the restore call, so its one button can't spend anything.
  if (is_help_) {
    close();
    return;
  }
  texts::play_click();
  // A refused restore (no server, short of star stones) leaves the question open.
  if (!::vesk::obj::pet::logic::pet_manager::getInstance().rebirth_stone_restore(pet_index_)) return;
  // Set only after the restore went through; set earlier, it would make a refused attempt block
  // the next press.
  did_click_ = true;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void pet_rebirth_stone_restore::dispose() {
  if (is_disposed()) return;
  // Goes through the addresses of the members so that each one is overwritten with what
  // clear_text() returns. The background, group and yes/no buttons are inherited and left to the
  // base dispose().
  for (auto* text : {&txt_title_, &txt_value_, &txt_desc_, &txt_confirm_}) *text = kit::clear_text(*text);
  img_slot_ = kit::clear_img(img_slot_, false);
  img_goods_ = kit::clear_img(img_goods_, false);
  btn_close_ = kit::clear_btn(btn_close_);
  pet_index_ = -1;
  yes_no_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_REBIRTH_STONE_RESTORE, .make = make_window<pet_rebirth_stone_restore>, .layer = 4,
                  .atlas_file = "pet_rebirth_stone_restore", .atlas_folder = "contents/pet_rebirth_stone_restore/")

}  // namespace vesk::contents::pet::pet_rebirth_stone_restore
