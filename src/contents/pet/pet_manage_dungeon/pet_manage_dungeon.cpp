/*
 * Shows the party and the pet lists of one dungeon, whose index is the key to all its data. show
 * stores the index and has refresh fill both panels; if that fails, the popup hides itself without
 * a tween and reports false. Event listeners are added after a successful fill, and a party change
 * for the same dungeon leads back to refresh. The list panel's hide event goes to close, and the
 * work of leaving, such as announcing a changed party, is done in onHide. That work reads the
 * dungeon index, so it must come before dispose, which resets it.
 */
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/stage/stage_enum.h"
#include "contents/pet/contents/manage/pet_deck/pet_deck.h"
#include "contents/pet/contents/manage_dungeon/manage_dungeon.h"
#include "contents/pet/contents/manage_dungeon/pet_all/pet_all.h"
#include "contents/pet/contents/manage_dungeon/pet_have/pet_have.h"
#include "contents/pet/contents/manage_dungeon/tab/tab_list.h"
#include "contents/pet/contents/party/party_dungeon.h"
#include "contents/pet/contents/party/pet/party_pet_dungeon.h"
#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::pet::pet_manage_dungeon {

using ::vesk::obj::pet::logic::pet_manager;

namespace {
constexpr int TUTORIAL_PET_TAKE_1 = 4;
constexpr int TUTORIAL_PET_TAKE_2 = 5;
constexpr int TUTORIAL_REINFORCEMENT = 50;
// Used both for the list panel's x and for the group width, so the two stay in step when it
// changes.
constexpr double GAP = 10;
}  // namespace

pet_manage_dungeon::pet_manage_dungeon(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

pet_manage_dungeon::~pet_manage_dungeon() = default;

void pet_manage_dungeon::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pet_manage", "contents/pet_manage/");
}

void pet_manage_dungeon::init_contents() {
  init_group();
  party_ = contents::party::party_dungeon::create(atlas_);
  group_->add_child(party_);
  manage_ = contents::manage_dungeon::manage_dungeon::create(atlas_);
  manage_->set_x(static_cast<float>(contents::party::party_dungeon::WIDTH + GAP));
  group_->add_child(manage_);
  auto self = std::static_pointer_cast<pet_manage_dungeon>(shared_from_this());
  // The event leads to close() and not straight to hide(), so the single-click guard and the
  // tutorial steps apply to it.
  hide_listener_ = platform::listen(
      *manage_, contents::manage_dungeon::manage_dungeon::EVENT_HIDE,
      platform::weak_call(self, [](pet_manage_dungeon& in_self, const platform::common_event&) { in_self.close(); }));
  join_openers();
  complete_init();
  manage_->init_etc();
}

