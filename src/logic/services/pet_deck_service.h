#pragma once
// Pet decks as the account answers need them. Provided by the pet deck screens.
// The base answers as if the provider had nothing to do.
// TODO: the pet deck screens installs its real service in the registry once it is built.

namespace vesk::logic::services {

class pet_deck_service {
 public:
  virtual ~pet_deck_service() = default;

  // Refund of every owned deck; false when none is owned.
  virtual bool refund() { return false; }
};

}  // namespace vesk::logic::services
