/*
 * Builds the inside of a special dungeon card, fills it from the dungeon's current state and
 * handles the enter tap. construct creates the children once and ends in set_info, which can be
 * called again to refresh texts and button without rebuilding anything. The derived contents
 * supply the game type, description and record line through virtual methods, and may refuse an
 * entry before the shared checks run.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"

#include <string>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

namespace {
constexpr double WIDTH = 514;
constexpr double HEIGHT = 500;
}  // namespace

contents_abstract::contents_abstract(std::shared_ptr<platform::texture_atlas> in_atlas, item* in_owner,
                                     int32_t in_dungeon_index)
    : atlas_(std::move(in_atlas)), owner_(in_owner), dungeon_index_(in_dungeon_index) {}

// Must run after the constructor, once a shared pointer owns the object: shared_from_this needs
// that owner, and set_info calls virtuals that only the derived class implements.
void contents_abstract::construct() {
  img_bg_ = dungeon_select_util::img(this, atlas_, "list/bg_special", 0, 0, WIDTH, HEIGHT);
  txt_name_ = kit::init_text(this, 20, 20, WIDTH - 40, 40, 28, 0xFFFFFF, texts::font(), "center", "center");
  txt_best_ = kit::init_text(this, 20, 64, WIDTH - 40, 30, 18, 0xFFFF99, texts::font(), "center", "center");
  namespace po = obj::party_overview;
  party_ = po::party_overview::create(dungeon_index_, atlas_, "btn_party_20",
                                      po::party_overview::card_layout(dungeon_index_, WIDTH, 58, 60));
  // The join name is what the dungeon window uses to attach its party change to this button, so it
  // has to match on both sides.
  party_->set_join(PARTY_JOIN);
  party_->set_position(0, 116);
  add_child(party_);
  txt_desc_ = kit::init_text(this, 30, 300, WIDTH - 60, 60, 16, 0xCCCCCC, texts::font(), "center", "center");
  if (auto tex = atlas_ ? atlas_->get_texture("list/btn_enter") : nullptr) {
    // The button is a child of this object, so a strong handle in its callback would form a cycle
    // and keep both alive.
    std::weak_ptr<contents_abstract> weak = std::static_pointer_cast<contents_abstract>(shared_from_this());
    btn_enter_ = kit::init_text_btn(
        this, tex, nullptr, true,
        platform::weak_call(weak,
                            [](contents_abstract& in_self, const platform::common_event&) { in_self.on_enter(); }),
        "", (WIDTH - 230) / 2, 400, 0, 14, 230, 28, 20, 0xFFFFFF);
    texts::fit_placeholder(btn_enter_->btn().get(), atlas_, 230, 56);
  }
  set_info();
}

// Returns false and touches nothing once disposed, as the children and the atlas are gone by then.
bool contents_abstract::set_info() {
  if (is_disposed()) return false;
  auto& records = logic::dungeon_info_manager::getInstance();
  const bool built = dungeon_select_util::is_open(dungeon_index_);
  // The entry rule is asked only for a built stage. This gives three states: not built, built but
  // locked, and open; the description and the button caption below choose by the same two flags
  // and so agree.
  const bool open = built && logic::dungeon_manager::getInstance().is_enable_enter(dungeon_index_);
  const std::string name = records.get_name(dungeon_index_);
  if (party_) (void)party_->refresh();
  kit::set_text(txt_name_.get(), name);
  kit::set_text(txt_best_.get(), best_text());
  kit::set_text(txt_desc_.get(),
                !built ? dungeon_select_util::not_open_text()
                : open ? dungeon_select_util::text(desc_key())
                       : lang_manager::fill(dungeon_select_util::text(lang_enum::DUNGEON_NOT_ENABLE2),
                                            {std::to_string(records.get_enter_enable_stage_lv(dungeon_index_))}));
  if (btn_enter_) {
    btn_enter_->set_text(!built ? dungeon_select_util::not_open_text()
                         : open ? lang_manager::fill(dungeon_select_util::text(lang_enum::DUNGEON_STORY_ENTER), {name})
                                : dungeon_select_util::text(lang_enum::ENTER_NOT_ENABLE));
    // Locked cards are only dimmed to half. The button still takes taps, which lets on_enter
    // explain the refusal.
    btn_enter_->set_alpha(open ? 1.0F : 0.5F);
  }
  return true;
}

void contents_abstract::on_enter() {
  // The order matters: a repeated tap or a disposed card stops before anything is shown, then the
  // dungeon's own refusal gets its turn, and the shared checks with their notices come last.
  if (did_click_ || is_disposed() || refuse_enter() || !dungeon_select_util::can_enter_stage(dungeon_index_)) return;
  // Set only once all checks have passed, so a refused tap can be tried again while a second tap
  // during the departure does nothing.
  did_click_ = true;
  texts::play_click();
  dungeon_select_util::enter(game_type());
}

// Safe to repeat, since the first line leaves when already disposed. The children are cleared and
// their handles replaced before the base class disposes the container itself; owner_ is merely
// forgotten, as this object does not own the card.
void contents_abstract::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_name_ = kit::clear_text(txt_name_);
  txt_best_ = kit::clear_text(txt_best_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_enter_ = kit::clear_text_btn(btn_enter_);
  party_ = kit::clear_sprite(party_);
  atlas_.reset();
  owner_ = nullptr;
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