void pet_manage_dungeon::join_openers() {
  namespace pages = contents::manage_dungeon;
  // The getters below lock this weak pointer when they are called. Once the window is gone they
  // give null or an empty argument, and holding them does not keep the window alive.
  std::weak_ptr<pet_manage_dungeon> weak = self<pet_manage_dungeon>();
  join_opener(
      contents::party::pet::party_pet::FILLED_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        auto me = weak.lock();
        const auto& slots = me && me->party_ ? me->party_->party_pet() : nullptr;
        // A slot must be visible as well as filled, since a hidden slot could not be tapped. The
        // bound comes from the slot object itself, not from a constant.
        for (int i = 0; slots && i < slots->slot_count(); ++i)
          if (auto* slot = slots->get_item(i); slot && slot->visible() && slot->pet_index() >= 0)
            return std::static_pointer_cast<platform::display_object>(slot->shared_from_this());
        return nullptr;
      },
      contents::party::pet::party_pet::FILLED_OPENS,
      [weak] {
        auto me = weak.lock();
        const auto& slots = me && me->party_ ? me->party_->party_pet() : nullptr;
        return slots ? slots->tapped_card_arg() : std::any();
      });
  // A grid page's first cell (of an owned pet, or of one not owned) in view, on the page shown.
  const auto tile = [weak](int in_page, bool in_owned) {
    // Returns a getter fixed to one page and one kind of ownership, so the same code serves the
    // three grid joins below.
    return [weak, in_page, in_owned]() -> std::shared_ptr<platform::display_object> {
      auto me = weak.lock();
      // The page must be the one on screen, or a cell on a hidden tab could be offered as the
      // button. A page that is not a grid also gives null.
      const auto page = me && me->manage_ && me->manage_->page_shown() == me->manage_->page(in_page)
                            ? std::dynamic_pointer_cast<contents::pet_grid::grid_page>(me->manage_->page(in_page))
                            : nullptr;
      // A pet counts as owned when pet_info_manager has an entry for it, and the cell matches when
      // that equals in_owned. For a pet without an entry and in_owned false, false == false
      // accepts the cell.
      return page ? page->tile_in_view([in_owned](int32_t in_pet) {
        return (::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet) != nullptr) == in_owned;
      })
                  : nullptr;
    };
  };
  // Unlike the tile getter, this finds a page by its type whether or not it is shown.
  const auto page = [weak](int in_page) -> std::shared_ptr<::vesk::ui::common::part_abstract> {
    auto me = weak.lock();
    return me && me->manage_ ? me->manage_->page(in_page) : nullptr;
  };
  join_opener(pages::pet_have::pet_have::JOIN, tile(pages::pet_have::pet_have::TYPE, true),
              pages::pet_have::pet_have::OPENS, [page] {
                const auto have =
                    std::dynamic_pointer_cast<pages::pet_have::pet_have>(page(pages::pet_have::pet_have::TYPE));
                return have ? have->tapped_card_arg() : std::any();
              });
  const auto all = [page] {
    return std::dynamic_pointer_cast<pages::pet_all::pet_all>(page(pages::pet_all::pet_all::TYPE));
  };
  // The all page is joined twice: an owned pet's cell leads to the card argument, and one not
  // owned, in the next join, to the brief argument.
  join_opener(pages::pet_all::pet_all::OWNED_JOIN, tile(pages::pet_all::pet_all::TYPE, true),
              pages::pet_all::pet_all::OWNED_OPENS, [all] {
                const auto shown = all();
                return shown ? shown->tapped_card_arg() : std::any();
              });
  join_opener(pages::pet_all::pet_all::NOT_OWNED_JOIN, tile(pages::pet_all::pet_all::TYPE, false),
              pages::pet_all::pet_all::NOT_OWNED_OPENS, [all] {
                const auto shown = all();
                return shown ? shown->tapped_brief_arg() : std::any();
              });
  // The deck tab's page (every dungeon but the expeditions shows it), as the pet window joins it.
  for (auto& j : contents::manage::pet_deck::pet_deck::joins([page]() -> contents::manage::pet_deck::pet_deck* {
         // Where the dungeon has no deck page the cast of null stays null, and the joins are still
         // made.
         return dynamic_cast<contents::manage::pet_deck::pet_deck*>(page(pages::tab::tab_list::TAB_DECK).get());
       }))
    join_opener(std::move(j.name), std::move(j.button), j.opens, std::move(j.arg), std::move(j.before));
}

// Built from constants alone, so it needs no panels and can be called at any time, unlike a size
// measured from what is visible.
bool pet_manage_dungeon::set_group_rect() {
  group_width_ = contents::party::party_dungeon::WIDTH + GAP + contents::manage_dungeon::manage_dungeon::WIDTH;
  group_height_ = contents::party::party_dungeon::HEIGHT;
  return true;
}

bool pet_manage_dungeon::show(const std::any& in_arg) {
  // any_cast needs exactly an int; an empty or differently typed argument leaves the index
  // unchanged. On a new window that is -1, which refresh rejects, so the popup closes.
  if (const auto* dungeon = std::any_cast<int>(&in_arg)) dungeon_index_ = *dungeon;
  if (!popup::show(in_arg)) return false;
  // Filling comes before add_event, so this path subscribes to nothing when the dungeon has no
  // data.
  if (!refresh()) {
    hide(false);
    return false;
  }
  (void)add_event();
  return true;
}

