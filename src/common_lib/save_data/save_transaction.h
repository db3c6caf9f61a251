#pragma once
// Scoped storage transaction over the save groups: every group write (and every
// store_object write) made while one lives is stored together with the others, whole or
// not at all, when the outermost one ends or is committed. A payment and its goods, or a
// ledger entry and its grant, open one so that a crash never stores one without the other.
#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::common_lib::save_data {

class save_transaction {
 public:
  save_transaction() { save_data_abstract::begin_transaction(); }
  ~save_transaction() {
    if (!done_) (void)save_data_abstract::commit_transaction();
  }
  save_transaction(const save_transaction&) = delete;
  save_transaction& operator=(const save_transaction&) = delete;

  // Stores the held writes now (for the outermost transaction); answers whether the
  // store took them.
  bool commit() {
    if (done_) return true;
    done_ = true;
    return save_data_abstract::commit_transaction();
  }

 private:
  bool done_ = false;
};

}  // namespace vesk::common_lib::save_data
