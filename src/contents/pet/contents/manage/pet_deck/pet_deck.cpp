/*
 * Builds a scrolling deck list, fills it for a party, and tells the enclosing window which display
 * objects open which windows. init_etc makes the list holder, and until then set_info answers
 * false. add_event and remove_event pair the holder's events with a subscription to the deck
 * service's "refresh", which redraws only rows of the deck named in the event. The openers from
 * joins keep no page: they call in_find each time they run, and so follow the page the window
 * holds at that moment.
 */
#include "contents/pet/contents/manage/pet_deck/pet_deck.h"

#include <any>
#include <vector>

#include "contents/pet/contents/manage/pet_deck/list/contents/contents_deck.h"
#include "contents/pet/contents/manage/pet_deck/list/item.h"
#include "contents/pet/contents/manage/pet_deck/list/list.h"
#include "logic/services/pet_deck_service.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/ui/deck/pic_item.h"
#include "obj/pet/ui/deck/pic_list.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/common/list_obj.h"
#include "ui/common/scroll_list.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::pet_deck {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<pet_deck> pet_deck::create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pet_deck>(in_type, in_atlas);
  // Runs once a shared_ptr owns the node, so shared_from_this(), which add_event relies on, is
  // usable from here on; in the constructor it would throw.
  out->construct();
  return out;
}

std::vector<::vesk::ui::popup::gpu::popup::opener> pet_deck::joins(std::function<pet_deck*()> in_find) {
  using opener = ::vesk::ui::popup::gpu::popup::opener;
  using deck_row = list::contents::contents_deck;
  std::vector<opener> out;
  // The first row's brief button; the brief of the deck whose row was tapped.
  out.push_back(opener{deck_row::BRIEF_JOIN,
                       deck_row::BRIEF_OPENS,
                       [in_find]() -> std::shared_ptr<platform::display_object> {
                         auto* page = in_find();
                         // Each step down to the button may be missing (page, list, first row, its
                         // content), and any gap ends in a null answer.
                         const auto rows = page ? page->deck_list() : nullptr;
                         const auto row = rows && rows->item_count() > 0
                                              ? std::dynamic_pointer_cast<list::item>(rows->get_item(0))
                                              : nullptr;
                         const auto& deck = row ? row->contents() : nullptr;
                         return deck && deck->btn_brief() ? deck->btn_brief()->btn() : nullptr;
                       },
                       [in_find] {
                         const auto* page = in_find();
                         return std::any(page ? page->tapped_deck() : -1);
                       },
                       {}});
  // The rows' pet pictures: an owned pet's card, a pet not owned its brief, of the picture
  // tapped (its row's list keeps it).
  using deck_pic = ::vesk::obj::pet::ui::deck::pic_item;
  // Gathers the picture lists afresh on each call, because rows change as the list is remade or
  // scrolled. Rows without content are skipped, and the shared pointers keep the lists alive while
  // a caller walks them.
  const auto deck_lists = [in_find] {
    std::vector<std::shared_ptr<::vesk::obj::pet::ui::deck::pic_list>> lists;
    auto* page = in_find();
    const auto rows = page ? page->deck_list() : nullptr;
    for (std::size_t i = 0; rows && i < rows->item_count(); ++i) {
      const auto row = std::dynamic_pointer_cast<list::item>(rows->get_item(static_cast<int>(i)));
      const auto& deck = row ? row->contents() : nullptr;
      if (deck && deck->pic_list()) lists.push_back(deck->pic_list());
    }
    return lists;
  };
  // Two openers from the same code: the flag picks the join name, the window, the ownership test
  // and the argument taken.
  for (const bool owned : {true, false})
    out.push_back(opener{owned ? deck_pic::OWNED_JOIN : deck_pic::NOT_OWNED_JOIN,
                         owned ? deck_pic::OWNED_OPENS : deck_pic::NOT_OWNED_OPENS,
                         [deck_lists, owned]() -> std::shared_ptr<platform::display_object> {
                           // A picture matches when its pet index is set and the manager's having
                           // an entry for that pet equals the flag. With pet 4 owned and pet 9
                           // not, the first opener answers the picture of 4 and the second that of
                           // 9.
                           auto& pets = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
                           for (const auto& pics : deck_lists())
                             for (int i = 0; i < ::vesk::obj::pet::ui::deck::pic_list::COUNT; ++i)
                               if (auto* pic = pics->get_item(i); pic && pic->pet_index() >= 0 &&
                                                                  (pets.get_item(pic->pet_index()) != nullptr) == owned)
                                 return std::static_pointer_cast<platform::display_object>(pic->shared_from_this());
                           return nullptr;
                         },
                         [deck_lists, owned] {
                           // The first list that answers with a value wins; lists with an empty
                           // any are passed over, and if none has one the argument stays empty.
                           for (const auto& pics : deck_lists())
                             if (auto arg = owned ? pics->take_card_arg() : pics->take_brief_arg(); arg.has_value())
                               return arg;
                           return std::any();
                         },
                         {}});
  return out;
}

void pet_deck::init_etc() {
  // A repeated call keeps the existing holder and its rows.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::make_scroll_list<list::list>(this, 0, 0, LIST_WIDTH, LIST_HEIGHT);
  // add_event skips a holder that is not there yet, so one made while the page is visible has its
  // events attached here.
  if (visible()) list_obj_->add_event();
}

std::shared_ptr<list::list> pet_deck::deck_list() const { return ::vesk::ui::common::rows_of<list::list>(list_obj_); }

bool pet_deck::set_info(const std::any& in_data) {
  // The cast matches the exact type int; anything else gives null and leaves the party and the
  // rows as they were.
  const auto* party = std::any_cast<int>(&in_data);
  if (!party || !list_obj_) return false;
  party_index_ = *party;
  list_obj_->make_list(atlas_, list::make_data{party_index_});
  list_obj_->refresh_scroll_rect();
  return true;
}

bool pet_deck::add_event() {
  // When the base answers false nothing below runs, so the holder and the listener are attached
  // only together with the base's events.
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  auto self = std::static_pointer_cast<pet_deck>(shared_from_this());
  refresh_listener_ =
      platform::listen(::vesk::logic::services::pet_decks().events(), "refresh",
                       platform::weak_call(self, [](pet_deck& in_self, const platform::common_event& in_e) {
                         // An event whose object is not an int32_t is ignored. One for a deck
                         // without a row does nothing either, as refresh_item then finds no match.
                         const auto* index = std::any_cast<int32_t>(&in_e.object_);
                         if (auto rows = in_self.deck_list(); rows && index) (void)rows->refresh_item(*index);
                       }));
  return true;
}

bool pet_deck::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  refresh_listener_ = {};
  return true;
}

void pet_deck::dispose() {
  if (is_disposed()) return;
  // Dropped before the list is taken down, so that a "refresh" cannot reach rows that are being
  // disposed.
  refresh_listener_ = {};
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  party_index_ = -1;
  part_abstract::dispose();
}

}  // namespace vesk::contents::pet::contents::manage::pet_deck
