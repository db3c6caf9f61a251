#pragma once
// The one road of every take of what the server hands out once (a season's or a week's reward,
// the day's attendance, resets and pays, the offer wall's stones, a coupon, a message, an
// event's gift, a correction of the records): the take asks here whether it may go out, and
// says here when its good is in the records. So the wait for an awaited copy, the upload that
// follows a take and the names of the paid messages are one rule for all of them.
#include <cstddef>
#include <cstdint>

#include "logic/save_data/save_data_manager.h"

namespace vesk::logic::user::handed_once {

// How many paid messages the records name: the 1,000 highest numbers (the server's, one per
// message of the account; a server numbers them as it makes them, so the lowest are the oldest).
// A note of a message's deletion (its answer unheard) is settled at its device's first box read
// that lists the box whole, and pays nothing where the copy its device loaded names the message
// paid on another device. So a name goes only by count, never by a clock: a pay named on a
// device whose clock is far ahead or behind stays named as long as any other, and a note is not
// judged by its age. The records also keep the number from which they still name every pay
// (user_data::paid_messages_from); a note of a message below it ends unpaid, erring toward a
// good lost rather than paid twice, which a device meets only once a thousand newer messages
// were paid while its own box stayed unread. A name is some twenty bytes, so the list stays
// within some twenty kilobytes of the user record, which goes up with every upload.
constexpr std::size_t PAID_MESSAGES_NAMED = 1000;

// Whether a take must wait now: while the account's copy chosen at sign-in is awaited, since
// the copy would load over the good. Nothing is asked and nothing paid; the take comes again at
// its next moment (the lobby's next show, the next login, the player's next press), untouched on
// the server meanwhile.
bool waits();

// The take's good is in the records: they go up now, and the upload is owed on the owed work's
// clock until one holding them is stored, so that no device that loads the account's copy
// misses the good. in_where names the save in its warning.
void taken(save_data::save_data_manager::asked_from in_where = save_data::save_data_manager::asked_from::here());

// Message in_no was paid into the records (inside its pay's transaction): they name it paid,
// and go up as after any take.
void message_paid(int32_t in_no,
                  save_data::save_data_manager::asked_from in_where = save_data::save_data_manager::asked_from::here());

// Whether the records name message in_no paid: paid here, or on another device into the copy
// they were loaded from. Such a message pays nothing again.
bool names_paid(int32_t in_no);

// Whether the records can no longer tell whether message in_no was paid: its number is below
// the lowest from which they name every pay. A note of it ends unpaid.
bool may_no_longer_name(int32_t in_no);

}  // namespace vesk::logic::user::handed_once
