/*
 * Shows one deck in a popup: its pets, its name with the star total, and its abilities. init asks
 * for the atlas, init_contents builds the controls once, and show stores the deck index and has
 * refresh fill them. refresh uses the picture list and the ability group without a check, so the
 * contents must be built before it runs. The openers let a tap on a pet picture lead to that pet's
 * card or brief.
 */
#include "contents/pet_deck/ui/pet_deck_brief/pet_deck_brief.h"

#include <string>

#include "contents/pet_deck/logic/data/pet_deck_data.h"
#include "contents/pet_deck/logic/pet_deck_manager.h"
#include "contents/pet_deck/ui/pet_deck_brief/obj/ability_group.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/ui/deck/pic_item.h"
#include "obj/pet/ui/deck/pic_list.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet_deck::ui::pet_deck_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

pet_deck_brief::pet_deck_brief(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

pet_deck_brief::~pet_deck_brief() = default;

void pet_deck_brief::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The popup kind at the end of the file names the same atlas and folder; keep the two in step.
  make_atlas("ingredient_brief", "contents/ingredient_brief/");
}

void pet_deck_brief::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  pic_list_ = ::vesk::obj::pet::ui::deck::pic_list::create();
  // Each picture brings one gap and the last gap is taken off again, so the row is centred by its
  // visible width. Five pictures of 60 with gaps of 10 would give 5 * 70 - 10 = 340.
  const double row_width = ::vesk::obj::pet::ui::deck::pic_list::COUNT * (::vesk::obj::pet::ui::deck::pic_item::SIZE +
                                                                          ::vesk::obj::pet::ui::deck::pic_list::GAP) -
                           ::vesk::obj::pet::ui::deck::pic_list::GAP;
  pic_list_->set_position(static_cast<float>((WIDTH - row_width) / 2), 30);
  g->add_child(pic_list_);
  txt_name_ = kit::init_text(g, 20, 126, WIDTH - 40, 32, 22, 0xFFE08A, texts::font(), "center", "center");
  txt_help_ = kit::init_text(g, 30, 162, WIDTH - 60, 48, 16, 0xCCCCCC, texts::font(), "center", "top");
  kit::set_text(txt_help_.get(), lang_manager::getInstance().get_text_using_str("PET_DECK_HELP2"));
  ability_group_ = obj::ability_group::create();
  ability_group_->set_position(40, 220);
  g->add_child(ability_group_);
  // The button belongs to the popup and keeps this callback, so a strong pointer here would make
  // the two hold each other alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<pet_deck_brief>(weak.lock())) self->close();
      },
      WIDTH - 56, 8, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  join_openers();
  complete_init();
}

// Joins two openers, one for owned pets and one for pets not owned. Each has a finder that names
// the picture to open from and a maker that supplies the argument for the window opened.
void pet_deck_brief::join_openers() {
  using ::vesk::obj::pet::ui::deck::pic_item;
  // The callbacks hold the popup weakly, so they do not keep it alive; once it is gone the finder
  // returns null and the maker an empty argument.
  std::weak_ptr<pet_deck_brief> weak = self<pet_deck_brief>();
  for (const bool owned : {true, false})
    join_opener(
        owned ? pic_item::OWNED_JOIN : pic_item::NOT_OWNED_JOIN,
        [weak, owned]() -> std::shared_ptr<platform::display_object> {
          auto me = weak.lock();
          auto& pets = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
          // Returns the first picture whose pet matches the wanted ownership. If picture 0 shows a
          // pet not owned and picture 1 an owned one, the owned opener gets picture 1 and the
          // other gets picture 0. Pictures with a negative pet index are passed over.
          for (int i = 0; me && me->pic_list_ && i < ::vesk::obj::pet::ui::deck::pic_list::COUNT; ++i)
            if (auto* pic = me->pic_list_->get_item(i);
                pic && pic->pet_index() >= 0 && (pets.get_item(pic->pet_index()) != nullptr) == owned)
              return std::static_pointer_cast<platform::display_object>(pic->shared_from_this());
          return nullptr;
        },
        owned ? pic_item::OWNED_OPENS : pic_item::NOT_OWNED_OPENS,
        // The card or the brief of the pet tapped.
        [weak, owned] {
          auto me = weak.lock();
          if (!me || !me->pic_list_) return std::any();
          return owned ? me->pic_list_->take_card_arg() : me->pic_list_->take_brief_arg();
        });
}

bool pet_deck_brief::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null instead of throwing when the argument is not exactly
  // an int; the index set earlier then stays.
  if (const auto* index = std::any_cast<int>(&in_arg)) pet_deck_index_ = *index;
  if (!popup::show(in_arg)) return false;
  // A deck index without a row cannot be shown, so the popup that the base has just shown is
  // hidden again and the caller gets false.
  if (!refresh()) {
    hide(false);
    return false;
  }
  return true;
}

bool pet_deck_brief::refresh() {
  auto& decks = logic::pet_deck_manager::getInstance();
  const auto row = decks.get_data(pet_deck_index_);
  if (!row) return false;
  // One total serves both the title and the ability lines, so the number shown and the colours
  // agree.
  const int32_t total = decks.get_total_star(row->pet_index_vec());
  (void)pic_list_->refresh(row->pet_index_vec(), -1);
  // A deck named "A" with 12 of 30 stars reads "A(12/30)".
  kit::set_text(txt_name_.get(), lang_manager::fill("{0}({1}/{2})", {row->name(), std::to_string(total),
                                                                     std::to_string(row->max_star())}));
  (void)ability_group_->refresh(row->ability_vec(), total);
  return true;
}

void pet_deck_brief::close() {
  // A second tap while the popup is going away must neither play the sound nor ask for another
  // hide.
  if (did_click_) return;
  did_click_ = true;
  texts::play_click();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void pet_deck_brief::dispose() {
  if (is_disposed()) return;
  btn_close_ = kit::clear_btn(btn_close_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_help_ = kit::clear_text(txt_help_);
  // The picture list and the ability group release their own children before their pointers are
  // cleared, and the base is disposed last.
  if (pic_list_) pic_list_->dispose();
  pic_list_ = kit::clear_sprite(pic_list_);
  if (ability_group_) ability_group_->dispose();
  ability_group_ = kit::clear_sprite(ability_group_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_DECK_BRIEF, .make = make_window<pet_deck_brief>, .atlas_file = "ingredient_brief",
                  .atlas_folder = "contents/ingredient_brief/")

}  // namespace vesk::contents::pet_deck::ui::pet_deck_brief
