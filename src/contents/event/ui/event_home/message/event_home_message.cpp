/*
 * Shows the message box as rows, working by request and later answer. refresh() only sends the
 * request; the answer comes back as an event of the connect manager and on_answer() turns it into
 * rows. needs_ask_ ties the paths together: it is set when a request cannot be sent, fails or
 * brings no list, and makes show() or the return online ask again. The listeners live from
 * add_event() to remove_event().
 */
#include "contents/event/ui/event_home/message/event_home_message.h"

#include "contents/event/logic/connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_home::message {

using kit = ::vesk::ui::util::gpu::util;
using logic::connect_manager;

std::shared_ptr<event_home_message> event_home_message::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<event_home_message>(in_atlas);
  out->construct();
  return out;
}

event_home_message::event_home_message(std::shared_ptr<platform::texture_atlas> in_atlas)
    : rows_page(TYPE, std::move(in_atlas), ROW_HEIGHT) {}

void event_home_message::init() {
  // Half the list height less 20 puts the 40 high text in the middle of the list.
  txt_empty_ = kit::init_text(this, 0, LIST_HEIGHT / 2 - 20, LIST_WIDTH, 40, 22, 0xCCCCCC,
                              ::vesk::ui::popups::popups_util::font(), "center", "center");
  txt_empty_->set_touchable(false);
}

bool event_home_message::refresh() {
  // A true result says only that the request is under way; the rows stay as they are until the
  // answer arrives.
  needs_ask_ = !connect_manager::getInstance().message_get();
  // Offline the box cannot be read: the page says so rather than staying blank.
  if (needs_ask_) show_unread();
  return true;
}

void event_home_message::show() {
  // Read before rows_page::show(), because a refresh made during that call could set the flag
  // itself, and the same show would then ask twice.
  const bool ask_again = needs_ask_;
  rows_page::show();
  if (ask_again) (void)refresh();
}

void event_home_message::show_unread(const char* in_text_key) {
  // Messages and rows are emptied together, so no receive button is left for a message the page no
  // longer holds.
  messages_.clear();
  make_rows({});
  kit::set_text(txt_empty_.get(), vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_text_key));
}

void event_home_message::on_answer(const std::vector<std::string>& in_answer) {
  // An answer without any field changes nothing, not even needs_ask_.
  if (in_answer.empty()) return;
  // An answer that is no list (garbage, an error page, an empty body) leaves the box as
  // empty as any answer without messages, but it tells nothing of the messages: the page
  // says the read failed, and the next show asks again.
  if (in_answer[0] != ::vesk::logic::network::http_connect::ANSWER_HEADER) {
    needs_ask_ = true;
    show_unread("MESSAGE_READ_FAILED");
    return;
  }
  // The list was read, so neither the next show nor the return online needs to ask again.
  needs_ask_ = false;
  messages_ = logic::message_data::read_answer(in_answer);
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  std::vector<rows::row_info> out;
  for (const auto& m : messages_) {
    rows::row_info row;
    row.key = m.no();
    row.title = rewards.str_reward(m.type(), m.index(), m.value());
    row.desc = lang.get_text_using_str("MESSAGE_GIFT_DESC");
    row.button = lang.get_text_using_str("MESSAGE_RECEIVE");
    // A message whose receipt is still running gets a disabled button, so a redraw in the meantime
    // does not offer it again.
    row.enabled = !connect_manager::getInstance().is_receiving(m.no());
    // Holds its own copy of the message, since the next answer replaces messages_ while the row
    // may still be there.
    row.on_tap = [m] { (void)connect_manager::getInstance().message_receive(m); };
    out.push_back(std::move(row));
  }
  // Has to be blanked when there are rows; otherwise the text of an earlier failure or empty box
  // would stay among them.
  kit::set_text(txt_empty_.get(), out.empty() ? lang.get_text_using_str("MESSAGE_EMPTY") : std::string());
  make_rows(out);
}

bool event_home_message::add_event() {
  // When the base class refuses, no listener is added, and remove_event() follows the same rule.
  // All three listeners hold the page weakly and ignore events once it is disposed.
  if (!rows_page::add_event()) return false;
  std::weak_ptr<event_home_message> weak = std::static_pointer_cast<event_home_message>(shared_from_this());
  answer_listener_ = platform::listen(connect_manager::getInstance(), connect_manager::EVENT_MESSAGE_REFRESH,
                                      [weak](const platform::common_event& in_e) {
                                        auto page = weak.lock();
                                        if (!page || page->is_disposed()) return;
                                        // An event that carries something other than a list of
                                        // strings is passed over.
                                        if (const auto* fields = in_e.get<std::vector<std::string>>())
                                          page->on_answer(*fields);
                                      });
  failed_listener_ = platform::listen(connect_manager::getInstance(), connect_manager::EVENT_MESSAGE_FAILED,
                                      [weak](const platform::common_event&) {
                                        auto page = weak.lock();
                                        if (!page || page->is_disposed()) return;
                                        // The request went out but failed on the way, so the flag
                                        // that refresh() had cleared is set again.
                                        page->needs_ask_ = true;
                                        page->show_unread();
                                      });
  // Back online (the reconnect after a stall or a reset): a box that could not be read
  // is asked for again.
  online_listener_ = ::vesk::logic::game::game_manager::getInstance().listen(
      ::vesk::logic::game::game_enum::SERVER_STATUS_RESULT, [weak](bool in_available) {
        // Asks only if the last read failed; a box already read is not fetched again on each
        // status result.
        auto page = weak.lock();
        if (!page || page->is_disposed() || !in_available || !page->needs_ask_) return;
        (void)page->refresh();
      });
  return true;
}

bool event_home_message::remove_event() {
  if (!rows_page::remove_event()) return false;
  answer_listener_.reset();
  failed_listener_.reset();
  online_listener_.reset();
  return true;
}

void event_home_message::dispose() {
  // The guard makes a second call harmless to the text, which is given up before the base class
  // disposes of the page.
  if (is_disposed()) return;
  txt_empty_ = kit::clear_text(txt_empty_);
  rows_page::dispose();
}

}  // namespace vesk::contents::event::ui::event_home::message
