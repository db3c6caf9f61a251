/*
 * Runs one ranking board: it asks for the first page and the player's own record, then follows the
 * hub's events to fill the list, the names and the own-record row. Scrolling near the end of the
 * held rows asks for the next page. The hub's events reach each listening board, so page and
 * own-record replies are checked against the kind being dispatched, while names are matched by
 * user id. The rows live in ranking_list_, and the list on screen shares them.
 */
#include "contents/ranking/ui/board/ranking_board.h"

#include <string>
#include <utility>
#include <vector>

#include "contents/ranking/api/ranking_hub.h"
#include "contents/ranking/logic/ranking_connect_manager.h"
#include "contents/ranking/logic/ranking_list.h"
#include "contents/ranking/ui/board/list/list.h"
#include "contents/ranking/ui/obj/contents_rank.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::board {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using connect = logic::ranking_connect_manager;
using fields = std::vector<std::string>;
std::string text_of(const char* in_key) {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
}  // namespace

ranking_board::ranking_board(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, board_spec in_spec)
    : list_part(in_type, std::move(in_atlas), LIST_Y), spec_(std::move(in_spec)) {}

void ranking_board::init() {
  list_part::init();
  ranking_list_ = std::make_shared<logic::ranking_list>(spec_.party_count);
  txt_help_ = init_help(spec_.help_key);
  // The field is 40 high, so taking 20 off the middle of the list area centres it vertically.
  txt_empty_ = kit::init_text(this, 0, LIST_Y + LIST_HEIGHT / 2 - 20, WIDTH, 40, 20, 0xB8C0D0, texts::font(), "center",
                              "center");
  txt_empty_->set_touchable(false);
  // The own record uses the same row class, stage template and party size as the list rows, but
  // sits outside the list at MY_RECORD_Y.
  my_record_ = obj::contents_rank::create(atlas_, spec_.str_stage, spec_.party_count);
  my_record_->set_y(static_cast<float>(MY_RECORD_Y));
  add_child(my_record_);
}

std::shared_ptr<::vesk::ui::gpu::list::list> ranking_board::make_list(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  // Takes the row offset, stage template and party size from spec_, so one list class serves the
  // different boards.
  return std::make_shared<list::list>(std::move(in_viewport), list_obj_.get(), spec_.rows_start_y, spec_.str_stage,
                                      spec_.party_count);
}

std::shared_ptr<list::list> ranking_board::rows() const { return rows_as<list::list>(); }

bool ranking_board::add_event() {
  if (!list_part::add_event()) return false;
  // shared_from_this needs the board to be held by a shared_ptr already, so this cannot run from
  // the constructor.
  auto self = std::static_pointer_cast<ranking_board>(shared_from_this());
  auto& events = api::hub().events();
  add_listener_ =
      platform::listen(events, api::ranking_hub::EVENT_RANKING_ADD, platform::weak_call(self, &ranking_board::on_add));
  names_listener_ = platform::listen(events, api::ranking_hub::EVENT_RANKING_USERS_NAME_SET,
                                     platform::weak_call(self, &ranking_board::on_names));
  record_listener_ = platform::listen(events, api::ranking_hub::EVENT_RANKING_MY_RECORD_SET,
                                      platform::weak_call(self, &ranking_board::on_my_record));
  // The paging listener sits on the board's own list object rather than on the hub, so another
  // board's scrolling does not trigger it.
  if (list_obj_)
    move_listener_ = platform::listen(*list_obj_, ::vesk::ui::gpu::list::list::EVENT_ADD_BTM_ITEM_AFTER_MOVE,
                                      platform::weak_call(self, &ranking_board::on_next_page));
  return true;
}

bool ranking_board::remove_event() {
  if (!list_part::remove_event()) return false;
  add_listener_.reset();
  names_listener_.reset();
  record_listener_.reset();
  move_listener_.reset();
  return true;
}

bool ranking_board::refresh() {
  auto& c = connect::getInstance();
  // The flag may still be up from another board's page or from reaching the end of a board, and
  // page_get would then refuse the first page. A page that was already out can still arrive
  // afterwards; is_mine() turns it away if it belongs to another kind.
  c.ranking_packet_reset();
  // Offline no page can be asked for: the board says it needs a connection.
  const bool asked = c.page_get(spec_.kind, 1);
  // Clears the message while the first page is awaited; on_add then decides whether the board is
  // empty.
  kit::set_text(txt_empty_.get(), asked ? std::string() : text_of("NETWORK_REQUIRED"));
  (void)c.my_record_get(spec_.kind);
  return true;
}

// A page or own record asked for by another board (the player switched tabs while it
// was out) is not this board's.
bool ranking_board::is_mine() const { return connect::getInstance().answer_kind() == spec_.kind; }

void ranking_board::on_add(const platform::common_event& in_event) {
  const auto* reply = in_event.get<fields>();
  if (!ranking_list_ || !reply || !is_mine()) return;
  // A header-only reply also counts as read, so an empty board still gets its message below and
  // show_entries still runs.
  const bool added = ranking_list_->set_info_from_server(*reply);
  // A board without a single record says so rather than staying blank.
  kit::set_text(txt_empty_.get(), ranking_list_->size() == 0 ? text_of("RANKING_EMPTY") : std::string());
  // Hands over the whole sorted set, not just the new page, because updated players may have
  // changed place.
  if (added) show_entries(ranking_list_->item_vec());
}

void ranking_board::on_names(const platform::common_event& in_event) {
  const auto* reply = in_event.get<fields>();
  // There is no is_mine() test here, since names are sent without a board kind. Ids this board
  // does not hold match no row and change nothing.
  if (!ranking_list_ || !reply) return;
  if (!ranking_list_->set_name_from_server(*reply)) return;
  if (auto r = rows()) (void)r->refresh();
}

void ranking_board::on_my_record(const platform::common_event& in_event) {
  const auto* reply = in_event.get<fields>();
  if (!my_record_ || !reply || !is_mine()) return;
  // The own value comes from the game's local state at the moment the reply arrives, and is 0 when
  // the board has no reader for it.
  const double own = spec_.own_value ? spec_.own_value() : 0;
  (void)my_record_->set_my_info_using_arr(spec_.kind, own, *reply);
}

void ranking_board::on_next_page(const platform::common_event& in_event) {
  const auto* info = in_event.get<::vesk::ui::gpu::list::list_add_item_info>();
  if (!info || !ranking_list_) return;
  // Asks ahead of the end: with 40 rows held, nothing is sent until current_top_index plus
  // PAGE_AHEAD reaches 40. Repeated events are harmless, as page_get refuses while a page is out.
  if (info->current_top_index + PAGE_AHEAD < static_cast<int>(ranking_list_->size())) return;
  const int32_t last = ranking_list_->last_rank();
  // The last rank is -1 without rows and 0 when no valid rank was read; neither gives a usable
  // start. After rank 20 the next page starts at 21.
  if (last < 1) return;
  (void)connect::getInstance().page_get(spec_.kind, last + 1);
}

void ranking_board::dispose() {
  // Makes a second call do nothing.
  if (is_disposed()) return;
  (void)remove_event();
  txt_help_ = kit::clear_text(txt_help_);
  txt_empty_ = kit::clear_text(txt_empty_);
  my_record_ = kit::clear_sprite(my_record_);
  // With the rows gone, the page, names and scroll handlers return early if one of them still
  // runs.
  ranking_list_.reset();
  list_part::dispose();
}

}  // namespace vesk::contents::ranking::ui::board
