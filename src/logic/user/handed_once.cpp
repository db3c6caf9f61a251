#include "logic/user/handed_once.h"

#include "logic/game/game_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"

namespace vesk::logic::user::handed_once {

bool waits() { return save_data::save_data_manager::is_copy_awaited(); }

void taken(save_data::save_data_manager::asked_from in_where) {
  user_connect_manager::getInstance().upload_taken(in_where);
}

void message_paid(int32_t in_no, save_data::save_data_manager::asked_from in_where) {
  const double now = game::game_manager::getInstance().current_date_time();
  user_data::getInstance().name_paid_message(in_no, now, PAID_MESSAGES_NAMED);
  taken(in_where);
}

bool names_paid(int32_t in_no) { return user_data::getInstance().names_paid_message(in_no); }

bool may_no_longer_name(int32_t in_no) { return in_no < user_data::getInstance().paid_messages_from(); }

}  // namespace vesk::logic::user::handed_once
