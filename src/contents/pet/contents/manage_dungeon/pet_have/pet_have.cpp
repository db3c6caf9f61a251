/*
 * Lists the owned pets for one dungeon and shows a guide when there are none. set_info stores the
 * dungeon index before the grid is made, because entries reads it to fetch that dungeon's party.
 * entries supplies the pets, the badge text and the tap call; after_make then decides from the
 * grid whether the guide shows. The stored index also goes into the argument of the tapped pet's
 * card.
 */
#include "contents/pet/contents/manage_dungeon/pet_have/pet_have.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage_dungeon::pet_have {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<pet_have> pet_have::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pet_have>(in_atlas);
  out->construct();
  return out;
}

pet_have::pet_have(std::shared_ptr<platform::texture_atlas> in_atlas)
    : grid_page(TYPE, std::move(in_atlas), ::vesk::ui::common::align_btn::align_btn_pet::SHOW_TYPE_HAVE) {}

void pet_have::init() {
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  // Both guide texts hang under one container, so a single visibility switch covers them, and
  // touches are turned off there so that the guide does not block the list.
  guide_ = platform::make_node<platform::display_object_container>();
  guide_->set_touchable(false);
  add_child(guide_);
  txt_guide_title_ =
      kit::init_text(guide_.get(), 0, LIST_Y + 120, WIDTH, 40, 26, 0xFFE08A, texts::font(), "center", "center");
  kit::set_text(txt_guide_title_.get(), lang.get_text_using_str("GUIDE_PET_TITLE"));
  txt_guide_desc_ =
      kit::init_text(guide_.get(), 20, LIST_Y + 170, WIDTH - 40, 80, 17, 0xDDDDDD, texts::font(), "center", "top");
  kit::set_text(txt_guide_desc_.get(), lang.get_text_using_str("GUIDE_PET_DESC"));
  guide_->set_visible(false);
}

bool pet_have::set_info(const std::any& in_data) {
  const auto* dungeon = std::any_cast<int>(&in_data);
  // Unlike the all-pets page, this one cannot be filled without a dungeon: a value that is not an
  // int leaves the index and the grid untouched.
  if (!dungeon) return false;
  dungeon_index_ = *dungeon;
  (void)make_grid();
  return true;
}

pet_grid::make_data pet_have::entries() const {
  pet_grid::make_data out;
  // Every owned pet is listed; those already in this dungeon's party say so in place of
  // their level, so that a full party does not look like an empty roster.
  const auto party = ::vesk::logic::services::dungeons().get_party_data(dungeon_index_);
  std::vector<int32_t> members;
  for (int32_t pet : ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().index_vec()) {
    if (pet < 0) continue;
    // Without party data, members stays empty and each pet shows its level.
    if (party && std::find(party->begin(), party->end(), pet) != party->end()) members.push_back(pet);
    out.pets.push_back(pet);
  }
  // The badge owns its list of members, since it outlives this call. With owned pets 3 and 5 and a
  // party of 3 and 8, members holds just 3: pet 3 gets the PARTY text, and pet 5 at level 12 gets
  // the LV text followed by 12.
  out.badge = [members = std::move(members)](int32_t in_pet) -> std::string {
    auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
    if (std::find(members.begin(), members.end(), in_pet) != members.end()) return lang.get_text_using_str("PARTY");
    // The level is read when the badge is asked for, while membership stays as it was when the
    // grid was made. A pet no longer owned gets an empty badge.
    const auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet);
    return info ? lang.get_text_using_str("LV") + std::to_string(info->level()) : std::string();
  };
  // A tap lands while the page stands; the grid keeps the call, so it holds the page weakly.
  out.on_tap = platform::weak_call(std::static_pointer_cast<const pet_have>(shared_from_this()),
                                   [](const pet_have& in_self, int32_t in_pet) { in_self.open_tapped(in_pet, JOIN); });
  out.joins = {JOIN};
  return out;
}

std::any pet_have::tapped_card_arg() const {
  return ::vesk::obj::pet::logic::pet_manager::card_arg(tapped_pet(), dungeon_index_, -1,
                                                        ::vesk::obj::pet::logic::pet_enum::CARD_SHOW_TYPE_HAVE);
}

void pet_have::after_make() {
  const auto rows = grid();
  // No grid at all counts the same as an empty one.
  kit::set_visible(guide_.get(), !rows || rows->pets().empty());
}

bool pet_have::is_guide_shown() const { return guide_ && guide_->visible(); }

void pet_have::dispose() {
  if (is_disposed()) return;
  txt_guide_title_ = kit::clear_text(txt_guide_title_);
  txt_guide_desc_ = kit::clear_text(txt_guide_desc_);
  guide_ = kit::clear_sprite(guide_);
  dungeon_index_ = -1;
  grid_page::dispose();
}

}  // namespace vesk::contents::pet::contents::manage_dungeon::pet_have
