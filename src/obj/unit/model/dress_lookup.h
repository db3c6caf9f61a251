#pragma once
// What the heroine's body and the screens that dress her ask of the dress table's owner:
// the dress record of an index, from the share the styling feature joins from its features
// step (registry::join), so that a program without that feature has no dresses. While none
// joined, null_dress_lookup answers as the absent feature would: no dress. Once joined the
// share stays for the process; no reset takes it out.
#include "logic/services/service_slot.h"

namespace vesk::obj::unit::model {

struct dress_data;

class dress_lookup {
 public:
  virtual ~dress_lookup() = default;
  // Null for a negative or missing index.
  virtual const dress_data* dress(int in_dress_index) = 0;
};

// The absent styling feature's answers.
class null_dress_lookup : public dress_lookup {
 public:
  const dress_data* dress(int) override { return nullptr; }
};

}  // namespace vesk::obj::unit::model

VESK_WIRING_SLOT(vesk::obj::unit::model, dress_lookup, joined_dress_lookup, "contents/styling/styling_installer.cpp")
