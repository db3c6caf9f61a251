#pragma once
// The ingredient windows stand on the framed window.
#include "ui/common/framed_popup.h"

namespace vesk::contents::ingredient::ui {

using ingredient_popup = ::vesk::ui::common::framed_popup;

}  // namespace vesk::contents::ingredient::ui