bool pet_manage_dungeon::refresh() {
  // These checks let an event call refresh without testing anything first; a negative index or a
  // missing panel simply returns false.
  if (!party_ || !manage_ || dungeon_index_ < 0) return false;
  const auto slots = ::vesk::logic::services::dungeons().get_party_data(dungeon_index_);
  if (!slots) return false;
  (void)party_->refresh(dungeon_index_, &*slots);
  // The list panel's result decides the outcome, while the party panel's is dropped.
  return manage_->refresh(dungeon_index_);
}

bool pet_manage_dungeon::add_event() {
  if (!popup::add_event()) return false;
  auto self = std::static_pointer_cast<pet_manage_dungeon>(shared_from_this());
  // Each handle has its own member, so adding the events again replaces the old subscription
  // instead of stacking a second one.
  party_listener_ = platform::listen(
      pet_manager::getInstance(), pet_manager::EVENT_REFRESH_PARTY,
      platform::weak_call(self, [](pet_manage_dungeon& in_self, const platform::common_event& in_e) {
        const auto* record = in_e.get<nlohmann::json>();
        // Changes to other parties are skipped: with dungeon 5 shown, a record for 7, or one
        // without a dungeon_index, does not refresh.
        if (record && record->is_object() && record->value("dungeon_index", -1) == in_self.dungeon_index_)
          (void)in_self.refresh();
      }));
  pos_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
      platform::weak_call(self, [](pet_manage_dungeon& in_self, const platform::common_event&) {
        (void)in_self.set_group_rect();
        (void)in_self.refresh_pos();
      }));
  return true;
}

bool pet_manage_dungeon::remove_event() {
  // Assigning an empty handle ends the subscription.
  party_listener_ = {};
  pos_listener_ = {};
  return popup::remove_event();
}

void pet_manage_dungeon::close() {
  // Guards against repeated hide events, which would otherwise advance the tutorials more than
  // once.
  if (did_click_) return;
  did_click_ = true;
  hide(true);
  auto& tutorial = ::vesk::logic::services::tutorial();
  (void)tutorial.next_step_if_playing(TUTORIAL_PET_TAKE_1, TUTORIAL_PET_TAKE_2);
  (void)tutorial.next_step_if_playing(TUTORIAL_REINFORCEMENT, -1);
}

void pet_manage_dungeon::onHide() {
  // No longer counted among the PvP information windows from here on.
  set_visible(false);
  auto& pets = pet_manager::getInstance();
  // The flag is cleared before the announcement, so a listener that checks it during the dispatch
  // already sees it as handled.
  if (pets.did_party_change()) {
    pets.set_did_party_change(false);
    (void)pets.dispatch_refresh(-1);
  }
  auto& etc = ::vesk::logic::game::game_etc_manager::getInstance();
  // The index picks the path: the two PvP dungeons have their changed information checked, any
  // other dungeon has it reset.
  if (dungeon_index_ == common_lib::stage::stage_enum::ID_DUNGEON_PVP ||
      dungeon_index_ == common_lib::stage::stage_enum::ID_DUNGEON_PVP_TOWER)
    (void)etc.check_change_pvp_info();
  else
    (void)etc.reset_change_pvp_info();
  popup::onHide();
}

void pet_manage_dungeon::dispose() {
  if (is_disposed()) return;
  // Listeners are dropped before the panels so that no event meets a half-cleared window.
  hide_listener_ = {};
  party_listener_ = {};
  pos_listener_ = {};
  // The panels are disposed explicitly because reset() gives up just this window's reference, and
  // party() and manage() let others hold one too.
  if (party_) party_->dispose();
  party_.reset();
  if (manage_) manage_->dispose();
  manage_.reset();
  dungeon_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_MANAGE_DUNGEON, .make = make_window<pet_manage_dungeon>, .atlas_file = "pet_manage",
                  .atlas_folder = "contents/pet_manage/", .pvp_info = true)

}  // namespace vesk::contents::pet::pet_manage_dungeon
