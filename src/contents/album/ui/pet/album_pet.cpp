/*
 * Runs the pet page in two stages: init makes the description text, and init_etc later makes the
 * list holder with its rows and scrolling. set_info then fills the rows, while add_event and
 * remove_event pass the page's state on to the holder. Each of these copes with a holder that does
 * not exist yet.
 */
#include "contents/album/ui/pet/album_pet.h"

#include "contents/album/ui/pet/list/list.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::album::ui::pet {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<album_pet> album_pet::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<album_pet>(in_atlas);
  out->construct();
  return out;
}

album_pet::album_pet(std::shared_ptr<platform::texture_atlas> in_atlas) : part_abstract(TYPE, std::move(in_atlas)) {}

void album_pet::init() {
  txt_desc_ = kit::init_text(this, 0, 0, LIST_WIDTH, 30, 16, 0xCCCCCC, texts::font(), "right", "center");
  kit::set_text(txt_desc_.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(DESC_KEY));
}

void album_pet::init_etc() {
  // A further call keeps the list already made instead of adding a second holder to the page.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  // The viewport starts at y 36, just under the description line, which takes up 0 to 30.
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 36, LIST_WIDTH, LIST_HEIGHT);
  auto rows = std::make_shared<list::list>(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  // The decorator gets the same rows object as the holder, so a drag moves the very list that is
  // on show.
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  // On a page already visible, add_event may have run while list_obj_ was still null, so the
  // holder gets its events here.
  if (visible()) list_obj_->add_event();
}

std::shared_ptr<::vesk::ui::gpu::list::list> album_pet::list() const {
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

bool album_pet::set_info(const std::any&) {
  if (!list_obj_) return false;
  list_obj_->make_list(atlas_);
  list_obj_->refresh_scroll_rect();
  return true;
}

bool album_pet::add_event() {
  // When the base refuses, the holder is left alone, which keeps the two in step.
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  return true;
}

bool album_pet::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  return true;
}

void album_pet::dispose() {
  if (is_disposed()) return;
  txt_desc_ = kit::clear_text(txt_desc_);
  // The holder is disposed before its reference is cleared, and the base goes last.
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::album::ui::pet
